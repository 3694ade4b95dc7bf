/*
 * Builds the firmware file in memory: a zeroed header, then the components appended one after
 * another while their versions, offsets and sizes are stored back into the header. The checksum
 * comes last, since it needs the finished component bytes.
 */
#include "tools/firmware_file/synthetic_firmware.h"

#include "firmware/firm_file.h"
#include "platform/byte_order.h"

namespace pym::firmware {

// Wraps modulo 256. Slot 0 starts 37, 48, 59 and slot 1 starts 74, 85, 96.
std::uint8_t component_byte(std::size_t slot, std::size_t index) {
  return static_cast<std::uint8_t>((slot + 1) * 37 + index * 11);
}

std::vector<std::uint8_t> SyntheticFirmware::build() const {
  std::vector<std::uint8_t> file(kMinimumSize, 0);
  store_be16(file.data() + kFormatOffset, format);
  // Up to seven characters are stored with their bits inverted, 'Q' (0x51) as 0xAE; a shorter
  // model leaves zeros after it.
  for (std::size_t i = 0; i < 7 && i < model.size(); ++i)
    file[kModelOffset + i] = static_cast<std::uint8_t>(~static_cast<std::uint8_t>(model[i]));
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    // Taken before the bytes are appended: with the default sizes the components start at 960,
    // 1024, 1088 and so on.
    const auto offset = static_cast<std::uint32_t>(file.size());
    store_be32(file.data() + kSlots[slot].versionOffset, versions[slot]);
    store_be32(file.data() + kSlots[slot].dataOffset, offset);
    store_be32(file.data() + kSlots[slot].sizeOffset, sizes[slot]);
    for (std::uint32_t i = 0; i < sizes[slot]; ++i) file.push_back(component_byte(slot, i));
  }
  // The checksum covers the components; a file of empty components still has one byte.
  if (file.size() == kMinimumSize) file.push_back(0);
  const auto start = static_cast<std::uint32_t>(kMinimumSize);
  const auto length = static_cast<std::uint32_t>(file.size() - kMinimumSize);
  store_be32(file.data() + kCrcStartOffset, start);
  store_be32(file.data() + kCrcLengthOffset, length);
  store_be16(file.data() + kCrcOffset,
             crc16(std::span<const std::uint8_t>(file).subspan(start, length)));
  return file;
}

}  // namespace pym::firmware
