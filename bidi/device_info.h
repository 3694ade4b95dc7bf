#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ZrBidi {

// Printer family; codes other than the named ones are kept and read as unknown.
enum class ModelCode : std::uint32_t { Unknown = 0, Pym4 = 1, PymPro = 2 };

struct DeviceInfo {
  ModelCode driver = ModelCode::Unknown;
  ModelCode device = ModelCode::Unknown;
};

// "pym4", "pym_pro", or "unknown" for every other code.
void to_json(nlohmann::json& json, ModelCode code);
void to_json(nlohmann::json& json, const DeviceInfo& info);

}  // namespace ZrBidi
