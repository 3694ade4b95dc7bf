/*
 * Keeps one non-blocking TCP socket and adds the waiting itself with poll. The constructor merely
 * starts the connection; Write finds out whether it came up before sending, and Read waits for
 * data before a single recv. A failed start leaves the descriptor at -1, which both turn into
 * their time-out exception.
 */
#include "bidi/communications/network_port.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "bidi/communications/exchange_deadline.h"
#include "bidi/communications/transport_exceptions.h"

namespace ZrBidi::mac {
namespace {

constexpr int kWriteWaitSteps = 100;   // of 1 ms

int Connect(std::string_view host, std::uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(std::string(host).c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int fd = -1;
  // Stops at the first address whose connect succeeds or is under way. EINPROGRESS is the normal
  // answer of a non-blocking socket, so it keeps the descriptor.
  for (addrinfo* address = found; address != nullptr && fd < 0; address = address->ai_next) {
    fd = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
    if (fd < 0) continue;
    if (connect(fd, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

// Writable and connected: a refused or failed connection never counts as ready.
bool ReadyToWrite(int fd) {
  if (fd < 0) return false;
  pollfd entry{fd, POLLOUT, 0};
  if (poll(&entry, 1, 0) != 1 || (entry.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 ||
      (entry.revents & POLLOUT) == 0)
    return false;
  // POLLOUT alone does not prove a connection; SO_ERROR holds the outcome of the non-blocking
  // connect.
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// Waits a read wait for the events, never past the deadline.
bool WaitFor(int fd, short events, NetworkPort::TimePoint deadline) {
  pollfd entry{fd, events, 0};
  for (;;) {
    // Worked out anew after an interrupting signal, so that the retry still respects the deadline.
    const auto wait = communications::WaitBefore(deadline, communications::ReadWait());
    if (wait.count() == 0) return false;
    const int result = poll(&entry, 1, static_cast<int>(wait.count()));
    if (result < 0 && errno == EINTR) continue;
    // 0 is a time-out. An error or hang-up also gives 1, and the send or recv that follows then
    // reports it.
    return result == 1;
  }
}

}  // namespace

struct NetworkPort::Impl {
  int fd = -1;
  ~Impl() {
    if (fd >= 0) close(fd);
  }
};

NetworkPort::NetworkPort(std::string_view host, std::uint16_t port) : impl_(std::make_unique<Impl>()) {
  impl_->fd = Connect(host, port);
}

// Defaulted here, where Impl is complete, since unique_ptr needs that to delete it. A moved-from
// port has no Impl and must not be read or written.
NetworkPort::~NetworkPort() = default;
NetworkPort::NetworkPort(NetworkPort&&) noexcept = default;
NetworkPort& NetworkPort::operator=(NetworkPort&&) noexcept = default;

bool NetworkPort::Write(const std::uint8_t* data, std::size_t length, TimePoint deadline) {
  const int fd = impl_->fd;
  bool ready = ReadyToWrite(fd);
  // Polls in short steps while the connection comes up; a descriptor of -1 never becomes ready and
  // runs into the exception below.
  for (int step = 0; !ready && step < kWriteWaitSteps; ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (step + 1 < kWriteWaitSteps) ready = ReadyToWrite(fd);
  }
  if (!ready) throw communications::TimeoutException("Timeout: not ready to write.");

  std::size_t sent = 0;
  while (sent < length) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // could end the process. send may take part of the data, hence the offset.
    const ssize_t count = send(fd, data + sent, length - sent, MSG_NOSIGNAL);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A full send buffer is no failure: wait until the printer takes more.
      if (!WaitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

std::size_t NetworkPort::Read(std::uint8_t* data, std::size_t length, bool& ok, TimePoint deadline) {
  const int fd = impl_->fd;
  if (fd < 0 || !WaitFor(fd, POLLIN, deadline)) throw communications::TimeoutException("Timeout: no data to read.");
  for (;;) {
    const ssize_t count = recv(fd, data, length, 0);
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 means the peer closed the connection in order; a negative one is a failed read.
    // Both give ok false.
    ok = count > 0;
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }
}

}  // namespace ZrBidi::mac
