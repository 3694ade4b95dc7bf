#include "platform/reachability.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace pym::platform {
namespace {

constexpr std::uint8_t kEchoRequestV4 = 8;
constexpr std::uint8_t kEchoReplyV4 = 0;
constexpr std::uint8_t kEchoRequestV6 = 128;
constexpr std::uint8_t kEchoReplyV6 = 129;
constexpr std::size_t kEchoSize = 28;
constexpr std::size_t kReplyCapacity = 1518;

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct AddrInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddrInfoList = std::unique_ptr<addrinfo, AddrInfoFree>;

AddrInfoList resolve(std::string_view host, const char* service, int socktype) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = socktype;
  addrinfo* list = nullptr;
  const std::string name(host);
  if (name.empty() || getaddrinfo(name.c_str(), service, &hints, &list) != 0) return nullptr;
  return AddrInfoList(list);
}

bool wait_for(int fd, short events, std::chrono::milliseconds limit) {
  pollfd entry{fd, events, 0};
  int ready;
  do {
    ready = ::poll(&entry, 1, static_cast<int>(limit.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

bool same_host(const sockaddr_storage& from, const addrinfo& target) {
  if (from.ss_family != target.ai_family) return false;
  if (from.ss_family == AF_INET) {
    const auto& a = reinterpret_cast<const sockaddr_in&>(from);
    const auto& b = *reinterpret_cast<const sockaddr_in*>(target.ai_addr);
    return a.sin_addr.s_addr == b.sin_addr.s_addr;
  }
  const auto& a = reinterpret_cast<const sockaddr_in6&>(from);
  const auto& b = *reinterpret_cast<const sockaddr_in6*>(target.ai_addr);
  return std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
}

std::array<std::uint8_t, kEchoSize> echo_request(bool ipv4) {
  std::array<std::uint8_t, kEchoSize> request{};
  request[0] = ipv4 ? kEchoRequestV4 : kEchoRequestV6;
  const std::uint16_t sum = internet_checksum(request);
  request[2] = static_cast<std::uint8_t>(sum >> 8);
  request[3] = static_cast<std::uint8_t>(sum);
  return request;
}

}  // namespace

std::uint16_t internet_checksum(std::span<const std::uint8_t> bytes) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) sum += (std::uint32_t{bytes[i]} << 8) | bytes[i + 1];
  if (i < bytes.size()) sum += std::uint32_t{bytes[i]} << 8;
  sum = (sum >> 16) + (sum & 0xFFFF);
  sum += sum >> 16;
  return static_cast<std::uint16_t>(~sum);
}

EchoResult icmp_echo(std::string_view host, std::chrono::milliseconds limit) {
  const AddrInfoList target = resolve(host, nullptr, SOCK_DGRAM);
  if (!target) return EchoResult::NoReply;
  const bool ipv4 = target->ai_family == AF_INET;
  const int protocol = ipv4 ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
  Socket socket(::socket(target->ai_family, SOCK_DGRAM, protocol));
  if (!socket) {
    const bool refused = errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT;
    return refused ? EchoResult::NotPermitted : EchoResult::NoReply;
  }
  // The kernel fills in the identifier (and, for IPv6, the checksum) of a datagram socket.
  const auto request = echo_request(ipv4);
  if (::sendto(socket.get(), request.data(), request.size(), 0, target->ai_addr,
               target->ai_addrlen) < 1)
    return EchoResult::NoReply;
  if (!wait_for(socket.get(), POLLIN, limit)) return EchoResult::NoReply;
  std::array<std::uint8_t, kReplyCapacity> reply{};
  sockaddr_storage from{};
  socklen_t fromLength = sizeof from;
  // Datagram ICMP sockets deliver the ICMP message without the IP header.
  const ssize_t received = ::recvfrom(socket.get(), reply.data(), reply.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
  if (received < 1) return EchoResult::NoReply;
  const std::uint8_t expected = ipv4 ? kEchoReplyV4 : kEchoReplyV6;
  return same_host(from, *target) && reply[0] == expected ? EchoResult::Reply
                                                          : EchoResult::NoReply;
}

bool tcp_connects(std::string_view host, std::uint16_t port, std::chrono::milliseconds limit) {
  const AddrInfoList target = resolve(host, std::to_string(port).c_str(), SOCK_STREAM);
  if (!target) return false;
  Socket socket(::socket(target->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) return false;
  if (::connect(socket.get(), target->ai_addr, target->ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS || !wait_for(socket.get(), POLLOUT, limit)) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace pym::platform
