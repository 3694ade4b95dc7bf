#pragma once
// Inside of one job-file command writer.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "jobfile/writer/send_cmd.h"
#include "jobfile/vq_format.h"

struct _SENDCMD_PARAM {
  void* user = nullptr;
  SENDDATA_PROC send = nullptr;
  int checksumCount = 0;
  int8_t checksumMode = 0;
  int8_t secondFlag = 0;
  uint32_t checksumTotal = 0;
  int stream = 0;
  uint32_t byteSum = 0;
  int64_t graphicSize = 0;  // the job layout keeps the low 32 bits
  int64_t sentSize = 0;
  int lineCommands = 0;
  int8_t beforePrint = 0;
  int firstLine = 0;
  uint32_t jobTime = 0;
  std::array<uint8_t, pym::vq::start_graphic::kLength> startGraphic{};
};

namespace pym::writer {

using Piece = std::span<const std::uint8_t>;

// The writer behind a handle, or NULL for NULL and the value -1.
_SENDCMD_PARAM* writer_of(void* handle);

// Sends one record in pieces (the last with pad set) to `stream`, stopping at the first
// piece the sink refuses; returns the number of pieces taken.
std::size_t send_pieces(_SENDCMD_PARAM& w, int stream, std::initializer_list<Piece> pieces);

// The counters of a command written through the writer's checksum step: its checksum
// and byte sums, its padded size, and in checksum mode 1 the checksum record after it.
// 0, or the checksum step's code.
int account(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces);

// Sends a command on the writer's stream and accounts for it; 0, `failure` when the
// sink refused it, or the checksum step's write failure.
int send_command(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces, int failure);

// Sends a header (pad 0) and its payload (pad 1) on the writer's stream and accounts for
// them; `header_failed` or `payload_failed` for the piece the sink refused.
int send_split_command(_SENDCMD_PARAM& w, Piece header, Piece payload, int header_failed,
                       int payload_failed);

// Sends a record on stream 0 outside the checksum step (footer, job end, padding).
int send_uncounted(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces, int failure);

// Checksum (big-endian words) and plain byte sum of one piece; the piece starts at a
// multiple of 4 inside its command.
struct Sums {
  std::uint32_t checksum = 0;
  std::uint32_t bytes = 0;
};
Sums sum_piece(Piece piece);

}  // namespace pym::writer
