#pragma once
// Text fields of the option record come from outside callers and may fill their
// field without a terminator: they are only ever read up to the field's end.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace pym {

template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

// Copies `text` into a fixed field with its terminator. Text that does not fit
// leaves the field empty: a cut path would name another file.
template <std::size_t N>
void copy_whole_text(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  if (text.size() < N) std::memcpy(field, text.data(), text.size());
}

// Copies at most N - 1 characters of `text`, terminated.
template <std::size_t N>
void copy_cut_text(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// Index into a table of `size` rows, held to its last row.
constexpr std::size_t clamp_index(unsigned value, std::size_t size) {
  return value < size ? value : size - 1;
}

}  // namespace pym
