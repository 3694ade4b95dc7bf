#include "bidi/commands/update_firmware.h"

#include <iterator>
#include <utility>
#include <vector>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/control_job.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

void VerifyImage(const zrbidi_firmware_tag& image) {
  Error::VerifyArgument(image.reserved == 0);
  Error::VerifyArgument(image.size != 0);
  Error::VerifyArgument(image.data != nullptr);
}

}  // namespace

Bytes FirmwareImagePayload(const zrbidi_firmware_tag& image) {
  const ByteRef data(image.data, image.size);
  Bytes payload{static_cast<std::uint8_t>(image.type & 0xFF), image.reserved, 0, 0};
  payload.reserve(16 + std::size_t{image.size});
  pym::append_be<std::uint32_t>(payload, image.size);
  pym::append_be<std::uint32_t>(payload, image.version);
  payload.insert(payload.end(), data.begin(), data.end());
  pym::append_be<std::uint32_t>(payload, WordSum(data));
  return payload;
}

UpdateFirmwarePymCommand::UpdateFirmwarePymCommand(const zrbidi_firmware_tag* images, std::size_t count)
    : images_(images), count_(count) {}

Pym4RequestJob UpdateFirmwarePymCommand::CreateRequest(std::uint32_t jobId) const {
  Error::VerifyArgument(images_ != nullptr || count_ == 0);
  std::vector<RequestCommand> commands{MaintenanceModeRequest()};
  for (std::size_t i = 0; i < count_; ++i) {
    VerifyImage(images_[i]);
    // The printer does not answer the images themselves.
    commands.push_back(RequestCommand{catalogue::UpdateFirmwarePymCommand.requestId, FirmwareImagePayload(images_[i]), 0});
  }
  return ControlJob(jobId, std::move(commands));
}

std::uint32_t UpdateFirmwarePymCommand::ParseResponse(const SequenceRef<Pym4Job>& replies) const {
  return ParseUpdateResponse(RequireFirstPayload(replies, catalogue::UpdateFirmwarePymCommand.responseId));
}

}  // namespace ZrBidi::commands
