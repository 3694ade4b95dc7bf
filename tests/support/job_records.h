#pragma once
// A small job-file record splitter for tests, written apart from the job-file code so
// that it can check it: zero runs, escape records (16 or 32 bytes) and "##" commands
// with their padding.
#include <cstdint>
#include <string>
#include <vector>

namespace pymtest {

struct JobRecord {
  enum Kind { Zeros, JobStart, JobEnd, Command } kind = Zeros;
  std::size_t offset = 0;  // in the file
  std::size_t size = 0;    // in the file, padding included
  std::uint16_t code = 0;  // of a command
  std::vector<std::uint8_t> payload;  // of a command, without padding; else the record
};

// Splits `bytes` into records; throws std::runtime_error on bytes that are no record.
std::vector<JobRecord> split_job(const std::vector<std::uint8_t>& bytes);

// The big-endian 32-bit field at `at` of a record's bytes.
std::uint32_t be32(const std::vector<std::uint8_t>& bytes, std::size_t at);

// The command codes in file order (0 for runs of zeros, 0x1B40 job start, 0x1B24 job end).
std::vector<std::uint16_t> record_codes(const std::vector<JobRecord>& records);

}  // namespace pymtest
