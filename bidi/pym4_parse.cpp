#include "bidi/pym4_parse.h"

#include <array>

#include "bidi/pym4_traverse.h"

namespace ZrBidi {

namespace {

StreamBufSource SourceOf(std::istream& in) { return StreamBufSource(in.rdbuf()); }

template <typename Source>
std::size_t WalkWithCommands(std::uint32_t jobId, Source& in, const CommandCallback& onCommand) {
  bool matching = false;
  std::size_t count = 0;
  TraversePym4Job(
      in, [&](const JobStart& start) { matching = start.jobId == jobId; },
      [&](const CommandHeader& header, Source& source) {
        const Command command{header.id, ReadPayload(source, header.length)};
        if (!matching) return;
        onCommand(command);
        ++count;
      });
  return count;
}

// Hands each piece on through one small buffer, so a payload of any size is never held.
template <typename Source>
void DeliverPieces(Source& in, const CommandHeader& header, const PieceCallback* onPiece) {
  std::array<std::uint8_t, kPayloadPieceSize> piece;
  const auto deliver = [&](std::size_t size) {
    if (in.Read(piece.data(), size) < size) ThrowIncorrectResponse();
    if (onPiece) (*onPiece)(header.id, piece.data(), size);
  };
  for (std::uint32_t i = 0; i < header.length / kPayloadPieceSize; ++i) deliver(kPayloadPieceSize);
  deliver(header.length % kPayloadPieceSize);
  if (onPiece) (*onPiece)(header.id, nullptr, 0);
}

template <typename Source>
std::size_t WalkPym4JobWithCallback(std::uint32_t jobId, Source& in, const PieceCallback& onPiece) {
  bool matching = false;
  std::size_t count = 0;
  TraversePym4Job(
      in, [&](const JobStart& start) { matching = start.jobId == jobId; },
      [&](const CommandHeader& header, Source& source) {
        DeliverPieces(source, header, matching ? &onPiece : nullptr);
        if (matching) ++count;
      });
  return count;
}

}  // namespace

std::vector<Pym4Job> ParsePym4Job(const Bytes& bytes) {
  std::vector<Pym4Job> jobs;
  ByteRangeSource in(bytes.data(), bytes.data() + bytes.size());
  while (!in.AtEnd()) {
    try {
      jobs.push_back(ParsePym4JobImpl(in));
    } catch (const Error&) {
      // The zero padding after the last job ends the search here as well.
      break;
    }
  }
  return jobs;
}

Pym4Job ParsePym4Job(std::istream& in) {
  auto source = SourceOf(in);
  return ParsePym4JobImpl(source);
}

Bytes ParsePym4NetworkBidi(const Bytes& bytes) {
  ByteRangeSource in(bytes.data(), bytes.data() + bytes.size());
  const std::uint32_t length = TraversePym4NetworkBidi(in);
  if (in.Remaining() < length) ThrowIncorrectResponse();
  Bytes job(length);
  in.Read(job.data(), length);
  return job;
}

std::vector<Pym4Job> ParsePym4NetworkBidi(std::istream& in) {
  auto source = SourceOf(in);
  if (source.AtEnd()) ThrowIncorrectResponse();
  const std::uint32_t length = TraversePym4NetworkBidi(source);
  Bytes job;
  if (CopyN(source, length, job) < length) ThrowIncorrectResponse();
  return ParsePym4Job(job);
}

std::size_t WalkPym4Job(std::uint32_t jobId, std::istream& in, const CommandCallback& onCommand) {
  auto source = SourceOf(in);
  return WalkWithCommands(jobId, source, onCommand);
}

std::size_t WalkPym4Job(std::uint32_t jobId, std::istream& in, const PieceCallback& onPiece) {
  auto source = SourceOf(in);
  return WalkPym4JobWithCallback(jobId, source, onPiece);
}

std::size_t WalkPym4NetworkBidi(std::uint32_t jobId, std::istream& in, const CommandCallback& onCommand) {
  auto source = SourceOf(in);
  TraversePym4NetworkBidi(source);
  return WalkWithCommands(jobId, source, onCommand);
}

std::size_t WalkPym4NetworkBidi(std::uint32_t jobId, std::istream& in, const PieceCallback& onPiece) {
  auto source = SourceOf(in);
  TraversePym4NetworkBidi(source);
  return WalkPym4JobWithCallback(jobId, source, onPiece);
}

}  // namespace ZrBidi
