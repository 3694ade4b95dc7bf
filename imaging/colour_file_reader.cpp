/*
 * Loads the leading bytes of a colour file into memory, so that header checks and curve loading
 * work on that buffer and not on the open file. The buffer may be shorter than asked for, so both
 * of those steps test its size before they read. A failed open leaves its path in a per-thread
 * string, which a later successful read does not clear.
 */
#include "imaging/colour_file_reader.h"

#include <cstdio>
#include <memory>

#include "imaging/colour_file_format.h"

namespace pym::colour_file {

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

thread_local std::string unopened;
}  // namespace

const std::string& last_unopened_file() { return unopened; }
void note_unopened_file(const std::string& path) { unopened = path; }

std::optional<std::vector<std::uint8_t>> read_head(const std::string& path, std::size_t limit) {
  std::unique_ptr<std::FILE, FileCloser> file{std::fopen(path.c_str(), "rb")};
  if (!file) {
    note_unopened_file(path);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(limit);
  const std::size_t got = std::fread(bytes.data(), 1, limit, file.get());
  // Shrinks to the bytes really read, so that zero padding cannot pass for file data.
  bytes.resize(got);
  return bytes;
}

bool header_matches(std::span<const std::uint8_t> bytes, std::string_view magic,
                    std::int32_t kind) {
  if (bytes.size() < kHeaderSize) return false;
  if (std::memcmp(bytes.data(), magic.data(), magic.size()) != 0) return false;
  return load_le_int(bytes.data() + kKindOffset) == kind;
}

bool load_curve(std::span<const std::uint8_t> bytes, int index, std::uint16_t curve[256]) {
  const std::size_t offset = kHeaderSize + static_cast<std::size_t>(index) * kCurveBytes;
  if (bytes.size() < offset + kCurveBytes) return false;
  for (int i = 0; i < kCurveEntries; ++i) curve[i] = load_le16(bytes.data() + offset + 2 * i);
  return true;
}

}  // namespace pym::colour_file
