// Setup files of the driver folder, XML or binary property lists.
#include <cstddef>
#include <cstdint>

#include "platform/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pym::platform::plist_dictionary_integer({data, size}, "SetupMode");
  return 0;
}
