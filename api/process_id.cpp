#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "api/process_table_seam.h"
#include "api/send_data.h"

namespace {

std::mutex table_lock;
std::string& table_folder() {
  static std::string folder = "/proc";
  return folder;
}

std::string process_table() {
  std::lock_guard lock(table_lock);
  return table_folder();
}

// Command names are compared as the platform keeps them: at most 16 characters.
constexpr std::size_t kMaxCommandName = 16;

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

std::string base_name(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The kernel's own command name is cut to 15 characters, so the executable's name is
// read instead: the target of /proc/PID/exe, else argv[0] of /proc/PID/cmdline.
std::string executable_name(const std::string& proc_dir) {
  char target[4096];
  const ssize_t n = readlink((proc_dir + "/exe").c_str(), target, sizeof target - 1);
  if (n > 0) {
    std::string path(target, static_cast<std::size_t>(n));
    constexpr const char kDeleted[] = " (deleted)";
    if (path.ends_with(kDeleted)) path.resize(path.size() - (sizeof kDeleted - 1));
    return base_name(path);
  }
  std::ifstream cmdline(proc_dir + "/cmdline", std::ios::binary);
  std::string argv0;
  std::getline(cmdline, argv0, '\0');
  return base_name(argv0);
}

bool is_process_dir(const char* name) {
  if (!*name) return false;
  for (const char* p = name; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

}  // namespace

namespace pym::api {

ScopedProcessTable::ScopedProcessTable(std::string folder) {
  std::lock_guard lock(table_lock);
  previous_ = std::exchange(table_folder(), std::move(folder));
}

ScopedProcessTable::~ScopedProcessTable() {
  std::lock_guard lock(table_lock);
  table_folder() = std::move(previous_);
}

}  // namespace pym::api

extern "C" int GetProcessID(const char* name) {
  if (!name || !*name || std::strlen(name) > kMaxCommandName) return -1;
  const std::string table = process_table();
  std::unique_ptr<DIR, DirCloser> proc(opendir(table.c_str()));
  if (!proc) return -1;
  while (const dirent* entry = readdir(proc.get())) {
    if (!is_process_dir(entry->d_name)) continue;
    if (executable_name(table + "/" + entry->d_name) == name)
      return std::atoi(entry->d_name);
  }
  return -1;
}
