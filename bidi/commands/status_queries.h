#pragma once
#include <cstdint>

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/command_definition.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// A status reply kept whole; the status records decode it.
struct StatusFetchResponse {
  std::uint8_t result = 0;  // the first payload byte: 0 when the printer answered the query
  Bytes payload;            // every byte, the first included
};

// Needs 4 bytes, else IncorrectResponse; how much the record needs is its decoder's business.
StatusFetchResponse ParseRealtimeStatusResponse(ByteRef payload);

// The seven status queries differ only in their ids.
template <const CommandDefinition& Definition>
class StatusFetchCommand {
 public:
  CommandDefinition GetCommandDefinition() const { return Definition; }
  Bytes CreateRequestPayload() const { return Bytes(8, 0); }
  StatusFetchResponse ParseResponse(ByteRef payload) const { return ParseRealtimeStatusResponse(payload); }
};

using FetchRealtimeStatus = StatusFetchCommand<catalogue::FetchRealtimeStatus>;
using FetchRealtimeStatusEx = StatusFetchCommand<catalogue::FetchRealtimeStatusEx>;
using FetchRealtimeStatusPym6 = StatusFetchCommand<catalogue::FetchRealtimeStatusPym6>;
using FetchRealtimeStatusPym6Sp = StatusFetchCommand<catalogue::FetchRealtimeStatusPym6Sp>;
using FetchLiveStatus = StatusFetchCommand<catalogue::FetchLiveStatus>;
using FetchLiveStatusPym6 = StatusFetchCommand<catalogue::FetchLiveStatusPym6>;
using FetchLiveStatusPym6Sp = StatusFetchCommand<catalogue::FetchLiveStatusPym6Sp>;

}  // namespace ZrBidi::commands
