/*
 * Builds the parts log request: an eight-byte payload with the start time first, then the second
 * word, both big-endian.
 */
#include "bidi/control/control_requests.h"

#include <iterator>

#include "platform/byte_order.h"

namespace ZrBidi::control {

Request PartsLog::CreateRequest(std::uint32_t startTime, std::uint32_t value) {
  Request request{kRequestId, {}};
  pym::append_be<std::uint32_t>(request.payload, startTime);
  pym::append_be<std::uint32_t>(request.payload, value);
  return request;
}

}  // namespace ZrBidi::control
