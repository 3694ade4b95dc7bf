/*
 * Walks the bytes once from the front, choosing the record kind by the first byte and stepping
 * over the whole record, so the records cover the input without gaps. Sizes are checked against
 * the end before a payload is copied, and a mismatch throws instead of resynchronising.
 */
#include "job_records.h"

#include <stdexcept>
#include "platform/byte_order.h"

namespace pymtest {

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t i) {
  return pym::load_be32(b, i);
}

std::vector<JobRecord> split_job(const std::vector<std::uint8_t>& b) {
  std::vector<JobRecord> records;
  std::size_t i = 0;
  while (i < b.size()) {
    JobRecord r;
    r.kind = JobRecord::Zeros;
    r.offset = i;
    // Neighbouring zero areas become one record, but a command's padding is not among them, since
    // the command branch has already stepped over it.
    if (b[i] == 0) {
      while (i < b.size() && b[i] == 0) ++i;
      r.size = i - r.offset;
    } else if (b[i] == 0x1B) {
      if (i + 5 > b.size()) throw std::runtime_error("short escape record");
      // Only '@' is tested; an escape record with another byte here counts as a job end of 16
      // bytes.
      r.kind = b[i + 4] == '@' ? JobRecord::JobStart : JobRecord::JobEnd;
      r.size = r.kind == JobRecord::JobStart ? 32 : 16;
      if (i + r.size > b.size()) throw std::runtime_error("short escape record");
      r.payload.assign(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i + r.size));
      i += r.size;
    } else if (b[i] == 0x23) {
      if (i + 8 > b.size() || b[i + 1] != 0x23) throw std::runtime_error("bad command header");
      r.kind = JobRecord::Command;
      r.code = pym::load_be16(b, i + 2);
      const std::size_t length = be32(b, i + 4);
      // Rounds header and payload up to a multiple of 4: length 5 gives 16, length 8 stays at 16.
      r.size = (8 + length + 3) / 4 * 4;
      if (i + r.size > b.size()) throw std::runtime_error("short command");
      r.payload.assign(b.begin() + static_cast<long>(i + 8),
                       b.begin() + static_cast<long>(i + 8 + length));
      for (std::size_t k = i + 8 + length; k < i + r.size; ++k)
        if (b[k] != 0) throw std::runtime_error("padding is not zero");
      i += r.size;
    } else {
      throw std::runtime_error("no record at " + std::to_string(i));
    }
    records.push_back(std::move(r));
  }
  return records;
}

std::vector<std::uint16_t> record_codes(const std::vector<JobRecord>& records) {
  std::vector<std::uint16_t> codes;
  for (const auto& r : records) {
    switch (r.kind) {
      case JobRecord::Zeros: codes.push_back(0); break;
      case JobRecord::JobStart: codes.push_back(0x1B40); break;
      case JobRecord::JobEnd: codes.push_back(0x1B24); break;
      case JobRecord::Command: codes.push_back(r.code); break;
    }
  }
  return codes;
}

}  // namespace pymtest
