#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// A firmware component's version as the status blocks carry it: major, minor, then a
// big-endian build number.
struct FirmwareVersion {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint16_t build = 0;

  // Reads the first four bytes of the view; bytes the view lacks read 0.
  static FirmwareVersion From(SequenceRef<unsigned char> bytes);

  friend constexpr bool operator==(const FirmwareVersion&, const FirmwareVersion&) = default;
};

// The text "<major>.<minor>.<build>" in lower-case hexadecimal, minor in two digits and
// build in four ("1.23.0045"). The firmware-version reply writes its words differently.
void to_json(nlohmann::json& json, const FirmwareVersion& version);

}  // namespace ZrBidi::commands
