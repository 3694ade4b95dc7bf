#include "bidi/control/ink_cartridge_query.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bidi/error.h"
#include "status_block_builder.h"

namespace ZrBidi::control {
namespace {

using ZrBidi::testing::StatusBlock;

Response Reply(std::uint16_t identifier, std::size_t size) {
  StatusBlock payload(size);
  payload.Be32(0, 0x12345678);  // not a result code on this channel
  if (size >= 24) payload.Be32(4, 1).Be32(8, 2).Be32(12, 8).Be64(16, 4294967296ULL);  // black
  if (size >= 64) payload.Be32(44, 1);                                                // cyan
  return Response{identifier, payload.bytes()};
}

TEST(ControlInkCartridgeStatus, RequestFrame) {
  const Bytes frame = InkCartridgeStatus().CreateRequest().Serialize();
  EXPECT_EQ(frame, (Bytes{0x40, 0x40, 0x00, 0x09, 0x00, 0x00, 0x00, 0x04, 0, 0, 0, 0}));
}

TEST(ControlInkCartridgeStatus, ParsesTheSixRecords) {
  const InkCartridgeStatusResponse response = InkCartridgeStatus().ParseResponse(Reply(0x109, 124));
  EXPECT_EQ(response.id, 0x109U);
  EXPECT_EQ(nlohmann::json(response.status.black).dump(),
            R"({"capacity":"pouch_350cc","exists":true,"remain":4294967296,"status":"filter_pouch"})");
  EXPECT_TRUE(response.status.cyan.exists);
  EXPECT_FALSE(response.status.yellow.exists);
}

TEST(ControlInkCartridgeStatus, RefusesShortOrForeignReplies) {
  const struct {
    std::uint16_t identifier;
    std::size_t size;
  } cases[] = {{0x109, 123}, {0x109, 0}, {0x107, 124}, {0x10A, 200}};
  for (const auto& c : cases) {
    try {
      InkCartridgeStatus().ParseResponse(Reply(c.identifier, c.size));
      ADD_FAILURE() << c.identifier << " " << c.size;
    } catch (const Error& error) {
      EXPECT_EQ(error.Code(), ErrorCode::IncorrectResponse);
    }
  }
}

}  // namespace
}  // namespace ZrBidi::control
