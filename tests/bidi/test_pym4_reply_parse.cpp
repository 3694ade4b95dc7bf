#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bidi/communications/transport_exceptions.h"
#include "bidi/error.h"
#include "bidi/pym4_parse.h"
#include "support/byte_stream.h"

using namespace ZrBidi;
using pymtest::StreamOf;

namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Bytes RecordsOf(std::uint32_t jobId, std::vector<Command> commands) {
  Bytes out = JobStart{0x0C, 0x43, jobId}.Serialize();
  for (const auto& command : commands) out = Concat({out, command.Serialize()});
  return Concat({out, JobEnd{0, jobId}.Serialize()});
}

template <typename F>
void ExpectIncorrectResponse(F&& f) {
  try {
    f();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::IncorrectResponse);
    EXPECT_EQ(e.Message(), nullptr);
  }
}

const Pym4Job kFirst{JobStart{0x0C, 0x43, 7}, {Command{0x30, Bytes(16, 0)}, Command{0x3C, {1, 2, 3}}}, JobEnd{0, 7}};
const Pym4Job kSecond{JobStart{0x0C, 0x43, 8}, {Command{0x57, Bytes(2048, 0x5A)}}, JobEnd{0, 8}};

void ExpectSameJob(const Pym4Job& actual, const Pym4Job& expected) {
  EXPECT_EQ(actual.start.kind, expected.start.kind);
  EXPECT_EQ(actual.start.type, expected.start.type);
  EXPECT_EQ(actual.start.jobId, expected.start.jobId);
  ASSERT_EQ(actual.commands.size(), expected.commands.size());
  for (std::size_t i = 0; i < actual.commands.size(); ++i) {
    EXPECT_EQ(actual.commands[i].id, expected.commands[i].id);
    EXPECT_EQ(actual.commands[i].payload, expected.commands[i].payload);
  }
  EXPECT_EQ(actual.end.kind, expected.end.kind);
  EXPECT_EQ(actual.end.jobId, expected.end.jobId);
}

TEST(Pym4ReplyBuffer, ReadsEveryJobInTurn) {
  const auto jobs = ParsePym4Job(Concat({kFirst.Serialize(), kSecond.Serialize()}));
  ASSERT_EQ(jobs.size(), 2u);
  ExpectSameJob(jobs[0], kFirst);
  ExpectSameJob(jobs[1], kSecond);
}

TEST(Pym4ReplyBuffer, DamagedSecondJobYieldsTheFirstOnly) {
  Bytes second = kSecond.Serialize();
  second[2432 + 32 + 1] = 0x24;  // "#$" instead of "##"
  const auto jobs = ParsePym4Job(Concat({kFirst.Serialize(), second}));
  ASSERT_EQ(jobs.size(), 1u);
  ExpectSameJob(jobs[0], kFirst);
}

TEST(Pym4ReplyBuffer, MalformedInputsGiveTheJobsBeforeThem) {
  const Bytes first = RecordsOf(7, {Command{1, {9}}});
  struct Case {
    const char* name;
    Bytes tail;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"zero padding", Bytes(4096, 0)},
      {"lone start magic", {0x1B, 0x7C, 0x31, 0x30, 0x40}},
      {"zero-length command at the end", Concat({JobStart{}.Serialize(), {0x23, 0x23, 0, 1, 0, 0, 0, 0}})},
      {"payload cut by the buffer", Concat({JobStart{}.Serialize(), {0x23, 0x23, 0, 1, 0, 0, 0, 9, 1, 2}})},
      {"stray byte between commands", Concat({JobStart{}.Serialize(), Command{1, {}}.Serialize(), {0x77},
                                              JobEnd{}.Serialize()})},
      {"huge length", Concat({JobStart{}.Serialize(), {0x23, 0x23, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1}})},
  };
  for (const auto& c : cases) {
    const auto jobs = ParsePym4Job(Concat({first, c.tail}));
    EXPECT_EQ(jobs.size(), 1u) << c.name;
  }
  EXPECT_TRUE(ParsePym4Job(Bytes{}).empty());
}

TEST(Pym4ReplyBuffer, StrayBytesBeforeTheStartAreSkipped) {
  const auto jobs = ParsePym4Job(Concat({{0x55, 0x1B, 0x7C, 0x00, 0xFF}, RecordsOf(9, {Command{2, {}}})}));
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].start.jobId, 9u);
  ASSERT_EQ(jobs[0].commands.size(), 1u);
  EXPECT_TRUE(jobs[0].commands[0].payload.empty());
}

TEST(Pym4ReplyBuffer, EndCutAfterItsMagicIsAcceptedOnlyFromABuffer) {
  Bytes bytes = RecordsOf(5, {Command{2, {1}}});
  bytes.resize(bytes.size() - 11);
  const auto jobs = ParsePym4Job(bytes);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].end.jobId, 0u);
  EXPECT_EQ(jobs[0].start.jobId, 5u);
  auto stream = StreamOf(bytes);
  ExpectIncorrectResponse([&] { ParsePym4Job(stream); });
}

TEST(Pym4ReplyStream, ReadsOneJobAndLeavesThePadding) {
  auto stream = StreamOf(Concat({kFirst.Serialize(), kSecond.Serialize()}));
  ExpectSameJob(ParsePym4Job(stream), kFirst);
  const auto records = RecordsOf(7, kFirst.commands);
  EXPECT_EQ(static_cast<std::size_t>(stream.tellg()), 2432 + records.size());
  ExpectSameJob(ParsePym4Job(stream), kSecond);
  ExpectIncorrectResponse([&] { ParsePym4Job(stream); });
}

TEST(Pym4ReplyStream, ShortInputsFail) {
  const Bytes start = JobStart{}.Serialize();
  const Bytes cases[] = {
      {},
      Bytes(100, 0),
      Bytes(start.begin(), start.begin() + 5),
      Bytes(start.begin(), start.begin() + 20),
      start,
      Concat({start, {0x23}}),
      Concat({start, {0x23, 0x23, 0}}),
      Concat({start, {0x23, 0x23, 0, 1}}),
      Concat({start, {0x23, 0x23, 0, 1, 0, 0, 0, 0}}),
      Concat({start, {0x23, 0x23, 0, 1, 0, 0, 0, 4, 1, 2, 3}}),
      Concat({start, {0x23, 0x23, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}}),
      Concat({start, Command{1, {}}.Serialize(), {0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0}}),
      Concat({start, Command{1, {}}.Serialize(), {0x1B, 0x7C, 0x31, 0x30, 0x25}, Bytes(11, 0)}),
  };
  for (const auto& bytes : cases) {
    auto stream = StreamOf(bytes);
    ExpectIncorrectResponse([&] { ParsePym4Job(stream); });
  }
}

// A stream buffer that hands out its bytes in reads of a fixed size, then fails as a
// transport would.
class ChoppedBuf : public std::streambuf {
 public:
  ChoppedBuf(Bytes bytes, std::size_t step, bool throwAtEnd)
      : bytes_(std::move(bytes)), step_(step), throwAtEnd_(throwAtEnd) {}

 protected:
  int_type underflow() override {
    if (offset_ >= bytes_.size()) {
      if (throwAtEnd_) throw communications::TimeoutException("Timeout: no data to read.");
      return traits_type::eof();
    }
    const std::size_t n = std::min(step_, bytes_.size() - offset_);
    char* first = reinterpret_cast<char*>(bytes_.data() + offset_);
    setg(first, first, first + n);
    offset_ += n;
    return traits_type::to_int_type(*first);
  }

 private:
  Bytes bytes_;
  std::size_t step_;
  bool throwAtEnd_;
  std::size_t offset_ = 0;
};

TEST(Pym4ReplyStream, SmallReadsParseAsOnePieceAndTransportErrorsPassThrough) {
  ChoppedBuf buf(kSecond.Serialize(), 3, false);
  std::istream stream(&buf);
  ExpectSameJob(ParsePym4Job(stream), kSecond);

  Bytes cut = kFirst.Serialize();
  cut.resize(2432 + 40);
  ChoppedBuf failing(cut, 7, true);
  std::istream failingStream(&failing);
  EXPECT_THROW(ParsePym4Job(failingStream), communications::TimeoutException);
}

TEST(NetworkBidiBuffer, ReturnsTheEnclosedBytes) {
  const Bytes job = kFirst.Serialize();
  Bytes envelope = SerializeAsPym4NetworkBidi(job);
  envelope[2] = 0xAB;
  envelope[3] = 0xCD;
  EXPECT_EQ(ParsePym4NetworkBidi(Concat({{0x00, 0x40, 0x41}, envelope, {1, 2, 3}})), job);
  EXPECT_TRUE(ParsePym4NetworkBidi(Bytes{0x40, 0x40, 0, 0, 0, 0, 0, 0}).empty());
  EXPECT_TRUE(ParsePym4NetworkBidi(Bytes{0x40, 0x40, 0}).empty());
}

TEST(NetworkBidiBuffer, MissingOrShortEnvelopesFail) {
  const Bytes cases[] = {
      {},
      {0x40},
      {0x40, 0x00, 0x40},
      {0x40, 0x40},
      {0x40, 0x40, 0, 0, 0, 0, 0, 3, 1, 2},
      {0x40, 0x40, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2},
  };
  for (const auto& bytes : cases) ExpectIncorrectResponse([&] { ParsePym4NetworkBidi(bytes); });
}

TEST(NetworkBidiStream, ParsesTheJobsInside) {
  const Bytes inner = Concat({kFirst.Serialize(), kSecond.Serialize()});
  auto stream = StreamOf(Concat({{0x40, 0x07}, SerializeAsPym4NetworkBidi(inner), {0x99}}));
  const auto jobs = ParsePym4NetworkBidi(stream);
  ASSERT_EQ(jobs.size(), 2u);
  ExpectSameJob(jobs[1], kSecond);
  EXPECT_EQ(stream.get(), 0x99);
}

TEST(NetworkBidiStream, DamagedJobInsideGivesNoJobAndNoError) {
  Bytes inner = kFirst.Serialize();
  inner[2432] = 0;
  auto stream = StreamOf(SerializeAsPym4NetworkBidi(inner));
  EXPECT_TRUE(ParsePym4NetworkBidi(stream).empty());
  auto empty = StreamOf(SerializeAsPym4NetworkBidi({}));
  EXPECT_TRUE(ParsePym4NetworkBidi(empty).empty());
}

TEST(NetworkBidiStream, ShortEnvelopesFail) {
  const Bytes cases[] = {
      {},
      {0x40, 0x41, 0x40},
      {0x40, 0x40},
      {0x40, 0x40, 0, 0, 0, 0, 0, 4, 1, 2, 3},
      {0x40, 0x40, 0, 0, 0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3},
  };
  for (const auto& bytes : cases) {
    auto stream = StreamOf(bytes);
    ExpectIncorrectResponse([&] { ParsePym4NetworkBidi(stream); });
  }
}

}  // namespace
