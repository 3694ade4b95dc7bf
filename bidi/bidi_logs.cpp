#include "bidi/bidi.h"

#include "bidi/bidi_exchange.h"
#include "bidi/commands/fetch_log.h"
#include "bidi/commands/fetch_parts_log.h"
#include "bidi/commands/update_firmware.h"
#include "bidi/json_text.h"

namespace ZrBidi {

using namespace exchange;

namespace {

constexpr std::uint32_t kPartsLogReplyId = 0x61;
constexpr std::uint32_t kPartsLogPym6ReplyId = 0x70;

}  // namespace

void Bidi::FetchLog(const LogSink& sink) {
  commands::FetchLogResponseParser parser(sink);
  const CommandCallback onCommand = [&parser](const Command& command) { parser.OnCommand(command); };
  StreamJob(printer_, NextJobId(), &commands::FetchLog::CreateJob, onCommand);
  Error::VerifyResponse(parser.IsComplete());
}

std::string Bidi::FetchPartsLog(const TimePoint& since, std::uint32_t value, const LogSink& sink) {
  return FetchPartsLogGeneric(kPartsLogReplyId, since, value, sink);
}

std::string Bidi::FetchPartsLogPym6(const TimePoint& since, std::uint32_t value, const LogSink& sink) {
  return FetchPartsLogGeneric(kPartsLogPym6ReplyId, since, value, sink);
}

std::string Bidi::FetchPartsLogGeneric(std::uint32_t responseId, const TimePoint& since, std::uint32_t value,
                                       const LogSink& sink) {
  commands::FetchPartsLogResponseParser parser(responseId, sink);
  const PieceCallback onPiece = [&parser](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
    parser.OnResponsePayload(id, data, length);
  };
  StreamJob(
      printer_, NextJobId(), [&](std::uint32_t id) { return commands::FetchPartsLog::CreateJob(id, since, value); },
      onPiece);
  const commands::FetchPartsLogResponse& response = parser.GetResponse();
  ThrowUnlessAccepted(response.resultCode);
  return JsonText(commands::PartsLog{response.logSize, response.digits18Code, response.serialNumber});
}

void Bidi::UpdateFirmware(const zrbidi_firmware_tag* entries, std::size_t count) {
  const commands::UpdateFirmwarePymCommand command(entries, count);
  const std::vector<Pym4Job> replies =
      RequestJob(printer_, NextJobId(), [&](std::uint32_t id) { return command.CreateRequest(id); });
  ThrowUnlessAccepted(command.ParseResponse(SequenceRef<Pym4Job>(replies)));
}

std::vector<EepromBlockInfo> Bidi::ListEepromBlocks() {
  const std::vector<Pym4Job> replies = RequestJob(printer_, NextJobId(), &commands::ListEepromBlocks::CreateJob);
  auto response = commands::ListEepromBlocks::ParseResponse(SequenceRef<Pym4Job>(replies));
  ThrowUnlessAccepted(response.resultCode);
  return std::move(response.payload);
}

LoadedEepromBlock Bidi::LoadEepromBlockData(std::uint32_t blockId) {
  const std::vector<Pym4Job> replies = RequestJob(
      printer_, NextJobId(), [&](std::uint32_t id) { return commands::LoadEepromBlockData::CreateJob(id, blockId); });
  commands::LoadEepromBlockDataResponse response =
      commands::LoadEepromBlockData::ParseResponse(SequenceRef<Pym4Job>(replies));
  ThrowUnlessAccepted(response.resultCode);
  return LoadedEepromBlock{response.blockId, response.secondWord, std::move(response.data)};
}

void Bidi::StoreEepromBlockData(const EepromBlockData& block) {
  const std::vector<Pym4Job> replies = RequestJob(
      printer_, NextJobId(), [&](std::uint32_t id) { return commands::StoreEepromBlockData::CreateJob(id, block); });
  ThrowUnlessAccepted(commands::StoreEepromBlockData::ParseResponse(SequenceRef<Pym4Job>(replies)).resultCode);
}

}  // namespace ZrBidi
