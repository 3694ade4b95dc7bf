#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

struct Identifiers {
  std::string digits18Code;
  std::string serialNumber;
  std::string macAddress;  // "00:11:22:33:44:aa"
};

// {"digits_18_code", "mac_address", "serial_number"}
void to_json(nlohmann::json& json, const Identifiers& identifiers);

// The printer's 18-digit code, serial number and MAC address.
class FetchIdentifiers {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  // Needs 16 bytes; fields reaching past a shorter reply read as zero bytes.
  CommandResult<Identifiers> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
