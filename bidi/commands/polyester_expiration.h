#pragma once
#include <chrono>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

struct PolyesterPrintingExpirationTime {
  std::chrono::system_clock::time_point expirationTime;
  std::chrono::system_clock::time_point printerTime;
  bool polyesterDisabled = false;
};

// {"expiration_time": "YYYY-MM-DDTHH:MM:SSZ", "polyester_disabled": bool, "printer_time": ...}
void to_json(nlohmann::json& json, const PolyesterPrintingExpirationTime& expiration);

class UpdatePolyesterPrintingExpirationTime {
 public:
  // Both times go out as printer clock values; a time before the printer clock's start
  // (2000-01-01T00:00:00Z) is refused before anything is built.
  Pym4RequestJob CreateJob(std::uint32_t jobId, std::chrono::system_clock::time_point expirationTime,
                           std::chrono::system_clock::time_point printerTime) const;
  std::uint32_t ParseResponse(const SequenceRef<Pym4Job>& replies) const;
};

class FetchPolyesterPrintingExpirationTime {
 public:
  Pym4RequestJob CreateJob(std::uint32_t jobId) const;
  CommandResult<PolyesterPrintingExpirationTime> ParseResponse(const SequenceRef<Pym4Job>& replies) const;
};

}  // namespace ZrBidi::commands
