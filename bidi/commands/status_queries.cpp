#include "bidi/commands/status_queries.h"

#include "bidi/error.h"

namespace ZrBidi::commands {

StatusFetchResponse ParseRealtimeStatusResponse(ByteRef payload) {
  Error::VerifyResponse(payload.size() >= 4);
  return {payload[0], Bytes(payload.begin(), payload.end())};
}

}  // namespace ZrBidi::commands
