#pragma once
// How long the library waits on a printer. A read waits at most ReadWait(); a whole
// exchange (connect and request, then the search for its replies) at most
// ExchangeDeadline(), however slowly the printer trickles bytes. A log announces no
// total size and is long by nature: its deadline grows with what it has received
// (LogDeadline).
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace ZrBidi::communications {

using Clock = std::chrono::steady_clock;

inline constexpr std::chrono::milliseconds kDefaultReadWait{10000};
inline constexpr int kExchangeReadWaits = 3;
// Milliseconds instead of the 10 s read wait, read once at the first exchange: lets the
// tests of silent and trickling printers run in a fraction of the real time.
inline constexpr const char* kReadWaitSetting = "PYM_BIDI_READ_WAIT_MS";

std::chrono::milliseconds ReadWait();
std::chrono::milliseconds ExchangeDeadline();
Clock::time_point DeadlineFromNow();

// What is left of the wait `most` before `deadline`; zero once it has passed.
std::chrono::milliseconds WaitBefore(Clock::time_point deadline, std::chrono::milliseconds most);

// The bytes a log must bring in each exchange deadline.
inline constexpr std::uint64_t kLogProgressBytes = 16 * 1024;

// The deadline of a log download: it ends once it passes ExchangeDeadline() x (1 + bytes
// received / kLogProgressBytes) from its start, or once fewer than kLogProgressBytes
// arrived within one ExchangeDeadline(), so a trickling printer cannot hold the caller
// for a time that grows with the log.
class LogDeadline {
 public:
  explicit LogDeadline(Clock::time_point start = Clock::now());
  // After `bytes` more arrived at `now`: the deadline for the rest.
  Clock::time_point Received(std::size_t bytes, Clock::time_point now = Clock::now());
  Clock::time_point Current() const;

 private:
  Clock::time_point start_;
  Clock::time_point window_;  // since when the bytes of inWindow_ came
  std::uint64_t total_ = 0;
  std::uint64_t inWindow_ = 0;
};

}  // namespace ZrBidi::communications
