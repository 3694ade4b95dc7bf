#pragma once
// Two job files from one fuzz input: a 2-byte big-endian length of the first, then the
// first and the second.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"

struct FuzzPair {
  FuzzPair(const char* tag) : first(tag), second(tag2(tag)) {}
  void write(const std::uint8_t* data, std::size_t size) {
    std::size_t n = size >= 2 ? static_cast<std::size_t>(data[0] << 8 | data[1]) : 0;
    const std::uint8_t* rest = data + (size >= 2 ? 2 : size);
    const std::size_t left = size >= 2 ? size - 2 : 0;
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
