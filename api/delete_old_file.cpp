// The clean-up of old files in the shared cache folder. Its parent may be open to other
// users (a sticky, world-writable folder), so the folder is walked by its descriptor and
// nothing is followed through a symbolic link.
#include <sys/stat.h>

#include <string_view>

#include "api/cache_folder.h"
#include "api/print_handle.h"
#include "api/send_data.h"
#include "platform/old_files.h"

namespace {

bool has_extension(std::string_view name, std::string_view extension) {
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && name.substr(dot) == extension;
}

}  // namespace

namespace pym {

// The one rule of which entries the clean-up takes: the caller's own regular files with
// the extension, last changed at `limit` or before.
bool is_old_cache_file(std::string_view name, const struct stat& info, std::string_view extension,
                       long limit) {
  return is_own_old_file(info, limit) && has_extension(name, extension);
}

}  // namespace pym

void pym::api::delete_old_files(const char* folder, const char* extension, long limit,
                                const std::function<bool(const struct stat&)>& takes) {
  if (!folder || !extension) return;
  pym::remove_entries(folder, [&](std::string_view name, const struct stat& info) {
    return pym::is_old_cache_file(name, info, extension, limit) && takes(info);
  });
}

void pym::api::delete_old_unfinished_jobs(const char* folder, long limit) {
  delete_old_files(folder, PRINT_JOB_FILE_EXTENSION, limit,
                   [](const struct stat& file) { return !pym::is_complete_job_file(file.st_mode); });
}

extern "C" void DeleteOldFile(const char* folder, const char* extension, long limit) {
  pym::api::delete_old_files(folder, extension, limit, [](const struct stat&) { return true; });
}
