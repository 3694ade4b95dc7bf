#pragma once
// Synthetic firmware files for tests and for trying the updater against the printer
// simulator: the fields the updater reads, components of chosen sizes and versions filled
// with a recognisable pattern, and a correct checksum. Never a real firmware image.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pym::firmware {

struct SyntheticFirmware {
  std::string model = "QPYM64S";
  std::uint16_t format = 0x0400;
  std::array<std::uint32_t, 6> versions{};
  std::array<std::uint32_t, 6> sizes{64, 64, 64, 64, 64, 64};

  // Header of 960 bytes, then the components in slot order; the checksum covers them.
  std::vector<std::uint8_t> build() const;
};

// The byte a synthetic component holds at `index`, so a receiver can tell them apart.
std::uint8_t component_byte(std::size_t slot, std::size_t index);

}  // namespace pym::firmware
