#include "bidi/communications/exchange_deadline.h"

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

}  // namespace ZrBidi::communications
