// Device URIs of print queues: splitting, percent-decoding and the connector they name.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bidi/communications/device_uri_connector.h"
#include "bidi/error.h"
#include "platform/device_uri.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view uri(reinterpret_cast<const char*>(data), size);
  const pym::platform::DeviceUri parts = pym::platform::split_device_uri(uri);
  if (parts.netloc.find_first_of("/?#") != std::string::npos) std::abort();
  if (parts.path.find_first_of("?#") != std::string::npos) std::abort();
  if (parts.query.find('#') != std::string::npos) std::abort();
  if (parts.scheme.size() + parts.netloc.size() + parts.path.size() + parts.query.size() + parts.fragment.size() > size)
    std::abort();
  if (pym::platform::percent_decode(uri).size() > size) std::abort();
  if (pym::platform::authority_host(parts.netloc).size() > parts.netloc.size()) std::abort();
  // Naming the connector opens nothing; a device that is neither USB nor network is refused.
  try {
    ZrBidi::mac::ConnectorForDeviceUri(uri);
  } catch (const ZrBidi::Error& error) {
    if (error.Code() != ZrBidi::ErrorCode::UnsupportedPrinter) std::abort();
  }
  return 0;
}
