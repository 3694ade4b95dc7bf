/*
 * Builds and parses the frames of the control channel. The parsers are templates over a byte
 * source, so a buffer and a stream share the header code and differ in how they treat a payload
 * that ends early. A reply is either collected into a Response or handed on in pieces, for
 * payloads too long to hold. Malformed headers end in the incorrect-response error.
 */
#include "bidi/control/control_frame.h"

#include <iterator>

#include "platform/byte_order.h"
#include "bidi/byte_source.h"
#include "bidi/reply_limits.h"

namespace ZrBidi::control {

namespace {

struct FrameHeader {
  std::uint16_t identifier;
  std::uint32_t length;
};

// Everything before "@@" is skipped; nothing after the length field is a short reply,
// even for an empty payload.
template <typename Source>
FrameHeader ParseCommand(Source& in) {
  // A reply of exactly 40 40 01 07 00 00 00 00 is refused: its header is complete, but the source
  // is at its end after the length.
  constexpr std::uint8_t kMark[2] = {kNetworkBidiMark, kNetworkBidiMark};
  const bool found = SkipPast(in, kMark);
  const auto identifier = ReadBytesAs<std::uint16_t>(in);
  if (!found || in.AtEnd()) ThrowIncorrectResponse();
  const auto length = ReadBytesAs<std::uint32_t>(in);
  if (in.AtEnd()) ThrowIncorrectResponse();
  return FrameHeader{identifier, length};
}

template <typename Source>
Response ParseResponse(Source& in) {
  const FrameHeader header = ParseCommand(in);
  Response response{header.identifier, {}};
  if constexpr (Source::kStrict) {
    if (header.length > kMaxCollectedReply) ThrowIncorrectResponse();
    if (CopyN(in, header.length, response.payload) < header.length) ThrowIncorrectResponse();
  } else {
    // The length comes from the reply itself, so it is checked before that much memory is
    // allocated.
    if (header.length > kMaxBufferedPayload) ThrowIncorrectResponse();
    response.payload.assign(header.length, 0);
    in.Read(response.payload.data(), header.length);
  }
  return response;
}

template <typename Source>
void ParseResponse(Source& in, const ResponsePieceCallback& onPiece) {
  // No size limit is applied here, since the payload is passed on and not collected.
  const FrameHeader header = ParseCommand(in);
  DeliverPayloadPieces(in, header.identifier, header.length, &onPiece);
}

}  // namespace

// Request 7 with four zero bytes becomes 40 40 00 07 00 00 00 04 00 00 00 00. The length field
// counts the payload alone, not the eight header bytes.
Bytes Request::Serialize() const {
  Bytes out;
  out.reserve(kFrameHeaderSize + payload.size());
  out.push_back(kNetworkBidiMark);
  out.push_back(kNetworkBidiMark);
  pym::append_be<std::uint16_t>(out, identifier);
  pym::append_be<std::uint32_t>(out, static_cast<std::uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Response Response::Parse(ByteRef bytes) {
  ByteRangeSource in(bytes.begin(), bytes.end());
  return ParseResponse(in);
}

Response Response::Parse(std::istream& in) {
  StreamBufSource source(in.rdbuf());
  return ParseResponse(source);
}

void Response::Parse(std::istream& in, const ResponsePieceCallback& onPiece) {
  StreamBufSource source(in.rdbuf());
  ParseResponse(source, onPiece);
}

}  // namespace ZrBidi::control
