#pragma once
// The identification (install name, timestamp, versions) of a Mach-O dynamic library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pym_export.h"

// 0, or -1 when the file cannot be opened or mapped, -2 when it is not a Mach-O
// file, -3 when it has no identification command. `name` receives at most
// PYM_DYLIB_NAME_MAX bytes with the terminator. Outputs may be NULL.
#define PYM_DYLIB_NAME_MAX 1024
PYM_API int read_dylib_info(const char* path, char* name, int* timestamp, int* compatibility,
                            int* current);

namespace pym {

struct DylibInfo {
  std::string name;
  std::uint32_t timestamp = 0;
  std::uint32_t currentVersion = 0;
  std::uint32_t compatibilityVersion = 0;
};

enum DylibInfoResult : int { kDylibOk = 0, kDylibNoFile = -1, kDylibNotMachO = -2, kDylibNoId = -3 };

// Reads the identification from the bytes of a Mach-O or fat file; every offset,
// count and size of the file is held to its length.
int parse_dylib_info(std::span<const std::uint8_t> file, DylibInfo& info);

}  // namespace pym
