#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bidi/error.h"
#include "bidi/pym4_parse.h"
#include "support/byte_stream.h"

using namespace ZrBidi;
using pymtest::StreamOf;

namespace {

struct Piece {
  std::uint32_t id;
  std::size_t length;
  bool endMarker;
  bool operator==(const Piece&) const = default;
};

class PieceRecorder {
 public:
  PieceCallback Callback() {
    return [this](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
      pieces.push_back(Piece{id, length, data == nullptr});
      if (data) bytes.insert(bytes.end(), data, data + length);
    };
  }
  std::vector<Piece> pieces;
  Bytes bytes;
};

Bytes Payload(std::size_t size) {
  Bytes payload(size);
  for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return payload;
}

Bytes JobBytes(std::uint32_t jobId, std::vector<Command> commands) {
  return Pym4Job{JobStart{0x0C, 0x43, jobId}, std::move(commands), JobEnd{0, jobId}}.Serialize();
}

TEST(Pym4PieceWalker, PayloadsArriveIn1024BytePieces) {
  struct Case {
    std::size_t size;
    std::vector<std::size_t> pieces;
  };
  const Case cases[] = {
      {2048, {1024, 1024, 0}}, {0, {0}}, {1500, {1024, 476}}, {1023, {1023}}, {1024, {1024, 0}},
  };
  for (const auto& c : cases) {
    const Bytes payload = Payload(c.size);
    auto stream = StreamOf(JobBytes(3, {Command{0x61, payload}}));
    PieceRecorder recorder;
    EXPECT_EQ(WalkPym4Job(3, stream, recorder.Callback()), 1u);
    std::vector<Piece> expected;
    for (std::size_t length : c.pieces) expected.push_back(Piece{0x61, length, false});
    expected.push_back(Piece{0x61, 0, true});
    EXPECT_EQ(recorder.pieces, expected) << c.size;
    EXPECT_EQ(recorder.bytes, payload);
  }
}

TEST(Pym4PieceWalker, OtherJobIsReadAndDropped) {
  const Bytes stream_bytes = [] {
    Bytes out = JobBytes(4, {Command{1, Payload(3000)}, Command{2, {}}});
    const Bytes second = JobBytes(5, {Command{6, {1}}});
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }();
  auto stream = StreamOf(stream_bytes);
  PieceRecorder recorder;
  EXPECT_EQ(WalkPym4Job(5, stream, recorder.Callback()), 0u);
  EXPECT_TRUE(recorder.pieces.empty());
  EXPECT_EQ(WalkPym4Job(5, stream, recorder.Callback()), 1u);
  EXPECT_EQ(recorder.bytes, Bytes{1});
}

TEST(Pym4PieceWalker, ShortStreamFails) {
  Bytes bytes = JobBytes(3, {Command{0x61, Payload(2000)}});
  const std::size_t cuts[] = {2432 + 32, 2432 + 32 + 8 + 1500, 2432 + 32 + 8 + 2000, 2432 + 32 + 8 + 2000 + 10};
  for (std::size_t cut : cuts) {
    auto stream = StreamOf(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
    PieceRecorder recorder;
    try {
      WalkPym4Job(3, stream, recorder.Callback());
      ADD_FAILURE() << cut;
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), ErrorCode::IncorrectResponse);
    }
  }
}

TEST(Pym4PieceWalker, HugeAnnouncedLengthNeedsTheBytes) {
  Bytes bytes = JobStart{0x0C, 0x43, 3}.Serialize();
  const Bytes header{0x23, 0x23, 0, 0x61, 0xFF, 0xFF, 0xFF, 0xFF};
  bytes.insert(bytes.end(), header.begin(), header.end());
  bytes.resize(bytes.size() + 5000, 0x11);
  auto stream = StreamOf(bytes);
  PieceRecorder recorder;
  EXPECT_THROW(WalkPym4Job(3, stream, recorder.Callback()), Error);
  EXPECT_EQ(recorder.pieces.size(), 4u);
}

TEST(Pym4CommandWalker, HandsOverTheCommandsOfTheJob) {
  auto stream = StreamOf(JobBytes(9, {Command{0x30, Payload(16)}, Command{0x57, Payload(4)}}));
  std::vector<Command> seen;
  EXPECT_EQ(WalkPym4Job(9, stream, [&](const Command& c) { seen.push_back(c); }), 2u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].id, 0x57);
  EXPECT_EQ(seen[1].payload, Payload(4));

  auto other = StreamOf(JobBytes(8, {Command{0x30, Payload(16)}}));
  EXPECT_EQ(WalkPym4Job(9, other, [&](const Command&) { ADD_FAILURE(); }), 0u);
}

TEST(Pym4NetworkWalker, WalksTheJobBehindTheEnvelope) {
  const Bytes envelope = SerializeAsPym4NetworkBidi(JobBytes(2, {Command{0x62, Payload(1030)}}));
  auto stream = StreamOf(envelope);
  PieceRecorder recorder;
  EXPECT_EQ(WalkPym4NetworkBidi(2, stream, recorder.Callback()), 1u);
  EXPECT_EQ(recorder.pieces.size(), 3u);

  auto again = StreamOf(envelope);
  std::size_t commands = 0;
  EXPECT_EQ(WalkPym4NetworkBidi(2, again, [&](const Command&) { ++commands; }), 1u);
  EXPECT_EQ(commands, 1u);

  auto missing = StreamOf(Bytes{0x40, 0x00, 0x40});
  EXPECT_THROW(WalkPym4NetworkBidi(2, missing, recorder.Callback()), Error);
}

}  // namespace
