/*
 * Reads through BasicInputStream from a scripted transport and checks that the sizes of the single
 * reads do not show in the data, and that the end of input, failures and time-outs reach the
 * reader in the right form. The script is a queue of chunks that the stream asks for whenever its
 * buffer runs empty; the last tests put the job parser on top.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "bidi/communications/connector_factory.h"
#include "bidi/communications/stream_buf.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/error.h"
#include "bidi/pym4_parse.h"

using namespace ZrBidi;
using namespace ZrBidi::communications;

namespace {

// Answers each read with the next scripted chunk, cut to the caller's buffer.
class ScriptedStream : public Stream {
 public:
  struct Read {
    std::vector<std::uint8_t> bytes;
    bool ok = true;
    bool timeout = false;
  };
  explicit ScriptedStream(std::deque<Read> reads) : reads_(std::move(reads)) {}

  bool SendData(const std::uint8_t*, std::size_t) override { return true; }
  std::size_t RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) override {
    // Counted before anything else, so reads that fail or time out count too.
    ++calls;
    if (reads_.empty()) {
      ok = false;
      return 0;
    }
    Read& next = reads_.front();
    // The entry stays in the queue, so a further read would time out again.
    if (next.timeout) throw TimeoutException("Timeout: no data to read.");
    ok = next.ok;
    const std::size_t n = std::min(buffer.size(), next.bytes.size());
    std::copy_n(next.bytes.begin(), n, buffer.begin());
    // What did not fit the caller's buffer stays at the front for the next read.
    next.bytes.erase(next.bytes.begin(), next.bytes.begin() + static_cast<std::ptrdiff_t>(n));
    if (next.bytes.empty()) reads_.pop_front();
    return n;
  }
  int calls = 0;

 private:
  std::deque<Read> reads_;
};

std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

TEST(BasicInputStream, EmptyOrFailedReadsEndTheInput) {
  for (bool ok : {true, false}) {
    // The "c" behind the empty or failed read must not appear: the first such read ends the input
    // for good.
    ScriptedStream stream({{{'a', 'b'}}, {{}, ok}, {{'c'}}});
    BasicInputStream<char> in(&stream, 16);
    EXPECT_EQ(ReadAll(in), "ab");
  }
}

TEST(BasicInputStream, ByteFFIsData) {
  ScriptedStream stream({{{0xFF, 0x00, 0xFF}}});
  BasicInputStream<char> in(&stream, 16);
  // As a signed char, 0xFF is -1, the same as end of file, so the buffer has to return it as 255.
  // sgetc does not consume the byte, and the full read below still sees all three.
  EXPECT_EQ(in.rdbuf()->sgetc(), 255);
  EXPECT_EQ(ReadAll(in), std::string("\xFF\0\xFF", 3));
}

TEST(BasicInputStream, LongRepliesTakeSeveralReads) {
  std::vector<std::uint8_t> bytes(100);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  ScriptedStream stream({{bytes}});
  BasicInputStream<char> in(&stream, 8);
  EXPECT_EQ(ReadAll(in), std::string(bytes.begin(), bytes.end()));
  // 100 bytes through a buffer of 8 take 12 full reads and one of 4. The read that finds the end
  // may come on top, hence "at least".
  EXPECT_GE(stream.calls, 13);
}

TEST(BasicInputStream, ReplySplitIntoSmallReadsParsesAsOne) {
  const Pym4Job reply{JobStart{0x0C, 0x43, 5}, {Command{0x57, Bytes(700, 3)}, Command{0x30, Bytes(16, 0)}},
                      JobEnd{0, 5}};
  const Bytes bytes = reply.Serialize();
  std::deque<ScriptedStream::Read> reads;
  // Chunks of 13 bytes cut through headers and payloads alike; the last one may be shorter.
  for (std::size_t i = 0; i < bytes.size(); i += 13)
    reads.push_back({Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                           bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), i + 13)))});
  ScriptedStream stream(reads);
  BasicInputStream<char> in(&stream, 512);
  const Pym4Job parsed = ParsePym4Job(in);
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].payload, Bytes(700, 3));
  EXPECT_EQ(parsed.end.jobId, 5u);
}

TEST(BasicInputStream, TransportExceptionsReachTheCaller) {
  const Bytes start = JobStart{0x0C, 0x43, 5}.Serialize();
  // The time-out strikes after the job start. Standard istream functions catch what their buffer
  // throws and just set badbit, so the test insists that the caller still gets the
  // TimeoutException itself.
  ScriptedStream stream({{start}, {{}, true, true}});
  BasicInputStream<char> in(&stream, 64);
  EXPECT_THROW(ParsePym4Job(in), TimeoutException);

  // Here the script simply runs out after the job start, and the incomplete job is reported as an
  // Error.
  ScriptedStream ended({{start}});
  BasicInputStream<char> endedIn(&ended, 64);
  EXPECT_THROW(ParsePym4Job(endedIn), Error);
}

}  // namespace
