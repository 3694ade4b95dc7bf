#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bidi/control/control_frame.h"
#include "bidi/control/control_requests.h"
#include "bidi/error.h"
#include "support/byte_stream.h"

using namespace ZrBidi;
using namespace ZrBidi::control;
using pymtest::StreamOf;

namespace {

template <typename F>
void ExpectIncorrectResponse(F&& f, const char* name = "") {
  try {
    f();
    ADD_FAILURE() << "no error: " << name;
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::IncorrectResponse) << name;
  }
}

TEST(ControlRequest, FramesAreExact) {
  EXPECT_EQ(RealtimeStatus().CreateRequest().Serialize(), (Bytes{0x40, 0x40, 0, 7, 0, 0, 0, 4, 0, 0, 0, 0}));
  EXPECT_EQ(PartsLog::CreateRequest(0x12345678, 10).Serialize(),
            (Bytes{0x40, 0x40, 0, 11, 0, 0, 0, 8, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0x0A}));
  struct Case {
    Request request;
    std::uint16_t id;
  };
  const Case cases[] = {{RealtimeStatusEx().CreateRequest(), 10},
                        {LiveStatus().CreateRequest(), 12},
                        {RealtimeStatusPym6().CreateRequest(), 13},
                        {LiveStatusPym6().CreateRequest(), 14}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.request.identifier, c.id);
    EXPECT_EQ(c.request.payload, Bytes(4, 0));
  }
}

TEST(ControlRequest, RepliesMustCarryTheAnsweringIdentifier) {
  const Response reply{0x107, {1, 2, 3}};
  EXPECT_EQ(RealtimeStatus().ParseResponse(reply), (Bytes{1, 2, 3}));
  ExpectIncorrectResponse([] { RealtimeStatus().ParseResponse(Response{0x10A, {}}); });
  EXPECT_EQ(RealtimeStatusEx().ParseResponse(Response{0x10A, {}}), Bytes{});
  EXPECT_EQ(LiveStatus::kResponseId, 0x10C);
  EXPECT_EQ(RealtimeStatusPym6::kResponseId, 0x10D);
  EXPECT_EQ(LiveStatusPym6::kResponseId, 0x10E);
  EXPECT_EQ(PartsLog::kResponseId, 0x10B);
}

TEST(ControlResponse, FoundBehindStrayBytes) {
  const Bytes bytes{0x40, 0x01, 0x40, 0x40, 0x01, 0x07, 0, 0, 0, 2, 0xAA, 0xBB, 0xCC};
  const Response fromBuffer = Response::Parse(ByteRef(bytes));
  EXPECT_EQ(fromBuffer.identifier, 0x107);
  EXPECT_EQ(fromBuffer.payload, (Bytes{0xAA, 0xBB}));
  auto stream = StreamOf(bytes);
  const Response fromStream = Response::Parse(stream);
  EXPECT_EQ(fromStream.identifier, 0x107);
  EXPECT_EQ(fromStream.payload, (Bytes{0xAA, 0xBB}));
  EXPECT_EQ(stream.get(), 0xCC);
}

TEST(ControlResponse, CutPayloadReadsZeroFromABufferAndFailsOnAStream) {
  const Bytes bytes{0x40, 0x40, 0x01, 0x07, 0, 0, 0, 4, 9, 8};
  EXPECT_EQ(Response::Parse(ByteRef(bytes)).payload, (Bytes{9, 8, 0, 0}));
  auto stream = StreamOf(bytes);
  ExpectIncorrectResponse([&] { Response::Parse(stream); });
}

TEST(ControlResponse, ShortFramesFail) {
  const Bytes cases[] = {
      {}, {0x40}, {0x40, 0x40}, {0x40, 0x40, 0x01}, {0x40, 0x40, 0x01, 0x07},
      {0x40, 0x40, 0x01, 0x07, 0, 0, 0, 0}, {0x40, 0x41, 0x40, 0x01, 0x07, 0, 0, 0, 0, 0},
  };
  for (const auto& bytes : cases) {
    ExpectIncorrectResponse([&] { Response::Parse(ByteRef(bytes)); }, "buffer");
    auto stream = StreamOf(bytes);
    ExpectIncorrectResponse([&] { Response::Parse(stream); }, "stream");
    auto pieces = StreamOf(bytes);
    ExpectIncorrectResponse([&] { Response::Parse(pieces, [](std::uint32_t, const std::uint8_t*, std::size_t) {}); },
                            "pieces");
  }
}

TEST(ControlResponse, HostileLengthsNeedTheirBytes) {
  const Bytes bytes{0x40, 0x40, 0x01, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3};
  ExpectIncorrectResponse([&] { Response::Parse(ByteRef(bytes)); }, "buffer");
  auto stream = StreamOf(bytes);
  ExpectIncorrectResponse([&] { Response::Parse(stream); }, "stream");
  const Bytes atCap{0x40, 0x40, 0x01, 0x07, 0x01, 0x00, 0x00, 0x00, 1};
  EXPECT_EQ(Response::Parse(ByteRef(atCap)).payload.size(), kMaxBufferedPayload);
}

TEST(ControlResponse, PiecesOf1024ThenTheEndMarker) {
  struct Case {
    std::uint32_t length;
    std::vector<std::size_t> pieces;
  };
  const Case cases[] = {{2048, {1024, 1024, 0}}, {0, {0}}, {1025, {1024, 1}}};
  for (const auto& c : cases) {
    Bytes bytes{0x40, 0x40, 0x01, 0x0B, static_cast<std::uint8_t>(c.length >> 24),
                static_cast<std::uint8_t>(c.length >> 16), static_cast<std::uint8_t>(c.length >> 8),
                static_cast<std::uint8_t>(c.length)};
    for (std::uint32_t i = 0; i < c.length; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    bytes.push_back(0);  // something must follow the length field
    auto stream = StreamOf(bytes);
    std::vector<std::size_t> lengths;
    Bytes collected;
    bool ended = false;
    Response::Parse(stream, [&](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
      EXPECT_EQ(id, 0x10Bu);
      EXPECT_FALSE(ended);
      if (!data) {
        ended = length == 0;
        return;
      }
      lengths.push_back(length);
      collected.insert(collected.end(), data, data + length);
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(lengths, c.pieces);
    EXPECT_EQ(collected, Bytes(bytes.begin() + 8, bytes.begin() + 8 + c.length));
  }
}

}  // namespace
