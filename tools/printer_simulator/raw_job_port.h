#pragma once
// The raw job port of the simulated printer (TCP 9100, where the print system's socket
// back end sends print jobs): takes each connection's bytes, up to its end, as one job.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pym::simulator {

using RawJob = std::vector<std::uint8_t>;
using RawJobListener = std::function<void(std::size_t index, const RawJob& job)>;

class RawJobPort {
 public:
  // Listens on `address`:`port`; a port that cannot be had gives one of the kernel's.
  RawJobPort(const std::string& address, std::uint16_t port, bool reuseAddress, RawJobListener listener = {});
  ~RawJobPort();
  RawJobPort(const RawJobPort&) = delete;
  RawJobPort& operator=(const RawJobPort&) = delete;

  std::uint16_t port() const { return port_; }
  std::vector<RawJob> jobs() const;
  // Waits until `count` jobs have ended or the limit passes; returns the jobs so far.
  std::vector<RawJob> wait_for_jobs(std::size_t count, std::chrono::milliseconds limit) const;

 private:
  void Serve();
  void Receive(int fd);

  int listen_ = -1;
  int stop_ = -1;
  std::uint16_t port_ = 0;
  RawJobListener listener_;
  mutable std::mutex lock_;
  mutable std::condition_variable ended_;
  std::vector<RawJob> jobs_;
  std::thread thread_;
};

}  // namespace pym::simulator
