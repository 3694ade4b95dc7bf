/*
 * Passes printer lookups straight to the platform layer in pal, so that callers depend on one
 * header whatever the platform; results come back unchanged and exceptions pass through to the
 * caller.
 */
#pragma once
// Platform-neutral entry points to printer lookup.
#include <memory>
#include <string>
#include <string_view>

#include "bidi/communications/connector.h"
#include "bidi/communications/pal.h"

namespace ZrBidi::communications {

inline std::unique_ptr<Connector> CreateConnector(std::string_view queueName) {
  return pal::CreateConnector(queueName);
}

inline std::unique_ptr<Connector> CreateConnectorFromNetworkAddress(std::string_view host) {
  return pal::CreateConnectorFromNetworkAddress(host);
}

inline std::string GetDriverModelCode(std::string_view queueName) { return pal::GetDriverModelCode(queueName); }

}  // namespace ZrBidi::communications
