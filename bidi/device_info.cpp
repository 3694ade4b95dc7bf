#include "bidi/device_info.h"

#include <nlohmann/json.hpp>

namespace ZrBidi {

void to_json(nlohmann::json& json, ModelCode code) {
  switch (code) {
    case ModelCode::Pym4: json = "pym4"; return;
    case ModelCode::PymPro: json = "pym_pro"; return;
    default: json = "unknown"; return;
  }
}

void to_json(nlohmann::json& json, const DeviceInfo& info) {
  json = {{"driver", info.driver}, {"device", info.device}};
}

}  // namespace ZrBidi
