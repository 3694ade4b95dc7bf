// The online test of a network address on loopback: the echo where this process may
// send one, else the printer's job port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "api/print_queues.h"
#include "platform/reachability.h"

namespace {

using namespace std::chrono_literals;

// A loopback address of its own, so that no other test's listener answers for it.
constexpr const char* kHost = "127.0.0.171";
constexpr std::uint16_t kJobPort = 48000;

class JobPortListener {
 public:
  JobPortListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kJobPort);
    inet_pton(AF_INET, kHost, &address.sin_addr);
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 4) == 0;
  }
  ~JobPortListener() { ::close(fd_); }
  bool listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

TEST(OnlineLan, LoopbackHostAnswersWithOrWithoutPortInTheAddress) {
  if (pym::platform::icmp_echo(kHost, 1000ms) == pym::platform::EchoResult::Reply) {
    EXPECT_TRUE(PrinterIsOnlineLAN(kHost));
    EXPECT_TRUE(PYM_IsOnlineAddress("127.0.0.171:9100"));
    return;
  }
  {
    JobPortListener listener;
    if (!listener.listening()) GTEST_SKIP() << "job port of " << kHost << " is taken";
    EXPECT_TRUE(PrinterIsOnlineLAN(kHost));
    EXPECT_TRUE(PYM_IsOnlineAddress("127.0.0.171:9100"));
    EXPECT_TRUE(PrinterIsOnlineLAN("user@127.0.0.171"));
  }
  EXPECT_FALSE(PrinterIsOnlineLAN(kHost)) << "nothing listens any more";
}

TEST(OnlineLan, MissingAddressIsOffline) {
  EXPECT_FALSE(PrinterIsOnlineLAN(""));
  EXPECT_FALSE(PrinterIsOnlineLAN(nullptr));
}

}  // namespace
