#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/date_time.h"

namespace ZrBidi {

// Counters and dates of maintenance tasks, as the status blocks report them. In the
// two-field records the count comes first, whatever the order in the block.

struct AutoCleaningStatus {
  std::uint32_t count = 0;
  DateTime time{};
};

struct LastMaintained {
  DateTime time{};
};

struct PartsMaintenanceStatus {
  std::uint32_t count = 0;
  DateTime time{};
};

struct PartsReplacementStatus {
  std::uint32_t count = 0;
  DateTime time{};
};

struct WiperCleanerReplacementStatus {
  std::uint32_t count = 0;
  DateTime time{};
};

struct FlushingFoamStatus {
  std::uint32_t count = 0;
};

struct MistFanFilterStatus {
  std::uint32_t count = 0;
};

struct ParameterStatus {
  DateTime time{};
};

struct PrintJobStatus {
  std::string name;
  std::uint32_t job_id = 0;
};

struct EnvironmentStatus {
  std::int32_t temperature = 0;
  std::int32_t humidity = 0;
};

void to_json(nlohmann::json& json, const AutoCleaningStatus& status);
void to_json(nlohmann::json& json, const LastMaintained& status);
void to_json(nlohmann::json& json, const PartsMaintenanceStatus& status);
// The same member names as PartsMaintenanceStatus.
void to_json(nlohmann::json& json, const PartsReplacementStatus& status);
void to_json(nlohmann::json& json, const WiperCleanerReplacementStatus& status);
void to_json(nlohmann::json& json, const FlushingFoamStatus& status);
void to_json(nlohmann::json& json, const MistFanFilterStatus& status);
void to_json(nlohmann::json& json, const ParameterStatus& status);
void to_json(nlohmann::json& json, const PrintJobStatus& status);
void to_json(nlohmann::json& json, const EnvironmentStatus& status);

}  // namespace ZrBidi
