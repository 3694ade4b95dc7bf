#pragma once
// Where the job file goes: standard output, or on a file-output queue a new job file in
// the cache folder that the viewer opens once it has its complete mode.
#include <cstdio>
#include <memory>
#include <string>

#include "api/cache_folder.h"

class JobOutput {
 public:
  // Null (after a "DEBUG: " line) when the cache-folder file cannot be made or the
  // job id is not a decimal number.
  static std::unique_ptr<JobOutput> open(const char* queueName, const char* jobId);

  std::FILE* stream() const { return file_ ? file_->stream() : stdout; }
  // Closes a cache-folder file and makes it visible to the viewer.
  bool finish();
  // Removes the cache-folder file of a job that failed or was cancelled: nothing would
  // ever open or remove it.
  void discard();

  explicit JobOutput(std::unique_ptr<pym::CacheFile> file) : file_(std::move(file)) {}

 private:
  std::unique_ptr<pym::CacheFile> file_;
};

bool IsFileOutputQueue(const char* queueName);
// A job id of the print system: decimal digits only, in the range of int.
bool ParseJobId(const char* text, int& id);
