#pragma once
// An output sink in memory for pipeline tests: the main output and three temporary
// streams, padded like the library's sink, with an optional failure after n writes.
#include <array>
#include <cstdint>
#include <vector>

namespace pymtest {

struct MemorySink {
  std::array<std::vector<std::uint8_t>, 4> streams;
  int writes = 0;
  int failAfter = -1;  // writes accepted before every further one fails (-1: never)
  int failure = -401;

  // The SENDDATA_PROC; user is the MemorySink.
  static int send(const std::uint8_t* data, int length, void* user, std::int8_t pad, int stream,
                  std::int8_t flush);
  const std::vector<std::uint8_t>& main() const { return streams[0]; }
};

}  // namespace pymtest
