/*
 * Asks for the firmware versions and sorts the reply's entries into one of two payload structs.
 * Both commands send the request from VersionRequest and parse through ParseVersions, which walks
 * the entries with ReadVersionEntries and lets the MemberOf overload for the payload type pick the
 * field for each component id. The to_json functions then turn the stored version words into text
 * and leave some optional components out when they are 0. A new component needs a field, a case in
 * MemberOf and a line in to_json.
 */
#include "bidi/commands/firmware_versions.h"

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/commands/version_text.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

// Within an entry the component id takes bytes 0 and 1 and the version word bytes 4 to 7; the
// other ten bytes are not read.
constexpr std::size_t kEntrySize = 16;
// The first request byte selects the version report.
constexpr std::uint8_t kVersionReport = 5;

// Calls visit(componentId, versionWord) for each entry of a well-formed reply.
template <typename Visit>
std::uint32_t ReadVersionEntries(ByteRef payload, Visit visit) {
  // The size test comes first because the subtraction is unsigned and would wrap for a reply under
  // four bytes. A reply of exactly four bytes passes with no entries, so a bare result code still
  // gets through.
  Error::VerifyResponse(payload.size() >= 4 && (payload.size() - 4) % kEntrySize == 0);
  // A 36-byte reply holds two entries, at offsets 4 and 20.
  for (std::size_t at = 4; at < payload.size(); at += kEntrySize)
    visit(pym::load_be_padded<std::uint16_t>(payload, at), pym::load_be_padded<std::uint32_t>(payload, at + 4));
  return ResultCodeOf(payload);
}

// Maps a component id to the field that stores its version, or to null for an id this struct has
// no field for. The pointer refers into versions and lives no longer than that object.
std::uint32_t* MemberOf(FetchFirmwareVersionPayload& versions, std::uint16_t id) {
  switch (id) {
    case 0x0100: return &versions.mainPcbFirmware;
    case 0x0200: return &versions.maintenancePcbFirmwareColor;
    case 0x0201: return &versions.maintenancePcbFirmwareWhite;
    case 0x0300: return &versions.messageData;
    case 0x0400: return &versions.fontData;
    case 0x0500: return &versions.testPrintData;
    case 0x0600: return &versions.headFirmwareColor;
    case 0x0601: return &versions.headFirmwareWhite;
    case 0x0700: return &versions.lcdFirmware;
    case 0x0800: return &versions.bottleFirmware;
    default: return nullptr;
  }
}

// The same id can name another component here: 0x0201 is the second actuator board, but the white
// maintenance board in the other overload. The two tables must therefore stay separate.
std::uint32_t* MemberOf(FetchFirmwareVersionForPym6Payload& versions, std::uint16_t id) {
  switch (id) {
    case 0x0100: return &versions.mainPcbFirmware;
    case 0x0200: return &versions.actuatorPcbFirmware1;
    case 0x0201: return &versions.actuatorPcbFirmware2;
    case 0x0202: return &versions.actuatorPcbFirmware3;
    case 0x0300: return &versions.messageData;
    case 0x0400: return &versions.fontData;
    case 0x0500: return &versions.testPrintData;
    case 0x0600: return &versions.headFirmwareColorA;
    case 0x0601: return &versions.headFirmwareColorB;
    case 0x0602: return &versions.headFirmwareWhiteA;
    case 0x0603: return &versions.headFirmwareWhiteB;
    case 0x0604: return &versions.headFirmwareSpecialA;
    case 0x0605: return &versions.headFirmwareSpecialB;
    case 0x0700: return &versions.lcdFirmware;
    default: return nullptr;
  }
}

// Payload selects the MemberOf overload at compile time, so a further payload type needs its own
// overload declared above. The entries are stored whatever the result code is; callers have to
// look at resultCode before they rely on the versions.
template <typename Payload>
CommandResult<Payload> ParseVersions(ByteRef payload) {
  CommandResult<Payload> result;
  result.resultCode = ReadVersionEntries(payload, [&](std::uint16_t id, std::uint32_t version) {
    // Entries with an unknown id are skipped rather than rejected, and when an id is repeated the
    // last entry wins.
    if (std::uint32_t* member = MemberOf(result.payload, id)) *member = version;
  });
  return result;
}

// Eight bytes, with the report selector first and zeros after it.
Bytes VersionRequest() {
  Bytes payload(8, 0);
  payload[0] = kVersionReport;
  return payload;
}

}  // namespace

void to_json(nlohmann::json& json, const FetchFirmwareVersionPayload& versions) {
  json = nlohmann::json{
      {"main_pcb_firmware", string_of_version(versions.mainPcbFirmware)},
      {"maintenance_pcb_firmware_color", string_of_version(versions.maintenancePcbFirmwareColor)},
      {"maintenance_pcb_firmware_white", string_of_version(versions.maintenancePcbFirmwareWhite)},
      {"message_data", string_of_version(versions.messageData)},
      {"font_data", string_of_version(versions.fontData)},
      {"test_print_data", string_of_version(versions.testPrintData)},
      {"head_firmware_color", string_of_version(versions.headFirmwareColor)},
      {"head_firmware_white", string_of_version(versions.headFirmwareWhite)},
      {"lcd_firmware", string_of_version(versions.lcdFirmware)},
  };
  // A component that was not reported and one reported with version word 0 look the same here;
  // both leave the key out.
  if (versions.bottleFirmware != 0) json["bottle_firmware"] = string_of_version(versions.bottleFirmware);
}

void to_json(nlohmann::json& json, const FetchFirmwareVersionForPym6Payload& versions) {
  json = nlohmann::json{
      {"main_pcb_firmware", string_of_version(versions.mainPcbFirmware)},
      {"actuator_pcb_firmware_1", string_of_version(versions.actuatorPcbFirmware1)},
      {"actuator_pcb_firmware_2", string_of_version(versions.actuatorPcbFirmware2)},
      {"actuator_pcb_firmware_3", string_of_version(versions.actuatorPcbFirmware3)},
      {"message_data", string_of_version(versions.messageData)},
      {"font_data", string_of_version(versions.fontData)},
      {"test_print_data", string_of_version(versions.testPrintData)},
      {"head_firmware_color_a", string_of_version(versions.headFirmwareColorA)},
      {"head_firmware_color_b", string_of_version(versions.headFirmwareColorB)},
      {"head_firmware_white_a", string_of_version(versions.headFirmwareWhiteA)},
      {"head_firmware_white_b", string_of_version(versions.headFirmwareWhiteB)},
      {"lcd_firmware", string_of_version(versions.lcdFirmware)},
  };
  // The two special heads appear as a pair: if only A was reported, B is still written, from its
  // word 0. The keys above are written even when their word is 0.
  if (versions.headFirmwareSpecialA != 0 || versions.headFirmwareSpecialB != 0) {
    json["head_firmware_special_a"] = string_of_version(versions.headFirmwareSpecialA);
    json["head_firmware_special_b"] = string_of_version(versions.headFirmwareSpecialB);
  }
}

CommandDefinition FetchFirmwareVersion::GetCommandDefinition() const { return catalogue::FetchFirmwareVersion; }

Bytes FetchFirmwareVersion::CreateRequestPayload() const { return VersionRequest(); }

CommandResult<FetchFirmwareVersionPayload> FetchFirmwareVersion::ParseResponse(ByteRef payload) const {
  return ParseVersions<FetchFirmwareVersionPayload>(payload);
}

CommandDefinition FetchFirmwareVersionForPym6::GetCommandDefinition() const {
  return catalogue::FetchFirmwareVersionForPym6;
}

Bytes FetchFirmwareVersionForPym6::CreateRequestPayload() const { return VersionRequest(); }

CommandResult<FetchFirmwareVersionForPym6Payload> FetchFirmwareVersionForPym6::ParseResponse(ByteRef payload) const {
  return ParseVersions<FetchFirmwareVersionForPym6Payload>(payload);
}

}  // namespace ZrBidi::commands
