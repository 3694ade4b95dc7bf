#pragma once
// Splits a print queue's device URI (scheme://netloc/path?query#fragment) as written,
// without default ports or any change to the net location (IPv6 brackets stay).
#include <string>
#include <string_view>

namespace pym::platform {

struct DeviceUri {
  std::string scheme;
  std::string netloc;  // user, host and port as written
  std::string path;    // from its leading "/", empty when none
  std::string query;   // after "?", without it
  std::string fragment;

  // The path without its leading "/".
  std::string_view strict_path() const;
};

DeviceUri split_device_uri(std::string_view uri);

// "%XY" becomes the byte 0xXY; a "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace pym::platform
