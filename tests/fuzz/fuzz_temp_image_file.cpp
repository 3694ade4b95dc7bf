// The temporary image file lies in a folder every user can write to: the filter's binding
// check and record loop on arbitrary bytes, from a file in memory.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "filter/job_binding.h"
#include "filter/page_input.h"

namespace {
constexpr int kWidth = 4200, kHeight = 4800;  // the 7x8 platen
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int fd = memfd_create("pym-fuzz-temp-image", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) std::abort();
  if (size && write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
  lseek(fd, 0, SEEK_SET);
  // The token of the seeds that begin with a binding record.
  const ApiSource source{"memory", 0, kWidth, kHeight, pym::spool::JobToken{}};
  const bool appeared = size == 0 || (data[0] & 1) == 0;
  const RecordWait wait = [size](long long wanted) { return static_cast<long long>(size) > wanted; };
  // A bound file's records follow its binding record; any other input is read from its start.
  const long long start = CheckJobBinding(fd, source, appeared, wait) == 0
                              ? static_cast<long long>(pym::spool::kBindingRecordSize)
                              : 0;
  ReadTemporaryRecords(
      fd, source, appeared, wait,
      [](const SPOOL_BAND_HEADER& h, std::vector<unsigned char>& pixels) {
        // Only records inside the platen with all their pixels reach the handle.
        if (h.width <= 0 || h.width > kWidth || h.lines <= 0 || h.y < 0 ||
            static_cast<long long>(h.y) + h.lines > kHeight || (h.bytesPerPixel != 3 && h.bytesPerPixel != 4) ||
            pixels.size() != static_cast<std::size_t>(h.width) * h.lines * h.bytesPerPixel)
          std::abort();
        return 0;
      },
      start);
  return 0;
}
