#pragma once
// PackBits as the job file and the transparency side file carry it: literal records
// (header 0..127: header + 1 bytes follow) and repeat records (header 129..255: the
// next byte 257 - header times). The encoder stops as soon as its output would not be
// shorter than the input, since such a row goes out raw anyway.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pym {

// Encodes `in` into `out` (at least in.size() bytes); the encoded length, or nullopt
// when the row is shorter than 3 bytes or the encoding reaches in.size() bytes.
std::optional<std::size_t> packbits_encode(std::span<const std::uint8_t> in,
                                           std::span<std::uint8_t> out);

// Decodes `in` into `out`, which must be filled exactly; false when the data would
// pass out's end, end in the middle of a record, or fall short of it. Input and
// output must not overlap.
bool packbits_decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

}  // namespace pym
