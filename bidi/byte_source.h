#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <vector>

#include "bidi/error.h"

namespace ZrBidi {

// Input of the reply parsers. A buffer is lenient (short records are cut and checked
// later); a stream is strict (every record must arrive whole).
class ByteRangeSource {
 public:
  static constexpr bool kStrict = false;

  ByteRangeSource(const std::uint8_t* first, const std::uint8_t* last) : position_(first), last_(last) {}

  bool AtEnd() const { return position_ == last_; }
  int Peek() const { return AtEnd() ? -1 : *position_; }
  int Next() { return AtEnd() ? -1 : *position_++; }
  std::size_t Read(std::uint8_t* out, std::size_t count) {
    const std::size_t taken = std::min<std::size_t>(count, Remaining());
    std::copy_n(position_, taken, out);
    position_ += taken;
    return taken;
  }
  std::size_t Remaining() const { return static_cast<std::size_t>(last_ - position_); }

 private:
  const std::uint8_t* position_;
  const std::uint8_t* last_;
};

// Reads straight through the stream buffer, so exceptions of the transport pass through.
class StreamBufSource {
 public:
  static constexpr bool kStrict = true;

  explicit StreamBufSource(std::streambuf* buffer) : buffer_(buffer) {}

  bool AtEnd() const { return Peek() < 0; }
  int Peek() const { return ToByte(buffer_->sgetc()); }
  int Next() { return ToByte(buffer_->sbumpc()); }
  std::size_t Read(std::uint8_t* out, std::size_t count) {
    std::size_t taken = 0;
    while (taken < count) {
      const std::size_t step = std::min<std::size_t>(count - taken, kMaxStep);
      const auto got = buffer_->sgetn(reinterpret_cast<char*>(out + taken), static_cast<std::streamsize>(step));
      if (got <= 0) break;
      taken += static_cast<std::size_t>(got);
    }
    return taken;
  }

 private:
  static constexpr std::size_t kMaxStep = std::size_t{1} << 30;
  static int ToByte(std::streambuf::int_type c) {
    return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())
               ? -1
               : static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
  }
  std::streambuf* buffer_;
};

// Reads sizeof(T) bytes big-endian; bytes missing at the end of the input read 0.
template <typename T, typename Source>
T ReadBytesAs(Source& in) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const int byte = in.Next();
    value = static_cast<T>((value << 8) | static_cast<T>(byte < 0 ? 0 : byte));
  }
  return value;
}

// Appends up to `count` bytes and reports how many came. The output grows only as bytes
// arrive, so a hostile length cannot make it allocate ahead of the data.
template <typename Source>
std::uint64_t CopyN(Source& in, std::uint64_t count, std::vector<std::uint8_t>& out) {
  constexpr std::uint64_t kStep = 64 * 1024;
  std::uint64_t copied = 0;
  while (copied < count) {
    const std::size_t step = static_cast<std::size_t>(std::min(count - copied, kStep));
    const std::size_t before = out.size();
    out.resize(before + step);
    const std::size_t got = in.Read(out.data() + before, step);
    out.resize(before + got);
    copied += got;
    if (got < step) break;
  }
  return copied;
}

// Consumes input up to and including the first whole occurrence of the mark. For the
// framing marks a mismatch can only restart the match at the mismatching byte.
template <typename Source, std::size_t N>
bool SkipPast(Source& in, const std::uint8_t (&mark)[N]) {
  std::size_t matched = 0;
  while (matched < N) {
    const int byte = in.Next();
    if (byte < 0) return false;
    if (byte == mark[matched])
      ++matched;
    else
      matched = byte == mark[0] ? 1 : 0;
  }
  return true;
}

inline void ThrowIncorrectResponse() { throw Error::IncorrectResponse(); }

}  // namespace ZrBidi
