#include "bidi/commands/request_builders.h"

#include <iterator>

#include "platform/byte_order.h"

namespace ZrBidi::commands {

namespace {

RequestCommand ZeroPayloadRequest(std::uint16_t id) { return RequestCommand{id, Bytes(kMinimumRequestPayload, 0), 1}; }

}  // namespace

JobStart JobStartForControlJob(std::uint32_t jobId) { return JobStart{kControlJobKind, kControlJobType, jobId}; }

JobEnd JobEndForControlJob(std::uint32_t jobId) { return JobEnd{kControlJobEndKind, jobId}; }

RequestCommand MaintenanceModeRequest() { return ZeroPayloadRequest(0x16); }
RequestCommand IdentifierRequest() { return ZeroPayloadRequest(0x6C); }
RequestCommand FetchLogRequest() { return ZeroPayloadRequest(0x23); }
RequestCommand RealtimeStatusRequest() { return ZeroPayloadRequest(0x87); }
RequestCommand ListEepromBlocksRequest() { return ZeroPayloadRequest(0x55); }
RequestCommand InkCartridgeStatusRequest() { return ZeroPayloadRequest(0x8E); }

RequestCommand LoadEepromBlockDataRequest(std::uint32_t blockId) {
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, blockId);
  pym::append_be<std::uint32_t>(payload, 0);
  return RequestCommand{0x1C, std::move(payload), 1};
}

RequestCommand StoreEepromBlockDataRequest(const EepromBlockData& block) {
  return RequestCommand{0x17, block.Serialize(), 1};
}

}  // namespace ZrBidi::commands
