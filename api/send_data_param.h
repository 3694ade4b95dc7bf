#pragma once
// Inside of the output sink. The main output is written through a large buffer of the
// sink's own: the stream belongs to its opener, whose stdio buffer cannot be enlarged
// once the stream is in use.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "api/send_data.h"

namespace pym::sink {

inline constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using OwnedFile = std::unique_ptr<FILE, FileCloser>;

// Collects small writes for one stream and hands them on in large pieces. A failure
// of a deferred write is reported by the call that triggers it.
class MainOutput {
 public:
  explicit MainOutput(FILE* out);
  // True when every byte was taken (or buffered). A NULL output goes straight to the
  // print system's request stream, which buffers on its own.
  bool write(std::span<const std::uint8_t> bytes);
  // Hands the buffered bytes and the stream's own buffer on; false when any is refused.
  bool flush();

 private:
  bool drain();
  FILE* out_;
  std::vector<std::uint8_t> pending_;
};

// Copies `from` from its start to `write` in pieces of SENDDATA_APPEND_PIECE bytes, a
// final short (possibly empty) piece ending the copy. False when `write` refuses a piece.
template <class Write>
bool append_in_pieces(FILE* from, Write&& write) {
  std::array<std::uint8_t, SENDDATA_APPEND_PIECE> piece;
  std::size_t got;
  do {
    got = std::fread(piece.data(), 1, piece.size(), from);
    if (!write(std::span<const std::uint8_t>(piece.data(), got))) return false;
  } while (got == piece.size());
  return true;
}

}  // namespace pym::sink

struct SENDDATA_PARAM {
  explicit SENDDATA_PARAM(FILE* out) : main(out) {}
  int padCount = 0;  // bytes since the last four-byte boundary, shared by all streams
  pym::sink::MainOutput main;
  std::array<pym::sink::OwnedFile, SENDDATA_TEMP_STREAMS> temp;
};
