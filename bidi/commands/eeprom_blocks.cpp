#include "bidi/commands/eeprom_blocks.h"

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/control_job.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

constexpr std::uint16_t kLoadReplyId = 0x07;
constexpr std::uint16_t kStoreReplyId = 0x09;
constexpr std::size_t kListHeaderSize = 16;
constexpr std::size_t kListEntrySize = 16;
constexpr std::size_t kLoadHeaderSize = 20;  // result, unused word, block id, second word, size
constexpr std::size_t kWordSumSize = 4;

}  // namespace

Pym4RequestJob ListEepromBlocks::CreateJob(std::uint32_t jobId) {
  return ControlJob(jobId, {ListEepromBlocksRequest()});
}

CommandResult<std::vector<EepromBlockInfo>> ListEepromBlocks::ParseResponse(const SequenceRef<Pym4Job>& replies) {
  return ListEepromBlocks{}.ParseResponse(RequireFirstPayload(replies, catalogue::ListEepromBlocks.responseId));
}

CommandDefinition ListEepromBlocks::GetCommandDefinition() const { return catalogue::ListEepromBlocks; }

Bytes ListEepromBlocks::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<std::vector<EepromBlockInfo>> ListEepromBlocks::ParseResponse(ByteRef payload) const {
  Error::VerifyResponse(payload.size() >= kListHeaderSize);
  const std::size_t count = payload[4];
  Error::VerifyResponse(payload.size() >= kListHeaderSize + kListEntrySize * count);
  CommandResult<std::vector<EepromBlockInfo>> result{ResultCodeOf(payload), {}};
  result.payload.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kListHeaderSize + kListEntrySize * i;
    result.payload.push_back(EepromBlockInfo{pym::load_be_padded<std::uint32_t>(payload, at),
                                             pym::load_be_padded<std::uint32_t>(payload, at + 4),
                                             pym::load_be_padded<std::uint32_t>(payload, at + 8)});
  }
  return result;
}

Pym4RequestJob LoadEepromBlockData::CreateJob(std::uint32_t jobId, std::uint32_t blockId) {
  return ControlJob(jobId, {LoadEepromBlockDataRequest(blockId)});
}

LoadEepromBlockDataResponse LoadEepromBlockData::ParseResponse(const SequenceRef<Pym4Job>& replies) {
  return ParsePayload(RequireFirstPayload(replies, kLoadReplyId));
}

LoadEepromBlockDataResponse LoadEepromBlockData::ParsePayload(ByteRef payload) {
  Error::VerifyResponse(payload.size() >= 4);
  const std::uint32_t resultCode = ResultCodeOf(payload);
  if (resultCode != 0) throw Error::FromResponseCode(resultCode);
  Error::VerifyResponse(payload.size() >= kLoadHeaderSize + kWordSumSize);
  LoadEepromBlockDataResponse block;
  block.blockId = pym::load_be_padded<std::uint32_t>(payload, 8);
  block.secondWord = pym::load_be_padded<std::uint32_t>(payload, 12);
  const std::uint32_t size = pym::load_be_padded<std::uint32_t>(payload, 16);
  // In 64 bits, so that a size near 2^32 cannot wrap past the check.
  Error::VerifyResponse(payload.size() >= kLoadHeaderSize + kWordSumSize + std::uint64_t{size});
  const ByteRef data = payload.substr(kLoadHeaderSize, size);
  Error::VerifyResponse(pym::load_be_padded<std::uint32_t>(payload, kLoadHeaderSize + size) == WordSum(data));
  block.data.assign(data.begin(), data.end());
  return block;
}

Pym4RequestJob StoreEepromBlockData::CreateJob(std::uint32_t jobId, const EepromBlockData& block) {
  return ControlJob(jobId, {MaintenanceModeRequest(), StoreEepromBlockDataRequest(block)});
}

CommandResult<std::uint32_t> StoreEepromBlockData::ParseResponse(const SequenceRef<Pym4Job>& replies) {
  const ByteRef payload = RequireFirstPayload(replies, kStoreReplyId);
  Error::VerifyResponse(payload.size() >= 16);
  return {ResultCodeOf(payload), pym::load_be_padded<std::uint32_t>(payload, 4)};
}

}  // namespace ZrBidi::commands
