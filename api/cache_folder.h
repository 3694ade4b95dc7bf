#pragma once
// The cache folders where file-output jobs are handed to the job-file viewer. They are
// shared by every user (the library's callers, the print system's user, the viewer), who
// delete and move each other's files there, so they are open to all; files are created
// exclusively and never through a symbolic link, and modes are changed on the open
// descriptor only.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

struct stat;

namespace pym {

// Environment setting that replaces "/var/spool/pym6sp/", the parent of the cache folders.
inline constexpr const char* kCacheRootSetting = "PYM6SP_CACHE_ROOT";

// "/var/spool/pym6sp/" (platform/install_paths.h) or the setting's folder, ending in "/".
std::string cache_root();
// The cache folder of one model, "<root>com.tessary.<model>/" (model "pym6sp", "pym6", ...).
std::string cache_folder(std::string_view model);
// The folder's descriptor (O_DIRECTORY, never through a symbolic link), the folder made
// as the writers make it when missing; -1 on failure.
int open_cache_folder(const std::string& folder);

// The folder itself, never through a symbolic link at its name; -1 when it cannot be
// opened. A trailing "/" is allowed.
int open_folder_nofollow(std::string folder);

// Whether the clean-up of old files (DeleteOldFile) takes the entry `name` of the folder.
bool is_old_cache_file(std::string_view name, const struct stat& info, std::string_view extension,
                       long limit);

// What a taken name gives way to.
enum class TakenName {
  // The next free stamp: the seconds after the one asked for, then numbers spread over
  // the range of a job id ("VqJobID" is any int from 1 up), so planted names never stop
  // a job.
  NextStamp,
  // "<stamp>-1", "<stamp>-2", ... "<stamp>-999": the stamp is the print system's job id,
  // kept; then random numbers in place of the stamp, as NextStamp's, since the next job
  // ids are easy to guess and plant.
  Suffix,
};

// Whether a cache-folder job file with this mode was completed for the viewer; one
// that was not is of a job that failed or was cut off.
bool is_complete_job_file(unsigned mode);

// A job file being written into a cache folder: mode 0600 (only its owner may open it)
// until finish gives it the complete mode.
class CacheFile {
 public:
  CacheFile(const CacheFile&) = delete;
  CacheFile& operator=(const CacheFile&) = delete;
  ~CacheFile();

  // Creates "<folder><stamp>.<extension>" in `folder`, made with mode 0777 when it does
  // not exist yet; a name that exists gives way as `taken` says. Null on failure, also
  // when the folder is a symbolic link.
  static std::unique_ptr<CacheFile> create(const std::string& folder, std::time_t stamp,
                                           std::string_view extension,
                                           TakenName taken = TakenName::NextStamp);

  std::FILE* stream() const { return stream_; }
  const std::string& path() const { return path_; }
  // The stamp the name was made from (the next free one after the one asked for).
  std::time_t stamp() const { return stamp_; }
  // Closes the file and gives it CACHE_JOB_MODE_COMPLETE, the viewer's sign that it is
  // complete.
  // False when the last bytes could not be written.
  bool finish();
  // Closes and removes the file, so no viewer ever opens an incomplete job.
  void discard();

 private:
  struct Key {};

 public:
  CacheFile(Key, int folder, std::FILE* stream, std::time_t stamp, std::string name,
            std::string path);

 private:
  void close_stream();

  int folder_;
  std::FILE* stream_;
  std::time_t stamp_;
  std::string name_;
  std::string path_;
};

}  // namespace pym
