#include "bidi/job_id.h"

namespace ZrBidi {

std::uint32_t JobIdFromSteadyTime(std::chrono::steady_clock::time_point now) {
  constexpr std::int64_t kNanosecondsPerTick = 10'000'000;
  constexpr std::int64_t kIdModulus = 0xFFFFFFFF;
  const std::int64_t nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  // The steady clock of the host never runs before its epoch, so the remainder is not negative.
  return static_cast<std::uint32_t>((nanoseconds / kNanosecondsPerTick) % kIdModulus);
}

}  // namespace ZrBidi
