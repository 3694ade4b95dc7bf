// Feeds arbitrary reply payloads to every status decoder and writes JSON texts. Writing
// refuses text that is not UTF-8 by throwing, and the control reply check throws
// IncorrectResponse; both are expected. Crashes, sanitizer reports and a wrong ok flag are not.
// No decoder reads payload byte 0, so it picks which record's JSON is written: building
// every record's JSON for every input would slow the run several times over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "bidi/status/firmware_version.h"
#include "bidi/status/ink_cartridge_records.h"
#include "bidi/control/ink_cartridge_query.h"
#include "bidi/error.h"
#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"

namespace {

void Write(const nlohmann::json& json) {
  try {
    static_cast<void>(json.dump());
  } catch (const nlohmann::json::exception&) {
  }
}

// The ok flag must say exactly whether the payload reached the record's length.
template <typename Record>
void DecodeAndWrite(ZrBidi::ByteRef payload, std::size_t completeAt, bool write) {
  bool ok = false;
  const Record record = Record::From(payload, ok);
  if (ok != (payload.size() >= completeAt)) std::abort();
  if (write) Write(nlohmann::json(record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ZrBidi;
  const ByteRef payload(data, size);
  const unsigned written = size > 0 ? data[0] % 6 : 5;
  DecodeAndWrite<RealtimeStatus>(payload, kRealtimeStatusSize, written == 0);
  DecodeAndWrite<RealtimeStatusEx>(payload, kRealtimeStatusExSize, written == 1);
  DecodeAndWrite<LiveStatus>(payload, kLiveStatusSize, written == 2);
  DecodeAndWrite<RealtimeStatusPym6>(payload, kRealtimeStatusPym6Size, written == 3);
  DecodeAndWrite<LiveStatusPym6>(payload, kLiveStatusPym6Size, written == 4);

  const auto cartridges = commands::ParseInkCartridgeStatusResponse(payload);
  const auto first = commands::ParseInkCartridgeStatus(data, data + size);
  const auto version = commands::FirmwareVersion::From(payload);
  if (written == 5) {
    Write(nlohmann::json(cartridges));
    Write(nlohmann::json(first));
    Write(nlohmann::json(version));
  }
  try {
    const control::Response reply{0x109, Bytes(data, data + size)};
    const auto checked = control::InkCartridgeStatus().ParseResponse(reply);
    if (checked.id != 0x109 || size < commands::kInkCartridgeReplySize) std::abort();
  } catch (const Error& error) {
    if (error.Code() != ErrorCode::IncorrectResponse || size >= commands::kInkCartridgeReplySize) std::abort();
  }
  return 0;
}
