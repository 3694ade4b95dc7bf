#pragma once
#include <cstddef>
#include <cstdint>

#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// Sends every firmware image in one maintenance-mode job. Keeps a pointer to the caller's
// entries, which (with their images) must stay valid until the request is built.
class UpdateFirmwarePymCommand {
 public:
  UpdateFirmwarePymCommand(const zrbidi_firmware_tag* images, std::size_t count);

  // Refuses, before anything is built, an entry with a non-zero reserved byte, size 0 or
  // no data, and a null array with a count above 0.
  Pym4RequestJob CreateRequest(std::uint32_t jobId) const;
  // The printer answers the maintenance-mode request only; its result code is the result.
  std::uint32_t ParseResponse(const SequenceRef<Pym4Job>& replies) const;

 private:
  const zrbidi_firmware_tag* images_;
  std::size_t count_;
};

// The payload of one firmware-image command: the header, the image and its word sum.
Bytes FirmwareImagePayload(const zrbidi_firmware_tag& image);

}  // namespace ZrBidi::commands
