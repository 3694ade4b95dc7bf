/*
 * Builds the default answers of both ports and edits them in place. The default tables start from
 * zeroed payloads, which are then replaced or patched with the records a reader needs; the setters
 * later overwrite single fields at fixed offsets. Multi-byte numbers are written big-endian, and
 * the first four bytes of a payload are left for the result word. Values carried by both ports go
 * through shared helpers so that the copies agree. The tables belong to the caller, and nothing
 * here locks them.
 */
#include "tools/printer_simulator/reply_table.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "bidi/commands/command_catalogue.h"
#include "platform/byte_order.h"

namespace pym::simulator {
namespace {

namespace catalogue = ZrBidi::commands::catalogue;

constexpr std::uint16_t kLogRequest = 0x23;
constexpr std::uint16_t kLogPiece = 0x06;
constexpr std::uint16_t kPartsLogRequest = 0x97;
constexpr std::uint16_t kPartsLogReply = 0x61;
constexpr std::uint16_t kPartsLogPym6Reply = 0x70;  // the same request, answered so by six-colour models
constexpr std::uint16_t kStoreEepromRequest = 0x17;
constexpr std::uint16_t kStoreEepromReply = 0x09;
constexpr std::uint16_t kPartsLogControlRequest = 11;
constexpr std::uint16_t kRealtimeStatusControlRequest = 7;
constexpr std::size_t kRealtimeStatusSize = 428;
constexpr std::uint16_t kInkCartridgeControlRequest = 9;
// The parts-log header holds the digits in bytes 4 to 21 and the serial in bytes 24 to 35, so the
// log text starts at 24 + 12 = 36.
constexpr std::size_t kPartsLogHeaderSize = 36;
constexpr std::size_t kPartsLogSerialOffset = 24;
constexpr std::size_t kPartsLogSerialSize = 12;
constexpr std::size_t kDigitsOffset = 4;  // identifiers and parts log
constexpr std::size_t kDigitsSize = 18;
// In the identifiers the serial follows the digits without a gap: 4 + 18 = 22.
constexpr std::size_t kIdentifierSerialOffset = 22;
constexpr std::size_t kIdentifierSerialSize = 18;
constexpr std::size_t kInkRecordsOffset = 4;
// Six records from offset 4 end at 4 + 6 * 20 = 124, well inside the default payload of 1024
// bytes.
constexpr std::size_t kInkRecordSize = 20;
constexpr std::uint16_t kNetworkStatusRequest = 0x13;
constexpr std::size_t kNetworkStatusSize = 724;

using pym::put_be32;

// The simulated log text, repeated to `bytes`.
std::string log_text(std::size_t bytes) {
  // The view leaves out the terminating null, so the unit is 21 bytes; 50 bytes of text are 21 +
  // 21 + 8.
  const std::string_view unit = kSimulatedLog;
  std::string text;
  text.reserve(bytes);
  while (text.size() < bytes) text.append(unit.substr(0, std::min(unit.size(), bytes - text.size())));
  return text;
}

// A 16-byte header comes before the data: result word 0, piece number at 4, data size at 8, last
// flag at 12, and three zero bytes.
Bytes log_piece(std::uint32_t number, std::string_view data, bool last) {
  Bytes payload(16 + data.size(), 0);
  put_be32(payload, 4, number);
  put_be32(payload, 8, static_cast<std::uint32_t>(data.size()));
  payload[12] = last ? 1 : 0;
  std::memcpy(payload.data() + 16, data.data(), data.size());
  return payload;
}

// The whole short log as piece 0, flagged last, so a reader expects no further piece.
Bytes log_piece() { return log_piece(0, kSimulatedLog, true); }

// Writes a fixed-width field: longer text is cut, shorter text is padded with zeros, and a payload
// that is too short grows first. Text that fills the field has no terminator: the 18 digits take
// all 18 bytes, while the 11-character serial leaves one zero in its 12.
void put_text(Bytes& payload, std::size_t offset, std::size_t size, std::string_view text) {
  if (payload.size() < offset + size) payload.resize(offset + size, 0);
  // Clears the field first, or a shorter text would leave the tail of the previous one behind.
  std::fill_n(payload.begin() + static_cast<std::ptrdiff_t>(offset), size, 0);
  std::memcpy(payload.data() + offset, text.data(), std::min(size, text.size()));
}

Bytes parts_log(std::string_view data = kSimulatedLog) {
  Bytes payload(kPartsLogHeaderSize + data.size(), 0);
  put_text(payload, kDigitsOffset, kDigitsSize, kSimulatedDigits);
  put_text(payload, kPartsLogSerialOffset, kPartsLogSerialSize, kSimulatedSerial);
  std::memcpy(payload.data() + kPartsLogHeaderSize, data.data(), data.size());
  return payload;
}

// Both parts-log replies of the print port: each reader takes the one of its id.
CommandReply parts_log_reply(Bytes payload) {
  // Copies the payload here because the next line moves it into the second reply; the order
  // matters.
  CommandReply reply{kPartsLogReply, payload};
  reply.more.push_back({kPartsLogPym6Reply, std::move(payload)});
  return reply;
}

// Every payload of the print port's parts-log reply and the control port's.
template <typename Edit>
void edit_parts_logs(ReplyTable& replies, ControlReplyTable& control, Edit&& edit) {
  // The edit runs once per payload, three times with the default tables. operator[] adds an absent
  // entry with an empty payload, so an edit must cope with one.
  CommandReply& reply = replies[kPartsLogRequest];
  edit(reply.payload);
  for (ExtraReply& more : reply.more) edit(more.payload);
  edit(control[kPartsLogControlRequest]);
}

// One 16-byte entry {component id, 0, version word, 8 zero bytes} per firmware part.
Bytes firmware_versions() {
  // The high byte is the component kind that set_component_version matches. Fifteen entries after
  // the result word make 4 + 15 * 16 = 244 bytes.
  constexpr std::uint16_t kComponents[] = {0x0100, 0x0200, 0x0201, 0x0202, 0x0300, 0x0400, 0x0500, 0x0600,
                                           0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x0700, 0x0800};
  Bytes payload(4, 0);
  for (std::uint16_t component : kComponents) {
    const std::size_t at = payload.size();
    payload.resize(at + 16, 0);
    // The component id goes out high byte first: 0x0602 becomes 06 02.
    payload[at] = static_cast<std::uint8_t>(component >> 8);
    payload[at + 1] = static_cast<std::uint8_t>(component);
    put_be32(payload, at + 4, kSimulatedFirmwareVersion);
  }
  return payload;
}

// Calls the edit with the offset of each complete 16-byte entry, starting after the result word;
// an incomplete tail is passed over.
template <typename Edit>
void edit_firmware_versions(ReplyTable& replies, Edit&& edit) {
  Bytes& payload = replies[catalogue::FetchFirmwareVersion.requestId].payload;
  for (std::size_t at = 4; at + 16 <= payload.size(); at += 16) edit(payload, at);
}

// Six circulations a day, four hours apart (across midnight too), the 08:00 one long.
Bytes circulation_schedule() {
  constexpr std::uint8_t kNormal = 1, kLong = 2;
  Bytes payload(8, 0);
  // The entry count, which must match the loop below: hours 0, 4, 8, 12, 16 and 20 make six. Each
  // entry is {kind, 0, hour, 0}, so the 08:00 one is 02 00 08 00 at offset 16.
  payload[4] = 6;
  for (std::uint8_t hour = 0; hour < 24; hour += 4)
    payload.insert(payload.end(), {hour == 8 ? kLong : kNormal, 0, hour, 0});
  return payload;
}

// Monday to Friday (days 1 to 5) from 09:00 to 17:00; no times on Sunday and Saturday.
Bytes humidify_schedule() {
  constexpr std::uint8_t kUnset = 0xFF;
  Bytes payload(8, 0);
  for (std::uint8_t day = 0; day < 7; ++day) {
    const bool weekday = day >= 1 && day <= 5;
    // Seven 8-byte entries make 8 + 56 = 64 bytes; Monday is 01 01 09 00 11 00 00 00. The
    // std::uint8_t braces keep the conditionals from becoming int, which would not narrow inside
    // the list.
    payload.insert(payload.end(), {1, day, weekday ? std::uint8_t{9} : kUnset, weekday ? std::uint8_t{0} : kUnset,
                                   weekday ? std::uint8_t{17} : kUnset, weekday ? std::uint8_t{0} : kUnset, 0, 0});
  }
  return payload;
}

}  // namespace

void set_result_code(Bytes& payload, std::uint32_t code) { put_be32(payload, 0, code); }

// The two fields differ in width: a 15-character serial is whole in the identifiers but loses its
// last three characters in the parts logs.
void set_serial_number(ReplyTable& replies, ControlReplyTable& control, std::string_view serial) {
  put_text(replies[catalogue::FetchIdentifiers.requestId].payload, kIdentifierSerialOffset, kIdentifierSerialSize,
           serial);
  edit_parts_logs(replies, control,
                  [&](Bytes& payload) { put_text(payload, kPartsLogSerialOffset, kPartsLogSerialSize, serial); });
}

// Offset and width are the same in both layouts, so the identifiers and the parts logs show the
// same code.
void set_model_code(ReplyTable& replies, ControlReplyTable& control, std::string_view code) {
  put_text(replies[catalogue::FetchIdentifiers.requestId].payload, kDigitsOffset, kDigitsSize, code);
  edit_parts_logs(replies, control, [&](Bytes& payload) { put_text(payload, kDigitsOffset, kDigitsSize, code); });
}

void set_firmware_version(ReplyTable& replies, std::uint32_t version) {
  edit_firmware_versions(replies, [&](Bytes& payload, std::size_t at) { put_be32(payload, at + 4, version); });
}

void set_component_version(ReplyTable& replies, std::uint8_t kind, std::uint32_t version) {
  edit_firmware_versions(replies, [&](Bytes& payload, std::size_t at) {
    // Compares the high byte of the component id only: kind 6 changes the six entries 0x0600 to
    // 0x0605. A kind with no entry changes nothing.
    if (payload[at] == kind) put_be32(payload, at + 4, version);
  });
}

void set_ip_assignment(ReplyTable& replies, std::uint32_t assignment) {
  put_be32(replies[catalogue::FetchIpAddressConfiguration.requestId].payload, 4, assignment);
}

void set_ink_remaining(ReplyTable& replies, ControlReplyTable& control, std::size_t supply, std::uint64_t remain) {
  // A supply out of range is ignored; a larger index would write past the six records.
  if (supply >= kInkSupplies) return;
  const std::size_t at = kInkRecordsOffset + supply * kInkRecordSize;
  // The default control table has no entry for this request, so the first call adds a zeroed one.
  // try_emplace leaves an existing entry alone, which keeps the supplies set by earlier calls.
  for (Bytes* payload : {&replies[catalogue::FetchInkCartridgeStatus.requestId].payload,
                         &control.try_emplace(kInkCartridgeControlRequest, default_control_payload()).first->second}) {
    put_be32(*payload, at, 1);  // present
    // The 64-bit amount is two words, high one first: 0x100000002 is written as 1, then 2.
    put_be32(*payload, at + 12, static_cast<std::uint32_t>(remain >> 32));
    put_be32(*payload, at + 16, static_cast<std::uint32_t>(remain));
  }
}

void set_log_size(ReplyTable& replies, ControlReplyTable& control, std::size_t bytes) {
  const std::string text = log_text(bytes);
  const std::string_view all = text;
  CommandReply log{kLogPiece, {}};
  std::uint32_t number = 0;
  for (std::size_t at = 0;; at += kLogPieceData, ++number) {
    // The >= avoids an empty piece after an exact multiple: 131072 bytes give two full pieces,
    // 65537 give one full piece and one of a single byte. With 0 bytes the loop still makes one
    // empty piece flagged last, so the log is complete.
    const bool last = at + kLogPieceData >= all.size();
    Bytes piece = log_piece(number, all.substr(at, kLogPieceData), last);
    // Piece 0 is the reply's own payload and the others follow in more, in number order.
    if (number == 0)
      log.payload = std::move(piece);
    else
      log.more.push_back({kLogPiece, std::move(piece)});
    if (last) break;
  }
  // Replaces the whole reply, so pieces of an earlier, longer log do not linger.
  replies[kLogRequest] = std::move(log);
  edit_parts_logs(replies, control, [&](Bytes& payload) {
    // Cuts back to the header, which drops the old text but keeps a serial or code set before.
    payload.resize(kPartsLogHeaderSize);
    payload.insert(payload.end(), all.begin(), all.end());
  });
}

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
    // Gives each listed command its own reply id and a zeroed payload. The special payloads below
    // must come after this loop, which would otherwise overwrite them.
    table[entry.requestId] = CommandReply{entry.responseId, Bytes(kDefaultPayloadSize, 0)};
  }
  table[catalogue::FetchFirmwareVersion.requestId].payload = firmware_versions();
  table[catalogue::FetchHumidifyExtension.requestId].payload[4] = 1;  // extensions run from 1 to 3
  table[catalogue::FetchCirculationSchedule.requestId].payload = circulation_schedule();
  table[catalogue::FetchHumidifySchedule.requestId].payload = humidify_schedule();
  // Firmware images are answered by the maintenance-mode reply alone.
  table[catalogue::UpdateFirmwarePymCommand.requestId] = CommandReply{0, {}, true};
  table[kLogRequest] = CommandReply{kLogPiece, log_piece()};
  table[kPartsLogRequest] = parts_log_reply(parts_log());
  table[kStoreEepromRequest] = CommandReply{kStoreEepromReply, Bytes(16, 0)};
  // Patches the zeroed payload in place, so the identifiers keep their full 1024 bytes.
  put_text(table[catalogue::FetchIdentifiers.requestId].payload, kDigitsOffset, kDigitsSize, kSimulatedDigits);
  put_text(table[catalogue::FetchIdentifiers.requestId].payload, kIdentifierSerialOffset, kIdentifierSerialSize,
           kSimulatedSerial);
  set_ip_assignment(table, kSimulatedIpAssignment);
  return table;
}

Bytes default_control_payload() { return Bytes(kDefaultPayloadSize, 0); }

ControlReplyTable default_control_replies() {
  ControlReplyTable table;
  // The same layout as on the print port, but without a reply id, as this table holds payloads
  // only.
  table[kPartsLogControlRequest] = parts_log();
  // The configuration requests answer with a bare result word, 7 with the 428 bytes of
  // the realtime status; the status request with its 724-byte block.
  for (const std::uint16_t request : {1, 2, 3, 4, 5, 6, 8}) table[request] = Bytes(4, 0);
  table[kRealtimeStatusControlRequest] = Bytes(kRealtimeStatusSize, 0);
  table[kNetworkStatusRequest] = Bytes(kNetworkStatusSize, 0);
  return table;
}

}  // namespace pym::simulator
