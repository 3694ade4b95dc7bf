/*
 * Builds the record of software versions and host facts. PYM_SUB_OptionToEnvironData first settles
 * the three version words, then has PYM_SUB_GetEnvironData write the operating system, processor
 * and memory. Version text and Mach-O versions are both brought to one layout with the major
 * number in the top byte. The caller must initialise the version slots beforehand, since only
 * PYM_VERSION_UNSET is replaced: a zeroed record keeps its zero versions.
 */
#include "jobfile/options/environ_data.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "jobfile/driver_path.h"
#include "jobfile/dylib_info.h"
#include "jobfile/options/environ_version.h"
#include "jobfile/options/pym6sp_option.h"
#include "platform/build_version.h"
#include "platform/host_info.h"

namespace pym {
namespace {

// Integer value of a version component as the platform reads it: leading blanks,
// an optional sign, then digits; anything else gives 0.
int component_value(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // from_chars accepts a minus sign but no plus, so a plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  // Without digits, or on overflow, from_chars leaves the value alone and the 0 above stands. Text
  // after the digits is ignored, so "5b2" gives 5.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<int>(value);
}

std::string_view sibling_library_name(int model) {
  switch (model) {
    case PYM_MODEL_ZR3: return "libZR3Api.dylib";
    case PYM_MODEL_PYM4: return "libPYM4Api.dylib";
    case PYM_MODEL_PYMPRO: return "libPYMproApi.dylib";
    case PYM_MODEL_PYM6: return "libPYM6Api.dylib";
    case PYM_MODEL_PYM6SP: return "libPYM6SPApi.dylib";
    default: return {};
  }
}

bool file_absent(const std::string& path) {
  struct stat info {};
  // Only ENOENT counts: a library that exists but cannot be reached, for lack of permission say,
  // is not absent.
  return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

void fill_unset(std::uint32_t* slot, std::uint32_t (*source)()) {
  if (slot && *slot == PYM_VERSION_UNSET) *slot = source();
}

}  // namespace

std::uint32_t bundle_version_word(std::string_view shortVersion, std::string_view bundleVersion) {
  int parts[3] = {0, 0, 0};
  std::size_t index = 0;
  while (index < 3) {
    std::size_t dot = shortVersion.find('.');
    parts[index++] = component_value(shortVersion.substr(0, dot));
    if (dot == std::string_view::npos) break;
    shortVersion.remove_prefix(dot + 1);
  }
  return PYM_VERSION_WORD(parts[0], parts[1], parts[2], component_value(bundleVersion));
}

std::uint32_t sibling_library_version(int model, const std::string& path) {
  int current = 0;
  // Mach-O packs a version X.Y.Z into 16, 8 and 8 bits, so 1.2.3 is 0x00010203. The shift makes it
  // 0x01020300, the layout of PYM_VERSION_WORD with build 0; a major number above 255 loses its
  // high bits.
  if (read_dylib_info(path.c_str(), nullptr, nullptr, nullptr, &current) == kDylibOk)
    return static_cast<std::uint32_t>(current) << 8;
  // No Mach-O siblings on this system: this model's library is the one built here.
  if (model == PYM_MODEL_PYM6SP && file_absent(path))
    return bundle_version_word(platform::build_version_string, "0");
  return 0;
}

}  // namespace pym

uint32_t GetBundleVersion(void) {
  return pym::bundle_version_word(pym::platform::build_version_string,
                                  pym::platform::build_number_string);
}

uint32_t GetDylibVersion(int model) {
  std::string_view name = pym::sibling_library_name(model);
  if (name.empty()) return 0;
  return pym::sibling_library_version(model, pym::driver_file(name));
}

void GetAppVersion(uint32_t* appVersion, uint32_t* libVersion, uint32_t* driverVersion, int model) {
  pym::fill_unset(appVersion, GetBundleVersion);
  pym::fill_unset(driverVersion, GetBundleVersion);
  if (libVersion && *libVersion == PYM_VERSION_UNSET) *libVersion = GetDylibVersion(model);
}

void GetOSVersion(uint8_t os[4]) {
  auto version = pym::platform::os_version().value_or(pym::platform::OsVersion{});
  os[0] = 1;
  os[1] = static_cast<uint8_t>(version.major);
  os[2] = static_cast<uint8_t>(version.minor);
  os[3] = static_cast<uint8_t>(version.patch);
}

void GetCpuID(char cpu[48]) {
  pym::platform::CpuText text = pym::platform::cpu_brand();
  // The length comes from CpuText, so that type must not be larger than the 48 bytes of the field.
  std::memcpy(cpu, text.data(), text.size());
}

void GetMemory(uint16_t* physicalMemory, uint16_t* freeMemory, uint16_t* usableMemory) {
  using pym::platform::megabytes16;
  // One snapshot feeds all three figures, so they agree with each other.
  pym::platform::MemoryStats stats = pym::platform::memory_stats();
  *physicalMemory = megabytes16(stats.physical);
  *freeMemory = megabytes16(stats.free);
  *usableMemory = megabytes16(stats.free + stats.active + stats.inactive + stats.wired);
}

void PYM_SUB_GetEnvironData(ENVIRON_HOST_DATA* host) {
  if (!host) return;
  GetOSVersion(host->os);
  GetCpuID(host->cpu);
  GetMemory(&host->physicalMemory, &host->freeMemory, &host->usableMemory);
}

void PYM_SUB_OptionToEnvironData(ENVIRON_DATA* record, int model) {
  if (!record) return;
  GetAppVersion(&record->appVersion, &record->libVersion, &record->driverVersion, model);
  PYM_SUB_GetEnvironData(&record->host);
}
