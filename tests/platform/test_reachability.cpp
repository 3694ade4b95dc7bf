// The echo and connection tests behind the online state of network queues (loopback only).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/reachability.h"

namespace {

using namespace std::chrono_literals;
using pym::platform::EchoResult;

TEST(InternetChecksum, OnesComplementSumFolded) {
  // Bytes pair up into 16-bit words, high byte first; carries are added back in and the sum is
  // inverted. The RFC row adds up to 0x2DDF0, folds to 0xDDF2 and inverts to 0x220D.
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::uint16_t sum;
  };
  const Case cases[] = {
      {{}, 0xFFFF},
      {{0x08, 0x00, 0x00, 0x00}, 0xF7FF},  // echo request, zero identifier and sequence
      {{0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7}, 0x220D},  // RFC 1071 example
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0x0000},
      {{0x01}, 0xFEFF},  // an odd last byte counts as the high half
  };
  for (const Case& c : cases) EXPECT_EQ(pym::platform::internet_checksum(c.bytes), c.sum);
}

// Opening an ICMP socket can need rights that the test run lacks, so that outcome passes as well;
// only silence from loopback fails.
TEST(IcmpEcho, LoopbackAnswersOrTheSocketIsNotAllowed) {
  const EchoResult result = pym::platform::icmp_echo("127.0.0.1", 1000ms);
  EXPECT_NE(result, EchoResult::NoReply);
}

TEST(IcmpEcho, EmptyNameHasNoReply) {
  EXPECT_EQ(pym::platform::icmp_echo("", 100ms), EchoResult::NoReply);
}

// A loopback listener on a port that the system picks, since the port is left 0 for bind() and
// read back with getsockname(). If any step fails port() stays 0, which the test checks first.
class Listener {
 public:
  Listener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(fd_, 1) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second call do nothing: the test closes the socket early and the destructor closes
    // again.
    fd_ = -1;
  }
  std::uint16_t port() const { return port_; }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

TEST(TcpConnects, ListeningPortConnectsClosedPortDoesNot) {
  Listener listener;
  ASSERT_NE(listener.port(), 0);
  // Nobody calls accept(); the system completes the connection for a listening socket by itself.
  EXPECT_TRUE(pym::platform::tcp_connects("127.0.0.1", listener.port(), 1000ms));
  const std::uint16_t port = listener.port();
  listener.close();
  EXPECT_FALSE(pym::platform::tcp_connects("127.0.0.1", port, 1000ms));
}

}  // namespace
