#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZrBidi::communications {

// One open bidirectional byte channel to a printer; destroying it closes the channel.
class Stream {
 public:
  virtual ~Stream() = default;
  // Writes all bytes; true when all were written.
  virtual bool SendData(const std::uint8_t* data, std::size_t length) = 0;
  // Waits for data and reads at most buffer.size() bytes to its start, never resizing it;
  // ok is false when nothing could be read. May throw the transport exceptions.
  virtual std::size_t RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) = 0;

  // Waits of reads and writes end here at the latest (TimeoutException); none by default.
  void SetDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
  std::chrono::steady_clock::time_point Deadline() const { return deadline_; }

 private:
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
};

inline constexpr int kUsbInterface = 0;
inline constexpr int kNetworkInterface = 1;

// Knows how to reach one printer and opens streams to it.
class Connector {
 public:
  virtual ~Connector() = default;
  virtual std::string GetIEEE1284DeviceID() = 0;
  virtual std::unique_ptr<Stream> OpenUsb() = 0;
  virtual std::unique_ptr<Stream> OpenNetwork(std::uint16_t port) = 0;
  virtual bool IsConnected() = 0;
  // kUsbInterface or kNetworkInterface.
  virtual int Interface() const = 0;
  // The channel's transfer unit; 0 when none is known.
  virtual std::size_t MaxPacketSize() = 0;
};

}  // namespace ZrBidi::communications
