// make_firmware: writes a synthetic firmware file for trying the updater.
//   make_firmware OUT.qwf [--model QPYM64S|QPYM64F] [--SLOT VERSION[:SIZE]]...
// SLOT is main, actuator, message, test, head or lcd; VERSION as the updater shows it
// (1.02.0003). Unnamed slots get version 0.00.0000 and 64 bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "firmware/firm_file.h"
#include "platform/program_options.h"
#include "tools/firmware_file/synthetic_firmware.h"

namespace {

// The position is the slot number with which main indexes the firmware's versions and sizes, so a
// reordering here would put a component's values into another slot.
constexpr const char* kSlotNames[] = {"main", "actuator", "message", "test", "head", "lcd"};

// VERSION[:SIZE]; the reason when it is refused.
std::string parse_component(const std::string& text, std::uint32_t& version, std::uint32_t& size) {
  const auto colon = text.find(':');
  // Without a colon, npos as the length takes the whole text as the version.
  const auto parsed = pym::firmware::parse_version_text(std::string_view(text).substr(0, colon));
  if (!parsed) return "the version is written as the updater shows it, one, two and four hex digits (1.02.0003)";
  version = *parsed;
  // The caller's size stays untouched, so a slot given only a version keeps its default of 64
  // bytes.
  if (colon == std::string::npos) return {};
  const std::string digits = text.substr(colon + 1);
  char* end = nullptr;
  const unsigned long long value = std::strtoull(digits.c_str(), &end, 10);
  // strtoull alone would accept leading blanks and a sign, so every character must be a digit. On
  // overflow it returns the largest unsigned long long, which the upper limit then refuses.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || *end != '\0' ||
      value > 0xFFFFFFFFull)
    return "the size is a count of bytes, 0 (no component) to 4294967295";
  size = static_cast<std::uint32_t>(value);
  return {};
}

constexpr pym::ProgramUsage kUsage{
    "make_firmware", "OUT.qwf [--model QPYM64S|QPYM64F] [--SLOT VERSION[:SIZE]]...",
    "Writes a synthetic firmware file for trying the firmware updater. SLOT is main, actuator,\n"
    "message, test, head or lcd; VERSION as the updater shows it (1.02.0003), SIZE in bytes.\n"
    "Unnamed slots get version 0.00.0000 and 64 bytes."};

int usage() { return pym::refuse_command_line(kUsage); }

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = pym::answer_standard_options(argc, argv, kUsage, pym::OtherOptions::Leave)) return *status;
  // The output is never a name that looks like an option.
  if (argc < 2 || argv[1][0] == '-') return usage();
  pym::firmware::SyntheticFirmware firmware;
  // Options come in pairs of flag and value; a flag left without a value ends in usage().
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return usage();
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--model") {
      firmware.model = value;
      continue;
    }
    bool known = false;
    for (std::size_t slot = 0; slot < 6; ++slot) {
      if (flag != std::string("--") + kSlotNames[slot]) continue;
      known = true;
      // For --head 1.02.0003:128 the match is slot 4, whose version and size are written in place;
      // an empty text means accepted.
      const std::string refused = parse_component(value, firmware.versions[slot], firmware.sizes[slot]);
      if (!refused.empty()) {
        std::fprintf(stderr, "make_firmware: %s %s: %s\n", flag.c_str(), value.c_str(), refused.c_str());
        return 2;
      }
    }
    if (!known) return usage();
  }
  const auto bytes = firmware.build();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Closing first flushes the buffer, so that a failure of that last write, such as a full disk,
  // shows in the stream state just as a failed open does.
  if (!out) {
    std::fprintf(stderr, "make_firmware: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
