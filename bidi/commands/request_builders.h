#pragma once
#include <cstdint>

#include "bidi/pym4_job.h"

namespace ZrBidi::commands {

// The framing of every control job the library sends.
JobStart JobStartForControlJob(std::uint32_t jobId);
JobEnd JobEndForControlJob(std::uint32_t jobId);

// Ready-made requests; each expects one reply command.
RequestCommand MaintenanceModeRequest();
RequestCommand IdentifierRequest();
RequestCommand FetchLogRequest();
RequestCommand RealtimeStatusRequest();
RequestCommand ListEepromBlocksRequest();
RequestCommand LoadEepromBlockDataRequest(std::uint32_t blockId);
// The block record is sent as it is, never padded.
RequestCommand StoreEepromBlockDataRequest(const EepromBlockData& block);
RequestCommand InkCartridgeStatusRequest();

inline constexpr std::uint8_t kControlJobKind = 0x0C;
inline constexpr std::uint8_t kControlJobType = 0x43;
inline constexpr std::uint8_t kControlJobEndKind = 0;
// Request payloads shorter than this are filled up with zero bytes.
inline constexpr std::size_t kMinimumRequestPayload = 8;

}  // namespace ZrBidi::commands
