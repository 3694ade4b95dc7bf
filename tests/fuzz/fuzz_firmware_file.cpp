// Firmware files are chosen by the operator from anywhere: check arbitrary bytes as the
// updater does, then cut out what an update would send.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "firmware/firm_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("qwf");
  std::vector<std::uint8_t> contents;
  if (!pym::firmware::check_file(file.write(data, size), contents)) return 0;
  const pym::firmware::Versions versions = pym::firmware::file_versions(contents);
  const pym::firmware::Versions printer{};
  // Every component an update would send lies inside the file it was read from.
  for (const pym::firmware::Component& c : pym::firmware::newer_components(contents, versions, printer))
    if (c.data.data() < contents.data() || c.data.data() + c.data.size() > contents.data() + contents.size())
      std::abort();
  return 0;
}
