#pragma once
#include <chrono>
#include <cstdint>

namespace ZrBidi {

// The clock that stamps request jobs; tests pass their own to get known ids.
using SteadyClockReading = std::chrono::steady_clock::time_point (*)();

// 10-millisecond ticks of the steady clock, reduced below 0xFFFFFFFF; calls within one
// tick share an id.
std::uint32_t JobIdFromSteadyTime(std::chrono::steady_clock::time_point now);

}  // namespace ZrBidi
