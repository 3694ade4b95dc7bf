/*
 * Reads the 18-digit code, serial number and MAC address from one reply. ParseResponse cuts each
 * field out through FieldOf, which tolerates a reply that ends before or inside a field, so only
 * the minimum size is checked up front.
 */
#include "bidi/commands/identifiers.h"

#include <nlohmann/json.hpp>

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"
#include "bidi/text_format.h"

namespace ZrBidi::commands {
namespace {

constexpr std::size_t kDigitsOffset = 4;
// The fields follow each other without gaps: digits in bytes 4 to 21, serial number in 22 to 39,
// MAC address in 40 to 45.
constexpr std::size_t kSerialOffset = 22;
constexpr std::size_t kTextField = 18;
constexpr std::size_t kMacOffset = 40;
constexpr std::size_t kMacSize = 6;

// The part of a field that the reply holds; the rest reads as zero bytes.
ByteRef FieldOf(ByteRef payload, std::size_t offset, std::size_t size) {
  // Keeps substr from being asked for a start beyond the end of the payload.
  if (offset >= payload.size()) return {};
  return payload.substr(offset, size);
}

std::string MacText(ByteRef payload) {
  // Starts as zeros so that missing bytes print as 00: a 43-byte reply supplies the first three
  // and the text ends in 00:00:00.
  std::uint8_t mac[kMacSize] = {};
  const ByteRef present = FieldOf(payload, kMacOffset, kMacSize);
  for (std::size_t i = 0; i < present.size(); ++i) mac[i] = present[i];
  return string_printf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

}  // namespace

void to_json(nlohmann::json& json, const Identifiers& identifiers) {
  json = nlohmann::json{{"digits_18_code", identifiers.digits18Code},
                        {"serial_number", identifiers.serialNumber},
                        {"mac_address", identifiers.macAddress}};
}

CommandDefinition FetchIdentifiers::GetCommandDefinition() const { return catalogue::FetchIdentifiers; }

Bytes FetchIdentifiers::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<Identifiers> FetchIdentifiers::ParseResponse(ByteRef payload) const {
  // At the minimum of 16 bytes the digits field holds 12 bytes, and the other two are empty.
  Error::VerifyResponse(payload.size() >= 16);
  Identifiers identifiers{to_str(FieldOf(payload, kDigitsOffset, kTextField)),
                          to_str(FieldOf(payload, kSerialOffset, kTextField)), MacText(payload)};
  return {ResultCodeOf(payload), std::move(identifiers)};
}

}  // namespace ZrBidi::commands
