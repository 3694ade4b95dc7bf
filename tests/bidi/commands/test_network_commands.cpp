#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bidi/commands/network_settings.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;

TEST(IpAddressConfiguration, UpdateSendsTheModeAsAWord) {
  EXPECT_EQ(RequestPayload(UpdateIpAddressConfiguration(1)), Hex("00 00 00 01 00 00 00 00"));
  EXPECT_EQ(RequestPayload(UpdateIpAddressConfiguration(0)), Bytes(8, 0));
  for (zrbidi_ip_address_configuration_t mode : {2u, 0xFFFFFFFFu})
    EXPECT_EQ(CodeOf([&] { RequestPayload(UpdateIpAddressConfiguration(mode)); }), ErrorCode::InvalidArgument);
}

TEST(IpAddressConfiguration, FetchReplies) {
  struct Case {
    Bytes reply;
    std::uint32_t code;
    zrbidi_ip_address_configuration_t mode;
  };
  const Case cases[] = {
      {Hex("00 00 00 09"), 9, 0},                // mode missing: 0
      {Hex("00 00 00 00 00 00"), 0, 0},          // half a mode word reads 0 as well
      {Hex("00 00 00 00 00 00 00 01"), 0, 1},
      {Hex("00 00"), 0, 0},                      // result code missing: 0
  };
  for (const Case& c : cases) {
    const auto parsed = ParsePayload(FetchIpAddressConfiguration(), c.reply);
    EXPECT_EQ(parsed.resultCode, c.code);
    EXPECT_EQ(parsed.payload, c.mode);
  }
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchIpAddressConfiguration(), Hex("00 00 00 00 00 00 00 02")); }),
            ErrorCode::IncorrectResponse);
}

TEST(Ipv4Address, RecordBytesAreSentAsTheyLie) {
  zrbidi_ipv4_address_set_tag addresses{};
  const Bytes wire = Hex("C0 A8 01 14 FF FF FF 00 C0 A8 01 01");
  std::memcpy(&addresses, wire.data(), wire.size());
  EXPECT_EQ(RequestPayload(UpdateIpv4Address(addresses)), wire);
}

TEST(HostName, UpdateFillsOrCutsTheField) {
  const std::string_view shortName = "print";
  Bytes expected(32, 0);
  std::copy(shortName.begin(), shortName.end(), expected.begin());
  EXPECT_EQ(RequestPayload(UpdateHostName(shortName)), expected);

  const std::string longName(40, 'h');
  EXPECT_EQ(RequestPayload(UpdateHostName(longName)), Bytes(32, 'h'));
}

TEST(HostName, FetchTakesTheWholeField) {
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchHostName(), CodeReply(0, 35)); }), ErrorCode::IncorrectResponse);
  Bytes reply = CodeReply(0, 36);
  reply[4] = 'a';
  reply[5] = 'b';
  const auto parsed = ParsePayload(FetchHostName(), reply);
  EXPECT_EQ(parsed.payload.size(), 32u);
  EXPECT_EQ(parsed.payload, std::string("ab") + std::string(30, '\0'));
}

TEST(NetworkSettings, UpdateRepliesNeedEightBytes) {
  const std::string_view name = "x";
  EXPECT_EQ(CodeOf([&] { ParsePayload(UpdateHostName(name), CodeReply(0, 7)); }), ErrorCode::IncorrectResponse);
  EXPECT_EQ(ParsePayload(UpdateHostName(name), CodeReply(2, 8)), 2u);
  EXPECT_EQ(ParsePayload(UpdateIpv4Address({}), CodeReply(1, 8)), 1u);
  EXPECT_EQ(ParsePayload(UpdateIpAddressConfiguration(0), CodeReply(0, 8)), 0u);
}

}  // namespace
