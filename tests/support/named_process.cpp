/*
 * Runs a copy of sleep under the wanted name; if copying or spawning fails, pid_ stays -1 and
 * running() is false.
 */
#include "named_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <system_error>

extern char** environ;

namespace pymtest {

NamedProcess::NamedProcess(const std::string& name) {
  const auto program = folder_ / name;
  std::error_code error;
  std::filesystem::copy_file("/bin/sleep", program, error);
  if (error) return;
  std::filesystem::permissions(program, std::filesystem::perms::owner_all, error);
  const std::string path = program.string();
  char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("300"), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0) pid_ = pid;
}

NamedProcess::~NamedProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  // Waiting reaps the killed child so no zombie keeps the name in the process table, and it ends
  // before folder_ is destroyed.
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

}  // namespace pymtest
