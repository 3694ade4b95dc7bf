#pragma once
// A full file system as one process sees it: writes beyond a file-size limit fail (with
// EFBIG instead of a signal), in a child process so the test itself is not limited.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace pymtest {

// True when `check` returned true in a child whose files cannot grow beyond `bytes`.
inline bool passes_with_file_size_limit(rlim_t bytes, const std::function<bool()>& check) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    _exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 && check() ? 0 : 1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pymtest
