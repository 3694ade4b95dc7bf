#pragma once
// Readers that take a path get the fuzz input through a file of this process, in memory
// (tmpfs) where the machine has it. Outputs nobody reads go to kDiscard.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

inline constexpr const char* kDiscard = "/dev/null";

class FuzzFile {
 public:
  explicit FuzzFile(const char* tag) {
    struct stat info {};
    const bool shm = ::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0;
    path_ = std::string(shm ? "/dev/shm" : "/tmp") + "/pym-fuzz-" + tag + "-" + std::to_string(getpid());
  }
  ~FuzzFile() { std::remove(path_.c_str()); }
  const char* write(const std::uint8_t* data, std::size_t size) const {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path_.c_str();
  }
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};
