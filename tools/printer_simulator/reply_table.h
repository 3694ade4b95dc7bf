#pragma once
// What the simulated printer answers: a reply command for each request command of the
// print port, a reply payload for each request of the control port.
#include <cstdint>
#include <map>
#include <vector>

namespace pym::simulator {

using Bytes = std::vector<std::uint8_t>;

struct CommandReply {
  std::uint16_t replyId = 0;
  Bytes payload;
  bool silent = false;  // the printer sends nothing for this request
  std::vector<Bytes> more{};  // further reply commands of the same id (a log in pieces)
};

using ReplyTable = std::map<std::uint16_t, CommandReply>;

// Every request of the command set, each with a payload the decoders accept: result
// code 0 and zeros, long enough for every status record; the log and parts log carry
// a short complete log.
ReplyTable default_reply_table();

// The control port answers request x with x + 0x100; unlisted requests get zeros.
using ControlReplyTable = std::map<std::uint16_t, Bytes>;
ControlReplyTable default_control_replies();
Bytes default_control_payload();

inline constexpr std::size_t kDefaultPayloadSize = 1024;
inline constexpr char kSimulatedLog[] = "simulated printer log";
inline constexpr char kSimulatedDigits[] = "123456789012345678";
inline constexpr char kSimulatedSerial[] = "SIM00000001";

// Writes a big-endian result word at the start of a payload (growing it to 4 bytes).
void set_result_code(Bytes& payload, std::uint32_t code);

}  // namespace pym::simulator
