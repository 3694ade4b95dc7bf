/*
 * Cuts a text field out of a payload, clamping its start to the payload's end.
 */
#include "bidi/status/status_reading.h"

#include <algorithm>

#include "bidi/text_format.h"

namespace ZrBidi {

std::string ReadStatusText(ByteRef payload, std::size_t offset, std::size_t width) {
  return to_str(payload.substr(std::min(offset, payload.size()), width));
}

}  // namespace ZrBidi
