#pragma once
// Two job files from one fuzz input: a 4-byte big-endian length of the first, then the
// first and the second (real jobs are larger than 64 KB).
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "platform/byte_order.h"

struct FuzzPair {
  FuzzPair(const char* tag) : first(tag), second(tag2(tag)) {}
  static constexpr std::size_t kLengthBytes = 4;
  void write(const std::uint8_t* data, std::size_t size) {
    std::size_t n = 0;
    if (size >= kLengthBytes)
      n = pym::load_be32(data);
    const std::uint8_t* rest = data + (size >= kLengthBytes ? kLengthBytes : size);
    const std::size_t left = size >= kLengthBytes ? size - kLengthBytes : 0;
    if (n > left) n = left;
    first.write(rest, n);
    second.write(rest + n, left - n);
  }
  FuzzFile first;
  FuzzFile second;

 private:
  static const char* tag2(const char* tag) {
    static thread_local char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s-b", tag);
    return buffer;
  }
};
