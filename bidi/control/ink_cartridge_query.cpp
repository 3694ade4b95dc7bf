/*
 * Checks a reply before decoding it, identifier first and then size, so the record parser gets at
 * least the 124 bytes it needs.
 */
#include "bidi/control/ink_cartridge_query.h"

#include "bidi/error.h"

namespace ZrBidi::control {

InkCartridgeStatus::ResponseType InkCartridgeStatus::ParseResponse(const Response& response) const {
  Error::VerifyResponse(response.identifier == kResponseId);
  Error::VerifyResponse(response.payload.size() >= commands::kInkCartridgeReplySize);
  return {kResponseId, commands::ParseInkCartridgeStatusResponse(ByteRef(response.payload))};
}

}  // namespace ZrBidi::control
