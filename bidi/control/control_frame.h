#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>

#include "bidi/payload_chunks.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::control {

// Payload pieces of at most 1024 bytes, then (identifier, nullptr, 0).
using ResponsePieceCallback = PieceCallback;

struct Request {
  std::uint16_t identifier = 0;
  Bytes payload;

  // "@@", identifier, payload length, payload; all big-endian.
  Bytes Serialize() const;
};

struct Response {
  std::uint16_t identifier = 0;
  Bytes payload;

  // A payload cut short by the buffer reads as zeros.
  static Response Parse(ByteRef bytes);
  // The whole payload must arrive.
  static Response Parse(std::istream& in);
  static void Parse(std::istream& in, const ResponsePieceCallback& onPiece);
};

inline constexpr std::size_t kFrameHeaderSize = 8;
// The printer answers request x with x + 0x100.
inline constexpr std::uint16_t kResponseIdOffset = 0x100;
// A buffered reply is zero-filled up to its announced length, so that length is capped;
// status replies are under 1 KiB, and the parts log, which can be long, goes piecewise.
inline constexpr std::uint32_t kMaxBufferedPayload = 16u << 20;

}  // namespace ZrBidi::control
