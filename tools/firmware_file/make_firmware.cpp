// make_firmware: writes a synthetic firmware file for trying the updater.
//   make_firmware OUT.qwf [--model QPYM64S|QPYM64F] [--SLOT VERSION[:SIZE]]...
// SLOT is main, actuator, message, test, head or lcd; VERSION as the updater shows it
// (1.02.0003). Unnamed slots get version 0.00.0000 and 64 bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/program_options.h"
#include "tools/firmware_file/synthetic_firmware.h"

namespace {

constexpr const char* kSlotNames[] = {"main", "actuator", "message", "test", "head", "lcd"};

bool parse_version(const std::string& text, std::uint32_t& version, std::uint32_t& size) {
  std::string digits;
  const auto colon = text.find(':');
  for (char c : text.substr(0, colon))
    if (c != '.') digits += c;
  char* end = nullptr;
  version = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), &end, 16));
  if (digits.empty() || *end != '\0') return false;
  if (colon == std::string::npos) return true;
  size = static_cast<std::uint32_t>(std::strtoul(text.c_str() + colon + 1, &end, 10));
  return *end == '\0';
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
      known = parse_version(value, firmware.versions[slot], firmware.sizes[slot]);
    }
    if (!known) return usage();
  }
  const auto bytes = firmware.build();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_firmware: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
