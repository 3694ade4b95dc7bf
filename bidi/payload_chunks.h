#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "bidi/byte_source.h"

namespace ZrBidi {

// Payload pieces of at most 1024 bytes, then (id, nullptr, 0) once per payload.
using PieceCallback = std::function<void(std::uint32_t commandId, const std::uint8_t* data, std::size_t length)>;

inline constexpr std::size_t kPayloadPieceSize = 1024;

// Whole pieces, then the rest (also when empty), then the end marker. Every piece must
// arrive in full. Only one piece is held at a time, so a reply of any length is fine;
// without a callback the payload is read and dropped.
template <typename Source>
void DeliverPayloadPieces(Source& in, std::uint32_t id, std::uint32_t length, const PieceCallback* onPiece) {
  std::array<std::uint8_t, kPayloadPieceSize> piece;
  const auto deliver = [&](std::size_t size) {
    if (in.Read(piece.data(), size) < size) ThrowIncorrectResponse();
    if (onPiece) (*onPiece)(id, piece.data(), size);
  };
  for (std::uint32_t i = 0; i < length / kPayloadPieceSize; ++i) deliver(kPayloadPieceSize);
  deliver(length % kPayloadPieceSize);
  if (onPiece) (*onPiece)(id, nullptr, 0);
}

}  // namespace ZrBidi
