// Replies of a printer's network control port, as the library's status and control
// calls collect and check them: arbitrary bytes from a connected socket.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "api/network_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two bytes choose the reply buffer; the rest is what the printer sends, small enough
  // for the socket to hold it whole.
  if (size < 2) return 0;
  const std::size_t capacity = static_cast<std::size_t>(data[0] << 8 | data[1]);
  data += 2;
  size = std::min<std::size_t>(size - 2, 65536);
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) std::abort();
  int buffer = 1 << 20;
  setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
  setsockopt(ends[0], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  if (size && send(ends[1], data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) std::abort();
  shutdown(ends[1], SHUT_WR);
  std::vector<std::uint8_t> reply(capacity);
  std::size_t received = capacity;
  const int r = pym::api::read_reply(ends[0], reply.data(), &received, 0);
  if (r == 0 && (received == 0 || received > capacity || received > size)) std::abort();
  if (r == 0) {
    const pym::api::ControlReplyHeader expected = pym::api::control_reply_header(0x0101, 0);
    pym::api::check_reply(expected.bytes, sizeof expected.bytes, reply.data(), received);
  }
  close(ends[0]);
  close(ends[1]);
  return 0;
}
