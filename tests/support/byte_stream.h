#pragma once
// Bytes as an input stream, for the parsers that read from one.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pymtest {

inline std::istringstream StreamOf(const std::vector<std::uint8_t>& bytes) {
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

}  // namespace pymtest
