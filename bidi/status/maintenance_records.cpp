/*
 * Gives each maintenance record its JSON object, with member names that tell what the count and
 * the date refer to. Records holding both go through one helper that takes the two names, and the
 * others build their object directly. Dates rely on the JSON conversion of DateTime.
 */
#include "bidi/status/maintenance_records.h"

#include <nlohmann/json.hpp>

namespace ZrBidi {

namespace {

// Both keys become member names of the output, so changing one at a call site changes what readers
// of the JSON must look up.
nlohmann::json CountAndTime(const char* countKey, std::uint32_t count, const char* timeKey, const DateTime& time) {
  return {{countKey, count}, {timeKey, time}};
}

}  // namespace

void to_json(nlohmann::json& json, const AutoCleaningStatus& status) {
  json = CountAndTime("prints_since_last_maintained", status.count, "last_maintained_at", status.time);
}

void to_json(nlohmann::json& json, const LastMaintained& status) {
  // The double braces matter: with a single pair the library would build a two-element array of
  // name and date instead of an object.
  json = {{"last_maintained_at", status.time}};
}

void to_json(nlohmann::json& json, const PartsMaintenanceStatus& status) {
  json = CountAndTime("prints_since_last_cleaned", status.count, "last_cleaned_at", status.time);
}

void to_json(nlohmann::json& json, const PartsReplacementStatus& status) {
  json = CountAndTime("prints_since_last_cleaned", status.count, "last_cleaned_at", status.time);
}

void to_json(nlohmann::json& json, const WiperCleanerReplacementStatus& status) {
  json = CountAndTime("usages_since_last_replaced", status.count, "last_replaced_at", status.time);
}

void to_json(nlohmann::json& json, const FlushingFoamStatus& status) {
  json = {{"usages_since_last_replaced", status.count}};
}

void to_json(nlohmann::json& json, const MistFanFilterStatus& status) {
  json = {{"prints_since_last_replaced", status.count}};
}

void to_json(nlohmann::json& json, const ParameterStatus& status) {
  json = {{"last_updated_at", status.time}};
}

void to_json(nlohmann::json& json, const PrintJobStatus& status) {
  json = {{"name", status.name}, {"job_id", status.job_id}};
}

void to_json(nlohmann::json& json, const EnvironmentStatus& status) {
  json = {{"temperature", status.temperature}, {"humidity", status.humidity}};
}

}  // namespace ZrBidi
