#pragma once
#include <cstdint>

namespace ZrBidi::commands {

// What a command sends, what answers it, and whether maintenance mode must come first.
struct CommandDefinition {
  bool maintenanceModeRequired = false;
  std::uint16_t requestId = 0;
  std::uint16_t responseId = 0;

  constexpr CommandDefinition() = default;
  constexpr explicit CommandDefinition(bool maintenanceMode) : maintenanceModeRequired(maintenanceMode) {}
  constexpr explicit CommandDefinition(std::uint16_t request) : requestId(request) {}
  constexpr CommandDefinition(bool maintenanceMode, std::uint16_t request, std::uint16_t response)
      : maintenanceModeRequired(maintenanceMode), requestId(request), responseId(response) {}

  constexpr CommandDefinition& SetIsMaintenanceModeRequired(bool required) {
    maintenanceModeRequired = required;
    return *this;
  }
  constexpr CommandDefinition& SetRequestID(std::uint16_t id) {
    requestId = id;
    return *this;
  }
  constexpr CommandDefinition& SetResponseID(std::uint16_t id) {
    responseId = id;
    return *this;
  }

  constexpr bool operator==(const CommandDefinition&) const = default;
};

}  // namespace ZrBidi::commands
