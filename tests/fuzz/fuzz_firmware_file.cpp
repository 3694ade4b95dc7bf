// Firmware files are chosen by the operator from anywhere: check arbitrary bytes as the
// updater does, then list and cut out what an update would send.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "firmware/firm_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("qwf");
  std::vector<std::uint8_t> contents;
  if (!pym::firmware::check_file(file.write(data, size), contents)) return 0;
  const pym::firmware::Versions versions = pym::firmware::file_versions(contents);
  const pym::firmware::Versions printer{};
  static volatile unsigned sink;
  unsigned sum = 0;
  for (const pym::firmware::Component& c : pym::firmware::newer_components(contents, versions, printer))
    for (const std::uint8_t byte : c.data) sum += byte;  // every byte sent lies in the file
  sink = sum;
  return 0;
}
