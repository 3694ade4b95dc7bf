#include "bidi/status/ipv4_address.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ZrBidi::commands {
namespace {

TEST(Ipv4Address, WritesDottedDecimalWithoutLeadingZeros) {
  const struct {
    Ipv4Address address;
    const char* json;
  } cases[] = {
      {{10, 0, 0, 1}, R"("10.0.0.1")"},
      {{192, 168, 0, 10}, R"("192.168.0.10")"},
      {{}, R"("0.0.0.0")"},
      {{255, 255, 255, 0}, R"("255.255.255.0")"},
      {std::array<std::uint8_t, 4>{1, 2, 3, 4}, R"("1.2.3.4")"},
  };
  for (const auto& c : cases) EXPECT_EQ(nlohmann::json(c.address).dump(), c.json);
}

TEST(Ipv4Address, ArrayFormKeepsDottedOrder) {
  EXPECT_EQ(Ipv4Address(std::array<std::uint8_t, 4>{192, 168, 1, 20}), Ipv4Address(192, 168, 1, 20));
  EXPECT_NE(Ipv4Address(1, 2, 3, 4), Ipv4Address(4, 3, 2, 1));
}

}  // namespace
}  // namespace ZrBidi::commands
