#include "filter/job_binding.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <cups/cups.h>

#include "filter/cancel_job.h"
#include "filter/filter_status.h"
#include "filter/job_options.h"

std::optional<pym::spool::JobToken> JobTokenOfOptions() {
  const char* text = cupsGetOption(pym::spool::kJobTokenKey, num_options, options);
  if (!text) return std::nullopt;
  return pym::spool::parse_token(text);
}

namespace {

int refused(const char* why, const ApiSource& source) {
  std::fprintf(stderr, "ERROR: %s: %s\n", why, source.path.c_str());
  return FILTER_TEMP_FILE_FAILED;
}

}  // namespace

int CheckJobBinding(int fd, const ApiSource& source, bool appeared, const RecordWait& wait) {
  if (!source.token)
    return refused("The job has no valid VqJobToken setting, so its temporary image file cannot be told from "
                   "another job's",
                   source);
  const bool ready = appeared && wait(static_cast<long long>(sizeof(SPOOL_BAND_HEADER)));
  if (JobCancelled()) return FILTER_PAGE_CANCELLED;
  if (!ready) {
    std::fprintf(stderr, "ERROR: The temporary image file's writer did not complete a record in time: %s\n",
                 source.path.c_str());
    return FILTER_INPUT_FAILED;
  }
  unsigned char record[pym::spool::kBindingRecordSize];
  if (::pread(fd, record, sizeof record, 0) != static_cast<ssize_t>(sizeof record))
    return refused("The temporary image file does not begin with the record that binds it to its job", source);
  SPOOL_BAND_HEADER header{};
  std::memcpy(&header, record, sizeof header);
  if (!pym::spool::is_binding_header(header))
    return refused("The temporary image file does not begin with the record that binds it to its job", source);
  if (std::memcmp(record + sizeof header, source.token->data(), source.token->size()) != 0)
    return refused("The temporary image file belongs to another job (its token differs from this job's)", source);
  return 0;
}
