#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Receives log data in pieces; for the printer log, false stops further delivery.
using LogSink = std::function<bool(const unsigned char* data, std::size_t length)>;

struct FetchLog {
  // The log request alone, without maintenance mode.
  static Pym4RequestJob CreateJob(std::uint32_t jobId);
};

// One numbered piece of the printer log (the payload of reply command 6).
struct FetchLogResponse {
  std::uint32_t firstWord = 0;
  std::uint32_t sequenceNumber = 0;
  std::uint32_t dataLength = 0;
  std::uint8_t lastFlag = 0;  // not 0 on the last piece
  ByteRef data;               // a view into the payload
};

// A 16-byte header and its data; a payload shorter than either is IncorrectResponse.
FetchLogResponse ParsePayload(const ByteRef& payload);

// Hands the log pieces to the sink in the order of their numbers, holding back copies of
// pieces that arrive before their turn.
class FetchLogResponseParser {
 public:
  explicit FetchLogResponseParser(LogSink sink);

  // Commands other than log pieces are ignored; a malformed piece throws IncorrectResponse.
  void OnCommand(const Command& command);
  // True once the last piece has been consumed in its turn.
  bool IsComplete() const { return complete_; }

 private:
  struct HeldPiece {
    bool last;
    Bytes data;
  };

  void Hold(const FetchLogResponse& piece);
  // Delivers (unless stopped) and counts one piece; returns whether it was the last.
  bool Consume(ByteRef data, bool last);
  void DrainHeld();

  LogSink sink_;
  std::uint64_t nextSequenceNumber_ = 0;
  // By number; a multimap inserts an equal number after those already held.
  std::multimap<std::uint32_t, HeldPiece> held_;
  bool complete_ = false;
  bool stopped_ = false;
};

}  // namespace ZrBidi::commands
