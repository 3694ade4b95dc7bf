/*
 * Works out how long to wait on a printer. One read wait, taken from the environment or the
 * default, is the base of the other limits: an exchange gets a multiple of it, and a log's
 * deadline moves on as bytes arrive. Callers turn a deadline back into a poll time with
 * WaitBefore.
 */
#include "bidi/communications/exchange_deadline.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace ZrBidi::communications {

std::chrono::milliseconds ReadWait() {
  static const std::chrono::milliseconds wait = [] {
    const char* text = std::getenv(kReadWaitSetting);
    long long value = 0;
    if (text == nullptr) return kDefaultReadWait;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    // Text with trailing characters such as "500ms", zero, a negative or an overflowing number
    // falls back to the default.
    if (error != std::errc() || *end != '\0' || value <= 0) return kDefaultReadWait;
    return std::chrono::milliseconds(value);
  }();
  return wait;
}

std::chrono::milliseconds ExchangeDeadline() { return kExchangeReadWaits * ReadWait(); }

Clock::time_point DeadlineFromNow() { return Clock::now() + ExchangeDeadline(); }

std::chrono::milliseconds WaitBefore(Clock::time_point deadline, std::chrono::milliseconds most) {
  const auto now = Clock::now();
  if (deadline <= now) return std::chrono::milliseconds(0);
  if (deadline == Clock::time_point::max()) return most;
  // Rounded up, so that a wait never ends just before the deadline it aims at.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
  return left < most ? left : most;
}

LogDeadline::LogDeadline(Clock::time_point start) : start_(start), window_(start) {}

Clock::time_point LogDeadline::Received(std::size_t bytes, Clock::time_point now) {
  total_ += bytes;
  inWindow_ += bytes;
  if (inWindow_ >= kLogProgressBytes) {
    window_ = now;
    // The surplus counts for the next window: 40000 bytes leave 40000 - 2 x 16384 = 7232.
    inWindow_ %= kLogProgressBytes;
  }
  return Current();
}

Clock::time_point LogDeadline::Current() const {
  // With the 10 s default an exchange is 30 s, so 24 KiB give 30 + 30 + 15 = 75 s from the start.
  const auto exchange = std::chrono::duration_cast<Clock::duration>(ExchangeDeadline());
  // In 64 bits: a log of 4 GB in 16 KiB steps times a deadline in clock ticks still fits.
  const auto whole = start_ + exchange + exchange * static_cast<Clock::rep>(total_ / kLogProgressBytes) +
                     exchange * static_cast<Clock::rep>(total_ % kLogProgressBytes) /
                         static_cast<Clock::rep>(kLogProgressBytes);
  return std::min(whole, window_ + exchange);
}

}  // namespace ZrBidi::communications
