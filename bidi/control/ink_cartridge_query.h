#pragma once
#include <cstdint>

#include "bidi/status/ink_cartridge_records.h"
#include "bidi/control/control_frame.h"
#include "bidi/control/control_requests.h"

namespace ZrBidi::control {

struct InkCartridgeStatusResponse {
  std::uint32_t id = 0;  // the reply identifier, 0x109
  commands::CmykWhiteInkCartridgeStatus status;
};

// The ink cartridge query of the control channel; its reply carries the six supply records.
class InkCartridgeStatus : public PayloadQuery<9> {
 public:
  using ResponseType = InkCartridgeStatusResponse;

  // Another identifier, or fewer than 124 payload bytes, is IncorrectResponse. The first
  // payload word is not examined on this channel.
  ResponseType ParseResponse(const Response& response) const;
};

}  // namespace ZrBidi::control
