#include "bidi/commands/fetch_log.h"

#include <algorithm>
#include <utility>

#include "platform/byte_order.h"
#include "bidi/commands/control_job.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

constexpr std::uint16_t kLogPieceId = 0x06;
constexpr std::size_t kPieceHeaderSize = 16;

}  // namespace

Pym4RequestJob FetchLog::CreateJob(std::uint32_t jobId) {
  return ControlJob(jobId, {FetchLogRequest()});
}

FetchLogResponse ParsePayload(const ByteRef& payload) {
  Error::VerifyResponse(payload.size() >= kPieceHeaderSize);
  FetchLogResponse piece;
  piece.firstWord = pym::load_be_padded<std::uint32_t>(payload, 0);
  piece.sequenceNumber = pym::load_be_padded<std::uint32_t>(payload, 4);
  piece.dataLength = pym::load_be_padded<std::uint32_t>(payload, 8);
  piece.lastFlag = payload[12];
  // In 64 bits, so that a length near 2^32 cannot wrap past the check.
  Error::VerifyResponse(payload.size() >= kPieceHeaderSize + std::uint64_t{piece.dataLength});
  piece.data = payload.substr(kPieceHeaderSize, piece.dataLength);
  return piece;
}

FetchLogResponseParser::FetchLogResponseParser(LogSink sink) : sink_(std::move(sink)) {}

void FetchLogResponseParser::OnCommand(const Command& command) {
  if (command.id != kLogPieceId) return;
  const FetchLogResponse piece = ParsePayload(ByteRef(command.payload));
  if (piece.sequenceNumber != nextSequenceNumber_) {
    Hold(piece);
    return;
  }
  if (Consume(piece.data, piece.lastFlag != 0)) {
    complete_ = true;
    return;
  }
  DrainHeld();
}

void FetchLogResponseParser::Hold(const FetchLogResponse& piece) {
  held_.emplace(piece.sequenceNumber, HeldPiece{piece.lastFlag != 0, Bytes(piece.data.begin(), piece.data.end())});
}

bool FetchLogResponseParser::Consume(ByteRef data, bool last) {
  if (!stopped_ && !sink_(data.data(), data.size())) stopped_ = true;
  ++nextSequenceNumber_;
  return last;
}

// A held piece numbered below the count (a duplicate) stays first and blocks the drain.
void FetchLogResponseParser::DrainHeld() {
  while (!held_.empty() && held_.begin()->first == nextSequenceNumber_) {
    HeldPiece piece = std::move(held_.begin()->second);
    held_.erase(held_.begin());
    if (Consume(ByteRef(piece.data), piece.last)) {
      complete_ = true;
      return;
    }
  }
}

}  // namespace ZrBidi::commands
