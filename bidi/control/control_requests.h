#pragma once
#include <cstdint>

#include "bidi/control/control_frame.h"
#include "bidi/error.h"

namespace ZrBidi::control {

// A query with four zero payload bytes whose answer is the reply payload itself.
template <std::uint16_t RequestId>
class PayloadQuery {
 public:
  using ResponseType = Bytes;
  static constexpr std::uint16_t kRequestId = RequestId;
  static constexpr std::uint16_t kResponseId = RequestId + kResponseIdOffset;

  Request CreateRequest() const { return Request{kRequestId, Bytes(4, 0)}; }
  ResponseType ParseResponse(const Response& response) const {
    Error::VerifyResponse(response.identifier == kResponseId);
    return response.payload;
  }
};

class RealtimeStatus : public PayloadQuery<7> {};
class RealtimeStatusEx : public PayloadQuery<10> {};
class LiveStatus : public PayloadQuery<12> {};
class RealtimeStatusPym6 : public PayloadQuery<13> {};
class LiveStatusPym6 : public PayloadQuery<14> {};

// The parts log streams to its parser, which ignores pieces of any other identifier.
class PartsLog {
 public:
  static constexpr std::uint16_t kRequestId = 11;
  static constexpr std::uint16_t kResponseId = kRequestId + kResponseIdOffset;

  // The start time is a printer clock value; the second word goes to the printer as given.
  static Request CreateRequest(std::uint32_t startTime, std::uint32_t value);
};

}  // namespace ZrBidi::control
