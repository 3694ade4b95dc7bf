#include "imaging/packbits.h"

#include <algorithm>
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

}  // namespace

PYM_CPU_CLONES
std::optional<std::size_t> packbits_encode(std::span<const std::uint8_t> in,
                                           std::span<std::uint8_t> out) {
  const std::size_t n = in.size();
  if (n < kMinRepeat) return std::nullopt;
  Encoder enc(out.first(std::min(out.size(), n)), std::min(out.size(), n));
  std::size_t literalStart = 0;
  std::size_t i = 0;
  while (i < n) {
    std::size_t run = 1;
    while (i + run < n && in[i + run] == in[i]) ++run;
    if (run >= kMinRepeat) {
      if (!enc.literal(in.data() + literalStart, i - literalStart)) return std::nullopt;
      if (!enc.repeat(in[i], run)) return std::nullopt;
      literalStart = i + run;
    }
    i += run;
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
