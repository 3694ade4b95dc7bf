#pragma once
// The most the library holds of one reply read from a printer, per kind. An announced
// length above it is refused with IncorrectResponse before anything is buffered, so a
// broken or hostile peer cannot make the client grow without bound. Replies handed on
// in pieces (the parts log) are not held and have no limit.
#include <cstdint>

namespace ZrBidi {

// A collected reply: a network envelope, or all the commands of one reply job (status
// records, settings, EEPROM blocks are a few kB at most).
inline constexpr std::uint32_t kMaxCollectedReply = 4u << 20;
// One command of the printer log, which reaches the caller command by command.
inline constexpr std::uint32_t kMaxLogPiece = 1u << 20;

}  // namespace ZrBidi
