#pragma once
// How long the library waits on a printer. A read waits at most ReadWait(); a whole
// exchange (connect and request, then the search for its replies) at most
// ExchangeDeadline(), however slowly the printer trickles bytes. Log streams re-arm
// the deadline after every piece instead, since a whole log is long by nature.
#include <chrono>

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

}  // namespace ZrBidi::communications
