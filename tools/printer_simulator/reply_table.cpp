#include "tools/printer_simulator/reply_table.h"

#include <cstring>
#include <initializer_list>

#include "bidi/commands/command_catalogue.h"

namespace pym::simulator {
namespace {

namespace catalogue = ZrBidi::commands::catalogue;

constexpr std::uint16_t kLogRequest = 0x23;
constexpr std::uint16_t kLogPiece = 0x06;
constexpr std::uint16_t kPartsLogRequest = 0x97;
constexpr std::uint16_t kPartsLogReply = 0x61;
constexpr std::uint16_t kLoadEepromRequest = 0x1C;
constexpr std::uint16_t kLoadEepromReply = 0x07;
constexpr std::uint16_t kStoreEepromRequest = 0x17;
constexpr std::uint16_t kStoreEepromReply = 0x09;
constexpr std::uint16_t kPartsLogControlRequest = 11;
constexpr std::size_t kPartsLogHeaderSize = 36;
constexpr std::uint16_t kNetworkStatusRequest = 0x13;
constexpr std::size_t kNetworkStatusSize = 724;

void put_be32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

Bytes log_piece() {
  const std::size_t length = std::strlen(kSimulatedLog);
  Bytes payload(16 + length, 0);
  put_be32(payload, 8, static_cast<std::uint32_t>(length));
  payload[12] = 1;  // the last piece
  std::memcpy(payload.data() + 16, kSimulatedLog, length);
  return payload;
}

Bytes parts_log() {
  const std::size_t length = std::strlen(kSimulatedLog);
  Bytes payload(kPartsLogHeaderSize + length, 0);
  std::memcpy(payload.data() + 4, kSimulatedDigits, 18);
  std::memcpy(payload.data() + 24, kSimulatedSerial, std::strlen(kSimulatedSerial));
  std::memcpy(payload.data() + kPartsLogHeaderSize, kSimulatedLog, length);
  return payload;
}

// One 16-byte entry {component id, 0, version word, 8 zero bytes} per firmware part.
Bytes firmware_versions() {
  constexpr std::uint16_t kComponents[] = {0x0100, 0x0200, 0x0201, 0x0202, 0x0300, 0x0400, 0x0500, 0x0600,
                                           0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x0700, 0x0800};
  Bytes payload(4, 0);
  for (std::uint16_t component : kComponents) {
    const std::size_t at = payload.size();
    payload.resize(at + 16, 0);
    payload[at] = static_cast<std::uint8_t>(component >> 8);
    payload[at + 1] = static_cast<std::uint8_t>(component);
    put_be32(payload, at + 4, 0x01020000u | component);
  }
  return payload;
}

}  // namespace

void set_result_code(Bytes& payload, std::uint32_t code) { put_be32(payload, 0, code); }

ReplyTable default_reply_table() {
  ReplyTable table;
  for (const ZrBidi::commands::CommandDefinition& entry : {
           catalogue::UpdateFiringAdjustment, catalogue::UpdateFiringAdjustmentWithIndex, catalogue::UpdateVRating,
           catalogue::UpdateVRatingWithIndex, catalogue::UpdateVRatingAdjustment,
           catalogue::UpdatePrintHeadSeialNumber, catalogue::UpdatePrintHeadSeialNumberWithIndex,
           catalogue::UpdateWhiteColorAlignment, catalogue::UpdateWhiteSpecialAlignment,
           catalogue::UpdateSameHeadsAlignment, catalogue::ExecuteCarriageSpeedAdjustment,
           catalogue::UpdateCarriageRoundTripMisalignmentCorrection,
           catalogue::UpdateBeltPitchPrintHeadLengthCorrection, catalogue::PushButton,
           catalogue::UpdateCirculationSchedule, catalogue::FetchCirculationSchedule,
           catalogue::UpdateHumidifySchedule, catalogue::FetchHumidifySchedule, catalogue::UpdateHumidifyExtension,
           catalogue::FetchHumidifyExtension, catalogue::UpdateIpAddressConfiguration,
           catalogue::FetchIpAddressConfiguration, catalogue::UpdateIpv4Address, catalogue::UpdateHostName,
           catalogue::FetchHostName, catalogue::FetchIdentifiers, catalogue::FetchFirmwareVersion,
           catalogue::ExecuteMaintenanceMode, catalogue::StartPrint, catalogue::FetchRealtimeStatus,
           catalogue::FetchRealtimeStatusEx, catalogue::FetchRealtimeStatusPym6, catalogue::FetchRealtimeStatusPym6Sp,
           catalogue::FetchLiveStatus, catalogue::FetchLiveStatusPym6, catalogue::FetchLiveStatusPym6Sp,
           catalogue::FetchInkCartridgeStatus, catalogue::UpdatePolyesterPrintingExpirationTime,
           catalogue::FetchPolyesterPrintingExpirationTime, catalogue::AdjustPlatenHeight,
           catalogue::DrivePlatenUnit, catalogue::UpdateLocalTime, catalogue::FetchLocalTime,
           catalogue::ListEepromBlocks}) {
    table[entry.requestId] = CommandReply{entry.responseId, Bytes(kDefaultPayloadSize, 0)};
  }
  table[catalogue::FetchFirmwareVersion.requestId].payload = firmware_versions();
  table[catalogue::FetchHumidifyExtension.requestId].payload[4] = 1;  // extensions run from 1 to 3
  // Firmware images are answered by the maintenance-mode reply alone.
  table[catalogue::UpdateFirmwarePymCommand.requestId] = CommandReply{0, {}, true};
  table[kLogRequest] = CommandReply{kLogPiece, log_piece()};
  table[kPartsLogRequest] = CommandReply{kPartsLogReply, parts_log()};
  // An empty block: length 0 and a word sum of 0.
  table[kLoadEepromRequest] = CommandReply{kLoadEepromReply, Bytes(kDefaultPayloadSize, 0)};
  table[kStoreEepromRequest] = CommandReply{kStoreEepromReply, Bytes(16, 0)};
  return table;
}

Bytes default_control_payload() { return Bytes(kDefaultPayloadSize, 0); }

ControlReplyTable default_control_replies() {
  ControlReplyTable table;
  table[kPartsLogControlRequest] = parts_log();
  // The configuration requests answer with a bare result word (7 is the realtime status
  // and keeps the generic reply); the status request with its 724-byte block.
  for (const std::uint16_t request : {1, 2, 3, 4, 5, 6, 8}) table[request] = Bytes(4, 0);
  table[kNetworkStatusRequest] = Bytes(kNetworkStatusSize, 0);
  return table;
}

}  // namespace pym::simulator
