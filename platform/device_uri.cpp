/*
 * Cuts a device URI into its parts from the left and answers questions about those parts.
 * split_device_uri and query_value share take_until, which leaves the stop character at the front
 * of the remaining text, so the caller can tell which part follows and then removes the character
 * itself. Splitting decodes nothing; authority_host decodes only after its cuts, so an escaped
 * delimiter is not mistaken for a real one.
 */
#include "platform/device_uri.h"

namespace pym::platform {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Cuts `rest` at the first of `stops`, returning the part before it.
std::string_view take_until(std::string_view& rest, std::string_view stops) {
  // With no stop found the search gives npos; the minimum turns that into the full length, so
  // remove_prefix stays in range.
  const std::size_t end = std::min(rest.find_first_of(stops), rest.size());
  std::string_view part = rest.substr(0, end);
  rest.remove_prefix(end);
  return part;
}

}  // namespace

std::string_view DeviceUri::strict_path() const {
  std::string_view view = path;
  if (!view.empty() && view.front() == '/') view.remove_prefix(1);
  return view;
}

DeviceUri split_device_uri(std::string_view uri) {
  DeviceUri parts;
  std::string_view rest = uri;
  const std::size_t colon = rest.find(':');
  const std::size_t first_stop = rest.find_first_of("/?#");
  // A colon ends a scheme only before the first "/", "?" or "#", so "/a:b" is all path.
  if (colon != std::string_view::npos && colon < first_stop) {
    parts.scheme = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    parts.netloc = take_until(rest, "/?#");
  }
  parts.path = take_until(rest, "?#");
  if (rest.starts_with('?')) {
    rest.remove_prefix(1);
    parts.query = take_until(rest, "#");
  }
  if (rest.starts_with('#')) parts.fragment = rest.substr(1);
  return parts;
}

std::string authority_host(std::string_view netloc) {
  const std::size_t at = netloc.rfind('@');
  if (at != std::string_view::npos) netloc.remove_prefix(at + 1);
  if (netloc.starts_with('[')) {
    const std::size_t close = netloc.find(']');
    // For "[::1]:631" the bracket closes at 4, so 3 characters from 1 give "::1". An unclosed
    // bracket takes all that follows it.
    return percent_decode(netloc.substr(1, close == std::string_view::npos ? netloc.size() - 1 : close - 1));
  }
  return percent_decode(netloc.substr(0, netloc.find(':')));
}

bool is_network_scheme(std::string_view scheme) {
  for (std::string_view network : {"socket", "ipp", "ipps", "lpd", "dnssd", "http", "https"})
    if (scheme == network) return true;
  return false;
}

std::optional<std::string_view> query_value(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const std::string_view pair = take_until(query, "&");
    if (!query.empty()) query.remove_prefix(1);
    const std::size_t equals = pair.find('=');
    // The first matching key wins. A key without "=" gives an empty value, not none, and "k=1=2"
    // gives "1=2".
    if (pair.substr(0, equals) == key) return equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
  }
  return std::nullopt;
}

std::string percent_decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      // Skips the two digits so decoded output is not decoded again: "%2541" becomes "%41", not
      // "A".
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

}  // namespace pym::platform
