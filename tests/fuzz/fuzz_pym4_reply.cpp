// Printer replies of the print port: every parser and walker over arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bidi/error.h"
#include "bidi/pym4_parse.h"
#include "tests/fuzz/fuzz_support.h"
#include "platform/byte_order.h"

using namespace ZrBidi;

namespace {

// The stream holds its own copy of the input, so each walk below starts at byte 0 whatever the one
// before consumed.
std::istringstream StreamOf(const std::uint8_t* data, std::size_t size) {
  return std::istringstream(std::string(reinterpret_cast<const char*>(data), size));
}

// What the buffer parser accepts must come back unchanged from its own serialisation.
void CheckRoundTrip(const std::vector<Pym4Job>& jobs) {
  for (const Pym4Job& job : jobs) {
    // Serialising one job must give exactly one job back, with the same job ids and the same
    // commands in the same order.
    const auto again = ParsePym4Job(job.Serialize());
    if (again.size() != 1 || again[0].commands.size() != job.commands.size() ||
        again[0].start.jobId != job.start.jobId || again[0].end.jobId != job.end.jobId)
      std::abort();
    for (std::size_t i = 0; i < job.commands.size(); ++i)
      if (again[0].commands[i].id != job.commands[i].id || again[0].commands[i].payload != job.commands[i].payload)
        std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(data, data + size);
  // This call stands outside IgnoringBadReplies, so an exception of any kind, even
  // IncorrectResponse, ends the run as a finding.
  CheckRoundTrip(ParsePym4Job(bytes));

  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    // Each pass continues where the previous one stopped in the same stream. The first refused job
    // leaves the loop by its exception, and 64 bounds it otherwise.
    for (int i = 0; i < 64; ++i) ParsePym4Job(in);
  });
  IgnoringBadReplies([&] { CheckRoundTrip(ParsePym4Job(ParsePym4NetworkBidi(bytes))); });
  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    CheckRoundTrip(ParsePym4NetworkBidi(in));
  });

  const std::uint32_t jobId = size >= 4 ? pym::load_be32(data) : 0;
  std::size_t delivered = 0;
  // A null piece is accepted only with length 0. Bytes delivered before a walk is refused still
  // count.
  const PieceCallback onPiece = [&](std::uint32_t, const std::uint8_t* piece, std::size_t length) {
    if (length > kPayloadPieceSize || (piece == nullptr && length != 0)) std::abort();
    delivered += length;
  };
  const CommandCallback onCommand = [&](const Command& command) { delivered += command.payload.size(); };
  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    WalkPym4Job(jobId, in, onPiece);
  });
  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    WalkPym4Job(jobId, in, onCommand);
  });
  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    WalkPym4NetworkBidi(jobId, in, onPiece);
  });
  IgnoringBadReplies([&] {
    auto in = StreamOf(data, size);
    WalkPym4NetworkBidi(jobId, in, onCommand);
  });
  // The four walks share this counter, and each may deliver the input's bytes at most once: 100
  // bytes of input allow 400 in total.
  if (delivered > 4 * size) std::abort();
  return 0;
}
