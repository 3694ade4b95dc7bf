#pragma once
// Fade factors of the transparent-colour knock-out: 0 removes the ink, 255 keeps it.
// Indexed by the squared distance to the knocked-out colour scaled to 0..254 (u * 255 /
// threshold for u below the threshold); shared by the white generation and the preview.
#include <array>
#include <cstdint>

namespace pym {

extern const std::array<std::uint8_t, 256> iTRANS_TABLE;

}  // namespace pym
