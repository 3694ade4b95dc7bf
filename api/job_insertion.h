#pragma once
// The records that a modified send inserts behind a job file's job-name record, and the
// stream that inserts them while the file passes through in blocks.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pym::api {

using Bytes = std::vector<std::uint8_t>;

// File-name record (first 128 bytes of `fileName`), sender environment (64 bytes,
// byte 58 set to 1), and a value record when the low 8 bits of `value` are not 0.
Bytes build_insertion(std::string_view fileName, int value);

// Passes the file through unchanged up to the end of its first job-name record, then the
// insertion, then the rest, each block giving as many bytes as it took; the last
// insertion-length bytes are held back and decide the tail (see tail()). Unlike a search
// per block, an anchor or record that straddles two blocks is found as well.
class InsertingStream {
 public:
  explicit InsertingStream(Bytes insertion);
  // Bytes to send for one more block of the file (possibly fewer while the job-name
  // record's end is not yet known).
  Bytes feed(std::span<const std::uint8_t> block);
  // Bytes to send after the file's last block; `fileLength` is its total length.
  Bytes finish(std::uint64_t fileLength);

 private:
  void shift_through(std::span<const std::uint8_t> data, Bytes& out);
  std::optional<std::size_t> insertion_point() const;

  Bytes insertion_;
  Bytes held_;     // before the insertion point: bytes not yet sent
  Bytes pending_;  // after it: the last insertion-length bytes of the shifted stream
  bool inserted_ = false;
};

}  // namespace pym::api
