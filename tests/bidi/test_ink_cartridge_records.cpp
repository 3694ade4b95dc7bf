#include "bidi/status/ink_cartridge_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "status_block_builder.h"

namespace ZrBidi::commands {
namespace {

using ZrBidi::testing::StatusBlock;

// A record {exists, status, capacity, remain} at `offset`.
void PutRecord(StatusBlock& block, std::size_t offset, std::uint32_t exists, std::uint32_t status,
               std::uint32_t capacity, std::uint64_t remain) {
  block.Be32(offset, exists).Be32(offset + 4, status).Be32(offset + 8, capacity).Be64(offset + 12, remain);
}

std::string Text(const nlohmann::json& json) { return json.dump(); }

TEST(InkCartridgeStatus, RecordFields) {
  StatusBlock block(20);
  PutRecord(block, 0, 1, 2, 8, 0x0000000100000000ULL);
  const InkCartridgeStatus cartridge = ParseInkCartridgeStatus(block.view());
  EXPECT_TRUE(cartridge.exists);
  EXPECT_EQ(Text(cartridge), R"({"capacity":"pouch_350cc","exists":true,"remain":4294967296,"status":"filter_pouch"})");
}

TEST(InkCartridgeStatus, ExistsIsTheFirstWordOnly) {
  StatusBlock block(20);
  PutRecord(block, 0, 0, 1, 1, 5);
  EXPECT_FALSE(ParseInkCartridgeStatus(block.view()).exists);
  block.Be32(0, 0x01000000);
  EXPECT_TRUE(ParseInkCartridgeStatus(block.view()).exists);
}

TEST(InkCartridgeStatus, UnlistedPouchCodesGiveTheEmptyText) {
  const struct {
    std::uint32_t code;
    const char* status;
    const char* capacity;
  } cases[] = {
      {0, R"("normal")", R"("")"},
      {1, R"("maintenance_solution_pouch")", R"("pouch_200cc")"},
      {2, R"("filter_pouch")", R"("pouch_500cc")"},
      {3, R"("error")", R"("pouch_700cc")"},
      {4, R"("bulk_pouch_life_is_over")", R"("bulk_10l")"},
      {5, R"("")", R"("bulk_60l")"},
      {6, R"("")", R"("bottle_2l")"},
      {7, R"("")", R"("bottle_20l")"},
      {8, R"("")", R"("pouch_350cc")"},
      {9, R"("")", R"("")"},
      {0xFFFFFFFF, R"("")", R"("")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(InkPouchStatus{c.code}), c.status) << c.code;
    EXPECT_EQ(Text(InkPouchCapacity{c.code}), c.capacity) << c.code;
  }
}

// The readable data may end before, inside or after a record; what lies beyond reads 0.
TEST(InkCartridgeStatus, FieldsBeyondTheEndReadZero) {
  StatusBlock block(20);
  PutRecord(block, 0, 1, 3, 2, 77);
  const unsigned char* record = block.bytes().data();
  const struct {
    std::ptrdiff_t readable;
    bool exists;
    std::uint32_t status;
    std::uint32_t capacity;
    std::uint64_t remain;
  } cases[] = {
      {20, true, 3, 2, 77}, {30, true, 3, 2, 77}, {19, true, 3, 2, 0}, {12, true, 3, 2, 0},
      {11, true, 3, 0, 0},  {10, true, 3, 0, 0},  {8, true, 3, 0, 0},  {7, true, 0, 0, 0},
      {4, true, 0, 0, 0},   {3, false, 0, 0, 0},  {0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    StatusBlock padded(40);
    PutRecord(padded, 0, 1, 3, 2, 77);
    const unsigned char* begin = c.readable > 20 ? padded.bytes().data() : record;
    const InkCartridgeStatus cartridge = ParseInkCartridgeStatus(begin, begin + c.readable);
    EXPECT_EQ(cartridge.exists, c.exists) << c.readable;
    EXPECT_EQ(static_cast<std::uint32_t>(cartridge.status), c.status) << c.readable;
    EXPECT_EQ(static_cast<std::uint32_t>(cartridge.capacity), c.capacity) << c.readable;
    EXPECT_EQ(cartridge.remain, c.remain) << c.readable;
  }
  // An end before the record reads nothing.
  const InkCartridgeStatus none = ParseInkCartridgeStatus(record + 4, record + 2);
  EXPECT_FALSE(none.exists);
  EXPECT_EQ(none.remain, 0U);
}

TEST(InkCartridgeStatus, ReplyRecordsLandInTheirColours) {
  StatusBlock reply(kInkCartridgeReplySize);
  reply.Be32(0, 0xDEADBEEF);  // the result word is not the decoder's
  PutRecord(reply, 4, 1, 0, 1, 1);     // black
  PutRecord(reply, 24, 1, 1, 2, 2);    // yellow
  PutRecord(reply, 44, 1, 2, 3, 3);    // cyan
  PutRecord(reply, 64, 1, 3, 4, 4);    // magenta
  PutRecord(reply, 84, 1, 4, 5, 5);    // white12
  PutRecord(reply, 104, 0, 5, 6, 6);   // white34
  EXPECT_EQ(Text(ParseInkCartridgeStatusResponse(reply.view())),
            R"({"black":{"capacity":"pouch_200cc","exists":true,"remain":1,"status":"normal"},)"
            R"("cyan":{"capacity":"pouch_700cc","exists":true,"remain":3,"status":"filter_pouch"},)"
            R"("magenta":{"capacity":"bulk_10l","exists":true,"remain":4,"status":"error"},)"
            R"("white12":{"capacity":"bulk_60l","exists":true,"remain":5,"status":"bulk_pouch_life_is_over"},)"
            R"("white34":{"capacity":"bottle_2l","exists":false,"remain":6,"status":""},)"
            R"("yellow":{"capacity":"pouch_500cc","exists":true,"remain":2,"status":"maintenance_solution_pouch"}})");
}

TEST(InkCartridgeStatus, ShortReplyReadsTheMissingRecordsAsZero) {
  StatusBlock reply(kInkCartridgeReplySize);
  for (std::size_t offset = 4; offset < kInkCartridgeReplySize; offset += 20) PutRecord(reply, offset, 1, 1, 1, 9);
  const CmykWhiteInkCartridgeStatus cartridges = ParseInkCartridgeStatusResponse(reply.view(54));
  EXPECT_TRUE(cartridges.black.exists);
  EXPECT_EQ(cartridges.yellow.remain, 9U);
  EXPECT_TRUE(cartridges.cyan.exists);  // 10 bytes of the cyan record are present
  EXPECT_EQ(static_cast<std::uint32_t>(cartridges.cyan.capacity), 0U);
  EXPECT_FALSE(cartridges.magenta.exists);
  EXPECT_FALSE(cartridges.white34.exists);
  EXPECT_FALSE(ParseInkCartridgeStatusResponse(reply.view(0)).black.exists);
}

}  // namespace
}  // namespace ZrBidi::commands
