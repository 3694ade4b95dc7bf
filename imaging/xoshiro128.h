#pragma once
// xoshiro128++ (Blackman and Vigna): the random thresholds of the dither.
#include <array>
#include <bit>
#include <cstdint>

namespace pym {

class Xoshiro128pp {
 public:
  static constexpr std::array<std::uint32_t, 4> kSeed = {0x8764000Bu, 0xF542D2D3u, 0x6FA035C3u,
                                                         0x77F2DB5Bu};

  std::uint32_t operator()() {
    const std::uint32_t result = std::rotl(s_[0] + s_[3], 7) + s_[0];
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 11);
    return result;
  }
  const std::array<std::uint32_t, 4>& state() const { return s_; }

 private:
  std::array<std::uint32_t, 4> s_ = kSeed;
};

}  // namespace pym

// One step of the generator of this library's own shared state (not thread-safe;
// the dither keeps a generator per plane instead).
std::uint32_t next();
