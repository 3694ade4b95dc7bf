#include "firmware/firm_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/byte_order.h"

namespace pym::firmware {

std::uint16_t crc16(std::span<const std::uint8_t> data) {
  if (data.empty()) return 0;
  std::uint16_t crc = 0xFFFF;
  for (const std::uint8_t byte : data) {
    crc ^= static_cast<std::uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return static_cast<std::uint16_t>(crc ^ 0xFFFF);
}

std::uint16_t get_uint16(std::span<const std::uint8_t> data, std::size_t index) {
  return 2 * index + 2 <= data.size() ? load_be16(data.data() + 2 * index) : 0;
}

std::uint32_t get_uint32(std::span<const std::uint8_t> data, std::size_t index) {
  return 4 * index + 4 <= data.size() ? load_be32(data.data() + 4 * index) : 0;
}

static std::uint32_t word_at(std::span<const std::uint8_t> data, std::uint32_t offset) {
  return get_uint32(data, offset / 4);
}

std::string version_text(std::uint32_t version) {
  char text[32];
  std::snprintf(text, sizeof text, "%01X.%02X.%04X", (version >> 24) & 0xF, (version >> 16) & 0xFF,
                version & 0xFFFF);
  return text;
}

std::optional<std::uint32_t> parse_version_text(std::string_view text) {
  constexpr std::string_view kShape = "X.XX.XXXX";
  if (text.size() != kShape.size()) return std::nullopt;
  std::uint32_t version = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kShape[i] == '.') {
      if (c != '.') return std::nullopt;
      continue;
    }
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    version = (version << 4) | static_cast<std::uint32_t>(digit);
  }
  return version;
}

// Offsets and sizes are 32-bit words from the file: add them in 64 bits so none wraps.
static bool inside(std::uint64_t offset, std::uint64_t length, std::size_t size) {
  return offset + length <= size;
}

std::uint64_t described_size(std::span<const std::uint8_t> header) {
  std::uint64_t end = kMinimumSize;
  for (const Slot& slot : kSlots) {
    const std::uint64_t size = word_at(header, slot.sizeOffset);
    if (size != 0) end = std::max<std::uint64_t>(end, word_at(header, slot.dataOffset) + size);
  }
  return std::max<std::uint64_t>(
      end, std::uint64_t{word_at(header, kCrcStartOffset)} + word_at(header, kCrcLengthOffset));
}

namespace {

bool read_at(int fd, std::uint8_t* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, data, size, offset);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// The whole file, once its size is known to be one a firmware file can have.
bool read_bounded(const std::string& path, std::vector<std::uint8_t>& contents) {
  // Non-blocking: a FIFO must not hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= off_t(kMinimumSize) &&
            static_cast<std::uint64_t>(info.st_size) <= kLargestFile;
  if (ok) {
    std::array<std::uint8_t, kMinimumSize> header{};
    ok = read_at(fd, header.data(), header.size(), 0) &&
         static_cast<std::uint64_t>(info.st_size) <= described_size(header);
  }
  if (ok) {
    try {
      contents.resize(static_cast<std::size_t>(info.st_size));
      ok = read_at(fd, contents.data(), contents.size(), 0);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  ::close(fd);
  if (!ok) contents = {};
  return ok;
}

}  // namespace

bool check_file(const std::string& path, std::vector<std::uint8_t>& contents) {
  if (path.empty() || !read_bounded(path, contents)) return false;
  const std::span<const std::uint8_t> data(contents);

  bool model = false;
  for (const char* name : kModels) {
    bool same = true;
    for (std::size_t i = 0; i < 7; ++i)
      same = same && static_cast<std::uint8_t>(~data[kModelOffset + i]) ==
                         static_cast<std::uint8_t>(name[i]);
    model = model || same;
  }
  if (!model || get_uint16(data, kFormatOffset / 2) != kFormat) return false;

  const std::uint32_t start = word_at(data, kCrcStartOffset);
  const std::uint32_t length = word_at(data, kCrcLengthOffset);
  if (data.size() <= length || !inside(start, length, data.size())) return false;
  // A component the update could send must not reach past the file; size 0 is absent.
  for (const Slot& slot : kSlots) {
    const std::uint32_t size = word_at(data, slot.sizeOffset);
    if (size != 0 && !inside(word_at(data, slot.dataOffset), size, data.size())) return false;
  }
  return crc16(data.subspan(start, length)) == get_uint16(data, kCrcOffset / 2);
}

Versions file_versions(std::span<const std::uint8_t> contents) {
  Versions versions{};
  // A component of size 0 is absent: it has no version to offer, so it is neither listed
  // for the update nor expected newer on the printer afterwards.
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    versions[slot] = word_at(contents, kSlots[slot].sizeOffset) == 0 ? 0 : word_at(contents, kSlots[slot].versionOffset);
  return versions;
}

std::vector<Component> newer_components(std::span<const std::uint8_t> contents,
                                        const Versions& file, const Versions& printer) {
  std::vector<Component> components;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    if (file[slot] <= printer[slot]) continue;
    const std::uint32_t offset = word_at(contents, kSlots[slot].dataOffset);
    const std::uint32_t size = word_at(contents, kSlots[slot].sizeOffset);
    // A component of size 0 is absent; the printer takes no empty image.
    if (size == 0 || !inside(offset, size, contents.size())) continue;
    components.push_back({kSlots[slot].kind, contents.subspan(offset, size)});
  }
  return components;
}

}  // namespace pym::firmware
