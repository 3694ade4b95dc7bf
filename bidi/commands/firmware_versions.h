#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Version words ("%02x.%02x.%04x" of top byte, next byte, low half) of the firmware
// components; a component the printer does not report stays 0.
struct FetchFirmwareVersionPayload {
  std::uint32_t mainPcbFirmware = 0;               // 0x0100
  std::uint32_t maintenancePcbFirmwareColor = 0;   // 0x0200
  std::uint32_t maintenancePcbFirmwareWhite = 0;   // 0x0201
  std::uint32_t messageData = 0;                   // 0x0300
  std::uint32_t fontData = 0;                      // 0x0400
  std::uint32_t testPrintData = 0;                 // 0x0500
  std::uint32_t headFirmwareColor = 0;             // 0x0600
  std::uint32_t headFirmwareWhite = 0;             // 0x0601
  std::uint32_t lcdFirmware = 0;                   // 0x0700
  std::uint32_t bottleFirmware = 0;                // 0x0800, in the JSON only when not 0
};

struct FetchFirmwareVersionForPym6Payload {
  std::uint32_t mainPcbFirmware = 0;        // 0x0100
  std::uint32_t actuatorPcbFirmware1 = 0;   // 0x0200
  std::uint32_t actuatorPcbFirmware2 = 0;   // 0x0201
  std::uint32_t actuatorPcbFirmware3 = 0;   // 0x0202
  std::uint32_t messageData = 0;            // 0x0300
  std::uint32_t fontData = 0;               // 0x0400
  std::uint32_t testPrintData = 0;          // 0x0500
  std::uint32_t headFirmwareColorA = 0;     // 0x0600
  std::uint32_t headFirmwareColorB = 0;     // 0x0601
  std::uint32_t headFirmwareWhiteA = 0;     // 0x0602
  std::uint32_t headFirmwareWhiteB = 0;     // 0x0603
  std::uint32_t headFirmwareSpecialA = 0;   // 0x0604 \ both in the JSON when
  std::uint32_t headFirmwareSpecialB = 0;   // 0x0605 / either is not 0
  std::uint32_t lcdFirmware = 0;            // 0x0700
};

void to_json(nlohmann::json& json, const FetchFirmwareVersionPayload& versions);
void to_json(nlohmann::json& json, const FetchFirmwareVersionForPym6Payload& versions);

// The two send the same request and read the reply into different component sets.
class FetchFirmwareVersion {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  // The reply is 4 bytes plus 16 per component, else IncorrectResponse.
  CommandResult<FetchFirmwareVersionPayload> ParseResponse(ByteRef payload) const;
};

class FetchFirmwareVersionForPym6 {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<FetchFirmwareVersionForPym6Payload> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
