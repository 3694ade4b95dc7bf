/*
 * Copies bytes up to the first zero byte, or all without one.
 */
#include "bidi/text_format.h"

#include <algorithm>

namespace ZrBidi {

std::string to_str(ByteRef bytes) {
  const auto* end = std::find(bytes.begin(), bytes.end(), 0);
  return std::string(bytes.begin(), end);
}

}  // namespace ZrBidi
