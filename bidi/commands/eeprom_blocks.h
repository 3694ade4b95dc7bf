#pragma once
#include <cstdint>
#include <vector>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi {

// One entry of the printer's block list; the printer gives the values their meaning.
struct EepromBlockInfo {
  std::uint32_t firstValue = 0;
  std::uint32_t secondValue = 0;
  std::uint64_t thirdValue = 0;  // a 32-bit word on the wire
};

}  // namespace ZrBidi

namespace ZrBidi::commands {

class ListEepromBlocks {
 public:
  static Pym4RequestJob CreateJob(std::uint32_t jobId);
  // The first list reply; none is IncorrectResponse.
  static CommandResult<std::vector<EepromBlockInfo>> ParseResponse(const SequenceRef<Pym4Job>& replies);

  // The same exchange as a single command.
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  // Needs 16 bytes and 16 more per announced entry.
  CommandResult<std::vector<EepromBlockInfo>> ParseResponse(ByteRef payload) const;
};

// A block as the printer returned it.
struct LoadEepromBlockDataResponse {
  std::uint32_t resultCode = 0;
  std::uint32_t blockId = 0;
  std::uint32_t secondWord = 0;
  Bytes data;
};

class LoadEepromBlockData {
 public:
  static Pym4RequestJob CreateJob(std::uint32_t jobId, std::uint32_t blockId);
  // Throws a non-zero result code itself; a short reply or a word sum that does not match
  // the data is IncorrectResponse.
  static LoadEepromBlockDataResponse ParseResponse(const SequenceRef<Pym4Job>& replies);
  static LoadEepromBlockDataResponse ParsePayload(ByteRef payload);
};

class StoreEepromBlockData {
 public:
  // Maintenance mode, then the block with its word sum.
  static Pym4RequestJob CreateJob(std::uint32_t jobId, const EepromBlockData& block);
  // The result code and the word after it.
  static CommandResult<std::uint32_t> ParseResponse(const SequenceRef<Pym4Job>& replies);
};

}  // namespace ZrBidi::commands
