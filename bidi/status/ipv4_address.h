#pragma once
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ZrBidi::commands {

// An IPv4 address as the printer reports it: four octets in dotted order.
struct Ipv4Address {
  std::array<std::uint8_t, 4> octets{};

  constexpr Ipv4Address() = default;
  constexpr Ipv4Address(std::uint8_t first, std::uint8_t second, std::uint8_t third, std::uint8_t fourth)
      : octets{first, second, third, fourth} {}
  constexpr Ipv4Address(const std::array<std::uint8_t, 4>& dotted) : octets(dotted) {}

  friend constexpr bool operator==(const Ipv4Address&, const Ipv4Address&) = default;
};

// The dotted decimal text, such as "192.168.0.10".
void to_json(nlohmann::json& json, const Ipv4Address& address);

}  // namespace ZrBidi::commands
