#include "filter/job_output.h"

#include <charconv>
#include <cstring>

#include "api/print_handle.h"

bool IsFileOutputQueue(const char* queueName) {
  return queueName && std::strstr(queueName, PRINT_FILE_OUTPUT_MARK) != nullptr;
}

bool ParseJobId(const char* text, int& id) {
  if (!text || !*text) return false;
  const char* end = text + std::strlen(text);
  for (const char* c = text; c != end; ++c)
    if (*c < '0' || *c > '9') return false;
  const auto [stop, error] = std::from_chars(text, end, id);
  return error == std::errc() && stop == end;
}

std::unique_ptr<JobOutput> JobOutput::open(const char* queueName, const char* jobId) {
  if (!IsFileOutputQueue(queueName)) return std::make_unique<JobOutput>(nullptr);
  const std::string folder = pym::cache_folder("pym6sp");
  int id = 0;
  if (!ParseJobId(jobId, id)) {
    std::fprintf(stderr, "DEBUG: fopen error = %s%s%s\n", folder.c_str(), jobId ? jobId : "",
                 PRINT_JOB_FILE_EXTENSION);
    return nullptr;
  }
  auto file = pym::CacheFile::create(folder, id, &PRINT_JOB_FILE_EXTENSION[1], pym::TakenName::Suffix);
  if (!file) {
    std::fprintf(stderr, "DEBUG: fopen error = %s%d%s\n", folder.c_str(), id,
                 PRINT_JOB_FILE_EXTENSION);
    return nullptr;
  }
  return std::make_unique<JobOutput>(std::move(file));
}

bool JobOutput::finish() {
  if (!file_) return std::fflush(stdout) == 0;
  return file_->finish();
}

void JobOutput::discard() {
  if (file_) file_->discard();
}
