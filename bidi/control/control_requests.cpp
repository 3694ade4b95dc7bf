#include "bidi/control/control_requests.h"

#include <iterator>

#include "bidi/byte_order.h"

namespace ZrBidi::control {

Request PartsLog::CreateRequest(std::uint32_t startTime, std::uint32_t value) {
  Request request{kRequestId, {}};
  copy_as_big_endian<std::uint32_t>(startTime, std::back_inserter(request.payload));
  copy_as_big_endian<std::uint32_t>(value, std::back_inserter(request.payload));
  return request;
}

}  // namespace ZrBidi::control
