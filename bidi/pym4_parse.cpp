#include "bidi/pym4_parse.h"

#include "bidi/pym4_traverse.h"

namespace ZrBidi {

namespace {

StreamBufSource SourceOf(std::istream& in) { return StreamBufSource(in.rdbuf()); }

// Every command is read; onCommand(header, source, matching) must consume its payload.
template <typename Source, typename OnCommand>
std::size_t WalkMatchingJob(std::uint32_t jobId, Source& in, OnCommand&& onCommand) {
  bool matching = false;
  std::size_t count = 0;
  TraversePym4Job(
      in, [&](const JobStart& start) { matching = start.jobId == jobId; },
      [&](const CommandHeader& header, Source& source) {
        onCommand(header, source, matching);
        if (matching) ++count;
      });
  return count;
}

template <typename Source>
std::size_t WalkWithCommands(std::uint32_t jobId, Source& in, const CommandCallback& onCommand) {
  return WalkMatchingJob(jobId, in, [&](const CommandHeader& header, Source& source, bool matching) {
    const Command command{header.id, ReadPayload(source, header.length, kMaxLogPiece)};
    if (matching) onCommand(command);
  });
}

template <typename Source>
std::size_t WalkPym4JobWithCallback(std::uint32_t jobId, Source& in, const PieceCallback& onPiece) {
  return WalkMatchingJob(jobId, in, [&](const CommandHeader& header, Source& source, bool matching) {
    DeliverPayloadPieces(source, header.id, header.length, matching ? &onPiece : nullptr);
  });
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
  if (length > kMaxCollectedReply) ThrowIncorrectResponse();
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
