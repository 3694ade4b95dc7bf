/*
 * Uses split_job() to locate the records, then zeroes the time fields and the host environment
 * payload in place. Bytes that do not split into records make it throw.
 */
#include "job_time.h"

#include <algorithm>

#include "job_records.h"
#include "jobfile/vq_format.h"

namespace pymtest {

std::vector<std::uint8_t> without_job_time(std::vector<std::uint8_t> bytes) {
  namespace vq = pym::vq;
  // The split is made once, before the blanking; its offsets stay valid because bytes are
  // overwritten, never added or removed.
  for (const JobRecord& r : split_job(bytes)) {
    std::uint8_t* p = bytes.data() + r.offset;
    if (r.kind == JobRecord::JobStart) std::fill(p + vq::job_start::kJobTime_le, p + vq::job_start::kJobTime_le + 4, 0);
    if (r.kind == JobRecord::JobEnd) std::fill(p + vq::job_end::kJobTime_le, p + vq::job_end::kJobTime_le + 4, 0);
    if (r.kind != JobRecord::Command) continue;
    std::uint8_t* payload = p + vq::command::kHeaderSize;
    if (r.code == vq::code::kHostEnvironment) std::fill(payload, payload + r.payload.size(), 0);
    if (r.code == vq::code::kDriverSettings)
      std::fill(payload + vq::driver_settings::kJobTime_le, payload + vq::driver_settings::kJobTime_le + 4, 0);
  }
  return bytes;
}

}  // namespace pymtest
