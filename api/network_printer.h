#pragma once
// One TCP connection to a printer's network control port.
#include <cstddef>
#include <cstdint>

namespace pym::api {

inline constexpr std::uint16_t kControlPort = 48001;

class CNetworkPrinter {
 public:
  CNetworkPrinter() = default;
  ~CNetworkPrinter();
  CNetworkPrinter(const CNetworkPrinter&) = delete;
  CNetworkPrinter& operator=(const CNetworkPrinter&) = delete;

  // 0; -3 the address does not answer, -4 no socket, -5 the connection fails.
  int Open(const char* address, std::uint16_t port);
  void Close();
  // 0 when every byte went out, else -1.
  int Write(const std::uint8_t* data, std::size_t length);
  // Collects one reply: until the length its header announces (or `capacity`) has
  // arrived, or the printer stays silent for the read's time-out. 0 with the byte count
  // in `capacity`; -1 when nothing arrived or the receive failed.
  int Read(std::uint8_t* buffer, std::size_t* capacity);
  // Read, then: the first `headerLength` bytes must equal `expected` (else -12) and the
  // result byte behind them must be 0 (else -13).
  int ReadVerify(const std::uint8_t* expected, std::size_t headerLength, std::uint8_t* buffer,
                 std::size_t capacity);

 private:
  int socket_ = -1;
};

// CNetworkPrinter::Read on a connected socket, with a pause of `settleMilliseconds`
// before the first receive.
int read_reply(int socket, std::uint8_t* buffer, std::size_t* capacity, int settleMilliseconds);
// The checks of ReadVerify on the `received` bytes of a reply: -12 or -13, else 0.
int check_reply(const std::uint8_t* expected, std::size_t headerLength, const std::uint8_t* reply,
                std::size_t received);

// The 12-byte control request of `id`: "@@", id, length 4, four zero bytes.
struct ControlFrame {
  std::uint8_t bytes[12];
};
ControlFrame control_request(std::uint16_t id);
// The 8-byte reply header expected for request `id` with `payloadLength` bytes.
struct ControlReplyHeader {
  std::uint8_t bytes[8];
};
ControlReplyHeader control_reply_header(std::uint16_t id, std::uint32_t payloadLength);

}  // namespace pym::api
