#pragma once
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bidi/sequence_ref.h"

namespace ZrBidi {

// The bytes of a fixed-width text field up to its first zero byte.
std::string to_str(ByteRef bytes);

// printf-style formatting into a string of exactly the formatted length.
template <typename... Args>
std::string string_printf(const std::string& format, Args... args) {
  const int count = std::snprintf(nullptr, 0, format.c_str(), args...);
  if (count < 0) throw std::length_error("string_printf");
  std::string text(static_cast<std::size_t>(count) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), args...);
  text.resize(static_cast<std::size_t>(count));
  return text;
}

}  // namespace ZrBidi
