#pragma once
// One TCP connection to a printer, over a non-blocking POSIX socket.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZrBidi::mac {

class NetworkPort {
 public:
  // Starts connecting; a connection that cannot be made shows itself as a time-out of
  // the first write or read.
  NetworkPort(std::string_view host, std::uint16_t port);
  ~NetworkPort();
  NetworkPort(NetworkPort&&) noexcept;
  NetworkPort& operator=(NetworkPort&&) noexcept;
  NetworkPort(const NetworkPort&) = delete;
  NetworkPort& operator=(const NetworkPort&) = delete;

  using TimePoint = std::chrono::steady_clock::time_point;

  // Waits about 100 ms for the socket to take data (TimeoutException "Timeout: not
  // ready to write." otherwise), then sends until all is sent; false when cut short,
  // or when the printer takes nothing for a read wait or until the deadline.
  bool Write(const std::uint8_t* data, std::size_t length, TimePoint deadline = TimePoint::max());
  // Waits about 10 s for data, never past the deadline (TimeoutException "Timeout: no
  // data to read."), then one read; ok is false and 0 returned when the peer closed or
  // the read failed.
  std::size_t Read(std::uint8_t* data, std::size_t length, bool& ok, TimePoint deadline = TimePoint::max());

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ZrBidi::mac
