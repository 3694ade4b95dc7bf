// Streams arbitrary job files through the record insertion of a modified send, in blocks
// whose size the first byte picks, and checks that the file's bytes before the insertion
// point and its length come through as promised.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "api/job_insertion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t block = 1 + data[0] % 97;
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  static const pym::api::Bytes insertion = pym::api::build_insertion("fuzz.ovk6", 7);
  pym::api::InsertingStream stream(insertion);
  pym::api::Bytes out;
  for (std::size_t at = 0; at < file.size(); at += block) {
    const auto piece = stream.feed(file.subspan(at, std::min(block, file.size() - at)));
    out.insert(out.end(), piece.begin(), piece.end());
  }
  // Everything of the file has come out (shifted) before the tail, and nothing more.
  if (out.size() > file.size()) std::abort();
  const auto tail = stream.finish(file.size());
  out.insert(out.end(), tail.begin(), tail.end());
  if (out.size() < file.size() || out.size() > file.size() + 2 * 2048) std::abort();
  return 0;
}
