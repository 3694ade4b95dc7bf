// Feeds arbitrary bytes to the raw printer log reader ("EdGe" records) and writes the
// three CSV files it collected to the null device. Crashes and sanitizer reports are
// findings; a log without records is simply refused.
#include <cstddef>
#include <cstdint>

#include "api/log_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pym::api::CLogData log;
  log.openMemory(data, size);
  if (!log.countEdge()) return 0;
  log.writePrint("/dev/null", 0, 32535244799);
  log.writeOper("/dev/null", 0, 32535244799);
  log.writeMaint("/dev/null", 0, 32535244799);
  return 0;
}
