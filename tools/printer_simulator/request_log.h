#pragma once
// The request log of a simulator run by hand: one line per request job of the print port
// (its job id, then each command's id and payload in hex) and per control-port frame,
// so that what a tool sent can be checked against what the printer expects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bidi/pym4_job.h"
#include "tools/printer_simulator/reply_table.h"

namespace pym::simulator {

// Payload bytes written out in full; the rest of a longer one (a firmware image) is
// counted instead.
inline constexpr std::size_t kLoggedPayloadBytes = 256;

// "job 0x00000007: 0x0075 00000000; 0x001c 0000801100000000"
std::string request_log_line(const ZrBidi::Pym4Job& job);
// "control 0x0007: 00000000"
std::string control_log_line(std::uint16_t identifier, const Bytes& payload);

}  // namespace pym::simulator
