#pragma once
// Whether a network host answers: an ICMP echo over a datagram ICMP socket (no raw
// socket, no privileges), or a TCP connection where such sockets are not allowed.
#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

namespace pym::platform {

enum class EchoResult {
  Reply,        // an echo reply came from the host in time
  NoReply,      // unresolvable, unsendable, no reply in time, or a reply of another kind
  NotPermitted  // this process may not open a datagram ICMP socket (net.ipv4.ping_group_range)
};

// One echo request to the first address `host` resolves to; waits at most `limit`.
EchoResult icmp_echo(std::string_view host, std::chrono::milliseconds limit);

// True when a TCP connection to host:port is accepted within `limit`.
bool tcp_connects(std::string_view host, std::uint16_t port, std::chrono::milliseconds limit);

// The Internet checksum (RFC 1071) of `bytes`, ready to be stored big-endian.
std::uint16_t internet_checksum(std::span<const std::uint8_t> bytes);

}  // namespace pym::platform
