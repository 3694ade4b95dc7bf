#include "imaging/packbits.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "imaging/cpu_clones.h"

namespace pym {

namespace {

constexpr std::size_t kMaxLiteral = 128;
constexpr std::size_t kMaxRepeat = 127;
constexpr std::size_t kMinRepeat = 3;

class Encoder {
 public:
  Encoder(std::span<std::uint8_t> out, std::size_t limit) : out_(out), limit_(limit) {}

  bool literal(const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
      const std::size_t piece = std::min(count, kMaxLiteral);
      if (!fits(piece + 1)) return false;
      out_[pos_++] = static_cast<std::uint8_t>(piece - 1);
      std::memcpy(out_.data() + pos_, bytes, piece);
      pos_ += piece;
      bytes += piece;
      count -= piece;
    }
    return true;
  }

  // A last piece of k bytes has the header 1 - k, so a single byte is a one-byte literal.
  bool repeat(std::uint8_t value, std::size_t count) {
    while (count > 0) {
      const std::size_t piece = std::min(count, kMaxRepeat);
      if (!fits(2)) return false;
      out_[pos_++] = static_cast<std::uint8_t>(1 - static_cast<int>(piece));
      out_[pos_++] = value;
      count -= piece;
    }
    return true;
  }

  std::size_t size() const { return pos_; }

 private:
  bool fits(std::size_t more) const { return pos_ + more < limit_; }

  std::span<std::uint8_t> out_;
  std::size_t limit_;
  std::size_t pos_ = 0;
};

// The first position from `i` on where three equal bytes start, else n. Halftoned rows
// are mostly literal, so eight positions are tested at once: a zero byte in
// (x ^ y) | (y ^ z) marks one, and the lowest flagged byte is the first.
PYM_CPU_CLONES
std::size_t next_repeat(const std::uint8_t* p, std::size_t i, std::size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    for (; i + 10 <= n; i += 8) {
      std::uint64_t x, y, z;
      std::memcpy(&x, p + i, 8);
      std::memcpy(&y, p + i + 1, 8);
      std::memcpy(&z, p + i + 2, 8);
      const std::uint64_t t = (x ^ y) | (y ^ z);
      const std::uint64_t zero = (t - kOnes) & ~t & kHighs;
      if (zero) return i + static_cast<std::size_t>(std::countr_zero(zero)) / 8;
    }
  }
  for (; i + 2 < n; ++i)
    if (p[i] == p[i + 1] && p[i + 1] == p[i + 2]) return i;
  return n;
}

}  // namespace

// Runs shorter than three stay in the literal around them, so a literal ends only where
// three equal bytes start; such a start always begins a run of equal bytes, since the
// scan starts where the last run ended.
std::optional<std::size_t> packbits_encode(std::span<const std::uint8_t> in,
                                           std::span<std::uint8_t> out) {
  const std::size_t n = in.size();
  if (n < kMinRepeat) return std::nullopt;
  Encoder enc(out.first(std::min(out.size(), n)), std::min(out.size(), n));
  std::size_t literalStart = 0;
  for (std::size_t i = next_repeat(in.data(), 0, n); i < n; i = next_repeat(in.data(), literalStart, n)) {
    std::size_t run = kMinRepeat;
    while (i + run < n && in[i + run] == in[i]) ++run;
    if (!enc.literal(in.data() + literalStart, i - literalStart)) return std::nullopt;
    if (!enc.repeat(in[i], run)) return std::nullopt;
    literalStart = i + run;
  }
  if (!enc.literal(in.data() + literalStart, n - literalStart)) return std::nullopt;
  return enc.size();
}

bool packbits_decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  std::size_t r = 0;
  std::size_t w = 0;
  while (r < in.size()) {
    const auto header = static_cast<std::int8_t>(in[r++]);
    if (header < 0) {
      const std::size_t count = static_cast<std::size_t>(1 - header);
      if (r >= in.size() || count > out.size() - w) return false;
      std::memset(out.data() + w, in[r++], count);
      w += count;
    } else {
      const std::size_t count = static_cast<std::size_t>(header) + 1;
      if (count > in.size() - r || count > out.size() - w) return false;
      std::memcpy(out.data() + w, in.data() + r, count);
      r += count;
      w += count;
    }
  }
  return w == out.size();
}

}  // namespace pym
