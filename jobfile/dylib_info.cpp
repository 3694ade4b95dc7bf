/*
 * Finds the name, timestamp and versions that a Mach-O dynamic library carries in its load
 * commands. read_dylib_info maps the file and hands its bytes to parse_dylib_info, which steps
 * into the first image of a fat file, takes word size and byte order from the magic and walks the
 * load commands up to the first usable one of type 13. Offsets and sizes come from the file
 * itself, so ranges are checked before fields are read through MachImage. The caller's outputs are
 * written only after a successful parse.
 */
#include "jobfile/dylib_info.h"

#include <cstring>

#include "platform/byte_order.h"
#include "platform/mapped_file.h"

namespace pym {
namespace {

constexpr std::uint32_t kFatMagic = 0xCAFEBABE;
constexpr std::uint32_t kFatCigam = 0xBEBAFECA;
constexpr std::uint32_t kMagic32 = 0xFEEDFACE;
constexpr std::uint32_t kCigam32 = 0xCEFAEDFE;
constexpr std::uint32_t kMagic64 = 0xFEEDFACF;
constexpr std::uint32_t kCigam64 = 0xCFFAEDFE;
constexpr std::uint32_t kIdDylib = 13;
constexpr std::size_t kFatFirstOffsetAt = 16;
constexpr std::size_t kCommandCountAt = 16;
constexpr std::size_t kLoadCommandHeader = 8;
constexpr std::size_t kDylibCommandSize = 24;

std::uint32_t load_host32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// 32-bit fields of one Mach-O image, read in the image's own byte order.
class MachImage {
 public:
  MachImage(std::span<const std::uint8_t> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  std::size_t size() const { return bytes_.size(); }
  bool has(std::size_t at, std::size_t count) const {
    // Subtracting, instead of adding at and count, keeps a huge count from wrapping round and
    // passing.
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  // Checks no bounds: the range must have passed has() first.
  std::uint32_t word(std::size_t at) const {
    std::uint32_t v = load_host32(bytes_.data() + at);
    return swapped_ ? __builtin_bswap32(v) : v;
  }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  std::span<const std::uint8_t> bytes_;
  bool swapped_;
};

// The image a fat file holds first, or the file itself.
std::optional<std::span<const std::uint8_t>> enter_fat(std::span<const std::uint8_t> file) {
  std::uint32_t magic = load_host32(file.data());
  if (magic != kFatMagic && magic != kFatCigam) return file;
  if (file.size() < kFatFirstOffsetAt + 4) return std::nullopt;
  // The fat header is big-endian on disk, whatever the host or the image inside.
  std::uint32_t offset = load_be32(file.data() + kFatFirstOffsetAt);
  // Leaves at least the four magic bytes the caller reads next: in a 4096-byte file, 4092 is the
  // last offset accepted.
  if (offset > file.size() - 4) return std::nullopt;
  return file.subspan(offset);
}

// Name, timestamp and versions from a command of type 13.
void read_id_command(const MachImage& image, std::size_t at, std::size_t size, DylibInfo& info) {
  std::uint32_t nameOffset = image.word(at + 8);
  info.timestamp = image.word(at + 12);
  info.currentVersion = image.word(at + 16);
  info.compatibilityVersion = image.word(at + 20);
  info.name.clear();
  // The name offset counts from the start of the command and the name may lack a terminator, so a
  // 56-byte command with offset 24 yields at most 32 characters. An offset at or past the
  // command's end leaves the name empty, and the parse still succeeds.
  if (nameOffset < size) {
    const char* name = reinterpret_cast<const char*>(image.bytes().data() + at + nameOffset);
    info.name.assign(name, strnlen(name, size - nameOffset));
  }
}

}  // namespace

int parse_dylib_info(std::span<const std::uint8_t> file, DylibInfo& info) {
  if (file.size() < 4) return kDylibNotMachO;
  auto entered = enter_fat(file);
  if (!entered) return kDylibNotMachO;
  std::uint32_t magic = load_host32(entered->data());
  std::size_t headerSize;
  if (magic == kMagic32 || magic == kCigam32)
    headerSize = 28;
  else if (magic == kMagic64 || magic == kCigam64)
    headerSize = 32;
  else
    return kDylibNotMachO;
  MachImage image(*entered, magic == kCigam32 || magic == kCigam64);
  if (!image.has(0, headerSize)) return kDylibNotMachO;

  std::uint32_t count = image.word(kCommandCountAt);
  std::size_t at = headerSize;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!image.has(at, kLoadCommandHeader)) break;
    std::uint32_t type = image.word(at);
    std::uint32_t size = image.word(at + 4);
    // A size below a command header would never move on, or leave the file.
    if (size < kLoadCommandHeader || !image.has(at, size)) break;
    // A type 13 command under 24 bytes cannot hold the four fields, so it is passed over and the
    // walk goes on.
    if (type == kIdDylib && size >= kDylibCommandSize) {
      read_id_command(image, at, size, info);
      return kDylibOk;
    }
    at += size;
  }
  return kDylibNoId;
}

}  // namespace pym

int read_dylib_info(const char* path, char* name, int* timestamp, int* compatibility, int* current) {
  if (!path) return pym::kDylibNoFile;
  auto mapped = pym::platform::MappedFile::open(path);
  if (!mapped) return pym::kDylibNoFile;
  pym::DylibInfo info;
  int result = pym::parse_dylib_info(mapped->bytes(), info);
  if (result != pym::kDylibOk) return result;
  if (name) {
    std::size_t length = std::min<std::size_t>(info.name.size(), PYM_DYLIB_NAME_MAX - 1);
    std::memcpy(name, info.name.data(), length);
    name[length] = '\0';
  }
  if (timestamp) *timestamp = static_cast<int>(info.timestamp);
  if (current) *current = static_cast<int>(info.currentVersion);
  if (compatibility) *compatibility = static_cast<int>(info.compatibilityVersion);
  return pym::kDylibOk;
}
