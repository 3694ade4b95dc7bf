/*
 * Joins the four octets with dots, turning each into a decimal number.
 */
#include "bidi/status/ipv4_address.h"

#include <string>

#include <nlohmann/json.hpp>

namespace ZrBidi::commands {

void to_json(nlohmann::json& json, const Ipv4Address& address) {
  std::string text;
  for (const std::uint8_t octet : address.octets) {
    // Even a zero octet leaves text behind, so only the first goes without a dot.
    if (!text.empty()) text += '.';
    text += std::to_string(octet);
  }
  json = std::move(text);
}

}  // namespace ZrBidi::commands
