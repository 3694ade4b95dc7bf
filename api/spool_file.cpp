#include "api/spool_file.h"

#include <sys/stat.h>

#include <vector>

namespace pym::spool {
namespace {

bool set_mode(std::FILE* file, mode_t mode) { return ::fchmod(::fileno(file), mode) == 0; }

bool write_all(std::FILE* file, const void* data, std::size_t size) {
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

bool write_blank(std::FILE* file, const SPOOL_BAND_HEADER& h) {
  const std::uint8_t blank = h.bytesPerPixel == 3 ? 255 : 0;
  const std::vector<std::uint8_t> line(static_cast<std::size_t>(h.width) *
                                           static_cast<std::size_t>(h.bytesPerPixel),
                                       blank);
  for (int i = 0; i < h.lines; ++i)
    if (!write_all(file, line.data(), line.size())) return false;
  return true;
}

// The record between the two mode changes.
template <typename Write>
bool append(std::FILE* file, Write write) {
  if (!set_mode(file, SPOOL_MODE_WRITING)) return false;
  if (!write() || std::fflush(file) != 0) return false;
  return set_mode(file, SPOOL_MODE_READY);
}

}  // namespace

bool append_binding(std::FILE* file, const JobToken& token) {
  return append(file, [&] {
    return write_all(file, &kBindingHeader, sizeof kBindingHeader) && write_all(file, token.data(), token.size());
  });
}

bool append_band(std::FILE* file, const SPOOL_BAND_HEADER& header, const std::uint8_t* pixels) {
  return append(file, [&] {
    if (!write_all(file, &header, sizeof header)) return false;
    if (!pixels) return write_blank(file, header);
    const std::size_t size = static_cast<std::size_t>(header.width) *
                             static_cast<std::size_t>(header.lines) *
                             static_cast<std::size_t>(header.bytesPerPixel);
    return write_all(file, pixels, size);
  });
}

bool append_end(std::FILE* file) {
  return append(file, [&] {
    const std::uint8_t zeros[SPOOL_END_RECORD_SIZE] = {};
    return write_all(file, zeros, sizeof zeros);
  });
}

}  // namespace pym::spool
