/*
 * Takes TCP connections on one background thread and keeps the bytes of each, up to its end, as
 * one job. The constructor binds the socket and starts the thread in Serve, which hands each
 * accepted connection to Receive. Finished jobs pass to callers through jobs_ under lock_, with
 * ended_ waking wait_for_jobs. The destructor signals an eventfd that both poll loops watch, and
 * joins the thread before closing the descriptors it uses.
 */
#include "tools/printer_simulator/raw_job_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace pym::simulator {
namespace {

int Bind(const std::string& address, std::uint16_t port, bool reuse) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int on = 1;
  if (reuse) setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  // inet_pton takes dotted IPv4 text only and returns 0, not -1, for malformed text, so a host
  // name fails here.
  if (inet_pton(AF_INET, address.c_str(), &in.sin_addr) != 1 ||
      bind(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0 || listen(fd, 8) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

RawJobPort::RawJobPort(const std::string& address, std::uint16_t port, bool reuseAddress, RawJobListener listener)
    : listener_(std::move(listener)) {
  listen_ = Bind(address, port, reuseAddress);
  if (listen_ < 0 && port != 0) listen_ = Bind(address, 0, false);
  if (listen_ < 0) throw std::runtime_error("printer simulator: no raw job port on " + address);
  sockaddr_in in{};
  socklen_t size = sizeof in;
  // Reads the port back from the socket, since after the fallback, or for port 0, the kernel chose
  // it.
  getsockname(listen_, reinterpret_cast<sockaddr*>(&in), &size);
  port_ = ntohs(in.sin_port);
  stop_ = eventfd(0, EFD_CLOEXEC);
  // Started last, because Serve polls listen_ and stop_ at once.
  thread_ = std::thread([this] { Serve(); });
}

RawJobPort::~RawJobPort() {
  const std::uint64_t one = 1;
  // Nobody reads the eventfd, so it stays readable: Receive sees it and returns, then Serve sees
  // it too.
  [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
  thread_.join();
  close(listen_);
  close(stop_);
}

std::vector<RawJob> RawJobPort::jobs() const {
  std::lock_guard guard(lock_);
  return jobs_;
}

std::vector<RawJob> RawJobPort::wait_for_jobs(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock guard(lock_);
  // The predicate is tested before waiting, so a count already reached returns at once.
  ended_.wait_for(guard, limit, [&] { return jobs_.size() >= count; });
  return jobs_;
}

void RawJobPort::Serve() {
  for (;;) {
    pollfd fds[2] = {{stop_, POLLIN, 0}, {listen_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents != 0) return;
    if (fds[1].revents & POLLIN) {
      const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) Receive(fd);
    }
  }
}

// One connection after the other, as a printer takes one job at a time.
void RawJobPort::Receive(int fd) {
  RawJob job;
  std::uint8_t buffer[65536];
  bool stopped = false;
  for (;;) {
    pollfd fds[2] = {{stop_, POLLIN, 0}, {fd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents != 0) {
      stopped = true;
      break;
    }
    const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    job.insert(job.end(), buffer, buffer + count);
  }
  close(fd);
  // A job cut short by the shutdown is neither stored nor reported.
  if (stopped) return;
  {
    // The listener hears of each job in its order, before anyone waiting sees it.
    std::lock_guard guard(lock_);
    jobs_.push_back(job);
    // Runs with lock_ held, so the listener must not call jobs() or wait_for_jobs(), which take
    // the same non-recursive mutex. The first job has index 0.
    if (listener_) listener_(jobs_.size() - 1, jobs_.back());
  }
  ended_.notify_all();
}

}  // namespace pym::simulator
