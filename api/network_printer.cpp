#include "api/network_printer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "api/print_queues.h"
#include "platform/byte_order.h"

namespace pym::api {
namespace {

constexpr int kRoundMilliseconds = 500;
constexpr int kSilentRounds = 6;
constexpr int kSettleMilliseconds = 10;
constexpr std::size_t kHeaderSize = 8;

bool wait_readable(int socket, int milliseconds) {
  pollfd entry{socket, POLLIN, 0};
  int ready;
  do ready = poll(&entry, 1, milliseconds);
  while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// The whole reply's size once its header is in, else the buffer's.
std::size_t reply_goal(const std::uint8_t* buffer, std::size_t received, std::size_t capacity) {
  if (received < kHeaderSize) return capacity;
  const std::uint64_t announced = kHeaderSize + std::uint64_t{load_be32(buffer + 4)};
  return announced < capacity ? static_cast<std::size_t>(announced) : capacity;
}

}  // namespace

ControlFrame control_request(std::uint16_t id) {
  ControlFrame frame{{'@', '@'}};
  store_be16(frame.bytes + 2, id);
  store_be32(frame.bytes + 4, 4);
  return frame;
}

ControlReplyHeader control_reply_header(std::uint16_t id, std::uint32_t payloadLength) {
  ControlReplyHeader header{{'@', '@'}};
  store_be16(header.bytes + 2, static_cast<std::uint16_t>(id + 0x100));
  store_be32(header.bytes + 4, payloadLength);
  return header;
}

CNetworkPrinter::~CNetworkPrinter() { Close(); }

void CNetworkPrinter::Close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

int CNetworkPrinter::Open(const char* address, std::uint16_t port) {
  Close();
  if (!address || !PYM_IsOnlineAddress(address)) return -3;
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  if (inet_pton(AF_INET, address, &peer.sin_addr) != 1) return -5;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -4;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    ::close(fd);
    return -5;
  }
  socket_ = fd;
  return 0;
}

int CNetworkPrinter::Write(const std::uint8_t* data, std::size_t length) {
  if (socket_ < 0) return -1;
  while (length > 0) {
    const ssize_t sent = ::send(socket_, data, length, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return -1;
    data += sent;
    length -= static_cast<std::size_t>(sent);
  }
  return 0;
}

int CNetworkPrinter::Read(std::uint8_t* buffer, std::size_t* capacity) {
  return read_reply(socket_, buffer, capacity, kSettleMilliseconds);
}

int read_reply(int socket, std::uint8_t* buffer, std::size_t* capacity, int settleMilliseconds) {
  if (socket < 0 || !buffer || !capacity) return -1;
  const std::size_t room = *capacity;
  std::size_t received = 0;
  int silentRounds = 0;
  while (received < reply_goal(buffer, received, room) && silentRounds < kSilentRounds) {
    if (!wait_readable(socket, kRoundMilliseconds)) {
      ++silentRounds;
      continue;
    }
    // A moment for the rest of a burst, so one receive takes it.
    if (received == 0 && settleMilliseconds > 0) ::usleep(static_cast<useconds_t>(settleMilliseconds) * 1000);
    const ssize_t count = ::recv(socket, buffer + received, reply_goal(buffer, received, room) - received, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // closed or failed: what arrived is the reply
    received += static_cast<std::size_t>(count);
    silentRounds = 0;
  }
  *capacity = received;
  return received == 0 ? -1 : 0;
}

int CNetworkPrinter::ReadVerify(const std::uint8_t* expected, std::size_t headerLength, std::uint8_t* buffer,
                                std::size_t capacity) {
  std::size_t received = capacity;
  if (Read(buffer, &received) != 0) return -1;
  return check_reply(expected, headerLength, buffer, received);
}

int check_reply(const std::uint8_t* expected, std::size_t headerLength, const std::uint8_t* reply,
                std::size_t received) {
  // Only the bytes that arrived are looked at; the rest of the buffer is stale.
  if (received < headerLength + 4 || std::memcmp(reply, expected, headerLength) != 0) return -12;
  if (reply[headerLength + 3] != 0) return -13;
  return 0;
}

}  // namespace pym::api
