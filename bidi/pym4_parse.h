#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <vector>

#include "bidi/payload_chunks.h"
#include "bidi/pym4_job.h"

namespace ZrBidi {

using CommandCallback = std::function<void(const Command&)>;

// Every job found in turn; a malformed job ends the list without an error.
std::vector<Pym4Job> ParsePym4Job(const Bytes& bytes);
// Exactly one job; reads the stream only up to the end record's last byte.
Pym4Job ParsePym4Job(std::istream& in);

// The job bytes enclosed in an envelope.
Bytes ParsePym4NetworkBidi(const Bytes& bytes);
std::vector<Pym4Job> ParsePym4NetworkBidi(std::istream& in);

// Walk one job; commands of the job `jobId` reach the callback. Return their count.
std::size_t WalkPym4Job(std::uint32_t jobId, std::istream& in, const CommandCallback& onCommand);
std::size_t WalkPym4Job(std::uint32_t jobId, std::istream& in, const PieceCallback& onPiece);
std::size_t WalkPym4NetworkBidi(std::uint32_t jobId, std::istream& in, const CommandCallback& onCommand);
std::size_t WalkPym4NetworkBidi(std::uint32_t jobId, std::istream& in, const PieceCallback& onPiece);

}  // namespace ZrBidi
