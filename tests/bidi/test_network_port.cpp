// The TCP port against a small loopback peer: reads return what has arrived, a full
// send buffer does not end a write, and a closed peer ends the reading.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "bidi/communications/network_port.h"

using ZrBidi::mac::NetworkPort;

namespace {

// A listener on 127.0.0.1 with a port of the kernel's choosing.
class LoopbackPeer {
 public:
  LoopbackPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackPeer() {
    Join();
    close(listener_);
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  std::uint16_t port() const { return port_; }
  // Runs `serve` with the accepted connection on a thread; the connection closes after.
  template <typename Handler>
  void Serve(Handler serve) {
    thread_ = std::thread([this, serve] {
      const int connection = accept(listener_, nullptr, nullptr);
      serve(connection);
      close(connection);
    });
  }

 private:
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

}  // namespace

TEST(NetworkPort, ReadsWhatHasArrivedSegmentBySegment) {
  LoopbackPeer peer;
  peer.Serve([](int connection) {
    const std::vector<std::uint8_t> segment(1000, 0x5A);
    for (int i = 0; i < 3; ++i) {
      send(connection, segment.data(), segment.size(), MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
  });
  NetworkPort port("127.0.0.1", peer.port());
  std::vector<std::uint8_t> buffer(0x100000);
  std::size_t total = 0;
  int reads = 0;
  bool ok = true;
  while (ok) {
    const std::size_t count = port.Read(buffer.data(), buffer.size(), ok);
    if (ok) {
      ++reads;
      total += count;
      EXPECT_LE(count, 1000u);
    } else {
      EXPECT_EQ(count, 0u);  // the peer closed
    }
  }
  EXPECT_EQ(total, 3000u);
  EXPECT_LE(reads, 3);
}

TEST(NetworkPort, AWriteLargerThanTheSendBufferGoesOutWhole) {
  LoopbackPeer peer;
  std::size_t received = 0;
  peer.Serve([&](int connection) {
    std::vector<std::uint8_t> buffer(65536);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the sender's buffer fill
    for (;;) {
      const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
      if (count <= 0) break;
      received += static_cast<std::size_t>(count);
    }
  });
  const std::vector<std::uint8_t> data(16u << 20, 0x11);
  {
    NetworkPort port("127.0.0.1", peer.port());
    EXPECT_TRUE(port.Write(data.data(), data.size()));
  }
  peer.Join();
  EXPECT_EQ(received, data.size());
}
