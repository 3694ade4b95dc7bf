/*
 * Builds and parses the commands for the address mode, the IPv4 address set and the host name.
 * Each update turns its stored value into a payload when CreateRequestPayload is called and reads
 * its reply with ParseShortUpdateResponse. The fetches send eight zero bytes and take their value
 * from offset 4, after the result code.
 */
#include "bidi/commands/network_settings.h"

#include <cstring>
#include <iterator>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

// Modes run from 0 up to, but not including, this number; the update and the fetch both check
// against it.
constexpr std::uint32_t kAddressModes = 2;

}  // namespace

UpdateIpAddressConfiguration::UpdateIpAddressConfiguration(zrbidi_ip_address_configuration_t mode) : mode_(mode) {}

CommandDefinition UpdateIpAddressConfiguration::GetCommandDefinition() const {
  return catalogue::UpdateIpAddressConfiguration;
}

Bytes UpdateIpAddressConfiguration::CreateRequestPayload() const {
  // The constructor accepts any mode, so a bad one only shows up here, before a payload exists.
  Error::VerifyArgument(mode_ < kAddressModes);
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, mode_);
  payload.resize(8, 0);
  return payload;
}

std::uint32_t UpdateIpAddressConfiguration::ParseResponse(ByteRef payload) const {
  return ParseShortUpdateResponse(payload);
}

CommandDefinition FetchIpAddressConfiguration::GetCommandDefinition() const {
  return catalogue::FetchIpAddressConfiguration;
}

Bytes FetchIpAddressConfiguration::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<zrbidi_ip_address_configuration_t> FetchIpAddressConfiguration::ParseResponse(ByteRef payload) const {
  // A word the reply lacks reads 0, so even a short reply names a mode.
  const std::uint32_t mode = payload.size() >= 8 ? pym::load_be_padded<std::uint32_t>(payload, 4) : 0;
  // Applies whatever the result code is. A bare four-byte reply passes as mode 0, so its result
  // code still reaches the caller.
  Error::VerifyResponse(mode < kAddressModes);
  return {ResultCodeOf(payload), mode};
}

UpdateIpv4Address::UpdateIpv4Address(zrbidi_ipv4_address_set_tag addresses) : addresses_(addresses) {}

CommandDefinition UpdateIpv4Address::GetCommandDefinition() const { return catalogue::UpdateIpv4Address; }

Bytes UpdateIpv4Address::CreateRequestPayload() const {
  // The struct goes out exactly as it lies in memory, without byte-order conversion. Its field
  // order, size and padding are thus part of the request, and changing the struct changes what is
  // sent.
  Bytes payload(sizeof addresses_);
  std::memcpy(payload.data(), &addresses_, sizeof addresses_);
  return payload;
}

std::uint32_t UpdateIpv4Address::ParseResponse(ByteRef payload) const { return ParseShortUpdateResponse(payload); }

UpdateHostName::UpdateHostName(const std::string_view& name) : name_(name) {}

CommandDefinition UpdateHostName::GetCommandDefinition() const { return catalogue::UpdateHostName; }

Bytes UpdateHostName::CreateRequestPayload() const {
  // A longer name is cut to the field without an error. A name that fills the field is sent with
  // no zero byte after it; a shorter one is padded with zeros below.
  const std::string_view field = name_.substr(0, kHostNameField);
  Bytes payload(field.begin(), field.end());
  payload.resize(kHostNameField, 0);
  return payload;
}

std::uint32_t UpdateHostName::ParseResponse(ByteRef payload) const { return ParseShortUpdateResponse(payload); }

CommandDefinition FetchHostName::GetCommandDefinition() const { return catalogue::FetchHostName; }

Bytes FetchHostName::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<std::string> FetchHostName::ParseResponse(ByteRef payload) const {
  Error::VerifyResponse(payload.size() >= 4 + kHostNameField);
  const unsigned char* field = payload.data() + 4;
  // The iterator pair copies the whole field and does not stop at a zero byte, so the string is
  // always kHostNameField long and includes any padding.
  return {ResultCodeOf(payload), std::string(field, field + kHostNameField)};
}

}  // namespace ZrBidi::commands
