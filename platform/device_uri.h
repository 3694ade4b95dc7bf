#pragma once
// Splits a print queue's device URI (scheme://netloc/path?query#fragment) as written,
// without default ports or any change to the net location (IPv6 brackets stay).
#include <optional>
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

// The host of a net location: the user part and the port stripped, an IPv6 literal
// without its brackets, percent-decoded (so "%25" of a zone id becomes "%").
std::string authority_host(std::string_view netloc);

// The schemes of queues whose device is a printer on the network: socket, ipp, ipps,
// lpd, dnssd, http, https. Compared exactly; file and other local devices are not.
bool is_network_scheme(std::string_view scheme);

// The value of `key` in a query "k=v&k2=v2", as written; none when the key is absent.
std::optional<std::string_view> query_value(std::string_view query, std::string_view key);

// "%XY" becomes the byte 0xXY; a "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace pym::platform
