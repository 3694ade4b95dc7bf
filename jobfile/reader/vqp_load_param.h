#pragma once
// Parse state of one load of the job-file reader.
#include <cstdint>
#include <vector>

namespace pym {

struct VqpLoadParam {
  bool started = false;
  bool ended = false;
  bool stopAfterHeader = false;
  std::uint32_t headFastMove = 0;
  std::uint32_t compression = 0;
  std::int32_t lineSize = 0;
  std::int32_t lineNumber = 0;
  std::vector<std::uint8_t> lineBuffer;  // one decoded raster line; freed with the load
  std::int32_t lead = 0;
  std::int32_t trail = 0;
  std::uint32_t direction = 0;
};

}  // namespace pym
