#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// The host name travels in a 32-byte field.
inline constexpr std::size_t kHostNameField = 32;

// How the printer obtains its address: mode 0 or 1.
class UpdateIpAddressConfiguration {
 public:
  explicit UpdateIpAddressConfiguration(zrbidi_ip_address_configuration_t mode);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses mode 2 and above
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_ip_address_configuration_t mode_;
};

class FetchIpAddressConfiguration {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<zrbidi_ip_address_configuration_t> ParseResponse(ByteRef payload) const;
};

// Sends the record's 12 bytes as they lie in memory, unchecked.
class UpdateIpv4Address {
 public:
  explicit UpdateIpv4Address(zrbidi_ipv4_address_set_tag addresses);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_ipv4_address_set_tag addresses_;
};

// Keeps a view of the caller's name; a name longer than the field is cut to it.
class UpdateHostName {
 public:
  explicit UpdateHostName(const std::string_view& name);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  std::string_view name_;
};

// The host name is the whole 32-byte field, zero bytes included.
class FetchHostName {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<std::string> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
