#pragma once
// What the simulated printer answers: a reply command for each request command of the
// print port, a reply payload for each request of the control port.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace pym::simulator {

using Bytes = std::vector<std::uint8_t>;

struct ExtraReply {
  std::uint16_t replyId = 0;
  Bytes payload;
};

struct CommandReply {
  std::uint16_t replyId = 0;
  Bytes payload;
  bool silent = false;  // the printer sends nothing for this request
  std::vector<ExtraReply> more{};  // further reply commands of the same job, in order
};

using ReplyTable = std::map<std::uint16_t, CommandReply>;

// Every request of the command set, each with a payload the decoders accept: result
// code 0 and zeros, long enough for every status record; the log and parts log carry
// a short complete log; the identifiers, firmware versions and address assignment are
// those of a supported printer in use. EEPROM blocks are answered from eeprom_store.h.
ReplyTable default_reply_table();

// The control port answers request x with x + 0x100; unlisted requests get zeros.
using ControlReplyTable = std::map<std::uint16_t, Bytes>;
ControlReplyTable default_control_replies();
Bytes default_control_payload();

inline constexpr std::size_t kDefaultPayloadSize = 1024;
inline constexpr char kSimulatedLog[] = "simulated printer log";
// The 18-digit code: the model code the firmware updater supports, then a variant.
inline constexpr char kSimulatedDigits[] = "QZR60SBJ2000042001";
inline constexpr char kSimulatedSerial[] = "SIM00000001";
inline constexpr std::uint32_t kSimulatedFirmwareVersion = 0x01000001;  // 1.00.0001, every part
inline constexpr std::uint32_t kSimulatedIpAssignment = 0;               // by hand; 1 automatic

// Writes a big-endian result word at the start of a payload (growing it to 4 bytes).
void set_result_code(Bytes& payload, std::uint32_t code);

// Answers to vary, on both ports where both carry them.
// The serial number of the identifiers (18 bytes) and of the parts log (12 bytes).
void set_serial_number(ReplyTable& replies, ControlReplyTable& control, std::string_view serial);
// The 18-digit code of the identifiers and of the parts log.
void set_model_code(ReplyTable& replies, ControlReplyTable& control, std::string_view code);
// The version word of every firmware part.
void set_firmware_version(ReplyTable& replies, std::uint32_t version);
// The version word of the parts of one component kind, as a firmware image of that kind
// sets it (1 main, 2 actuators, 3 messages, 4 fonts, 5 test print, 6 heads, 7 LCD).
void set_component_version(ReplyTable& replies, std::uint8_t kind, std::uint32_t version);
// 0 addresses set by hand, 1 assigned automatically.
void set_ip_assignment(ReplyTable& replies, std::uint32_t assignment);
// The ink left in one supply, marked present; supplies in reply order: 0 black,
// 1 yellow, 2 cyan, 3 magenta, 4 white 1-2, 5 white 3-4.
inline constexpr std::size_t kInkSupplies = 6;
void set_ink_remaining(ReplyTable& replies, ControlReplyTable& control, std::size_t supply, std::uint64_t remain);
// The printer log (in pieces of kLogPieceData bytes, the last flagged) and the parts log
// carry this many bytes of the simulated log text, repeated.
inline constexpr std::size_t kLogPieceData = 64 * 1024;
void set_log_size(ReplyTable& replies, ControlReplyTable& control, std::size_t bytes);

}  // namespace pym::simulator
