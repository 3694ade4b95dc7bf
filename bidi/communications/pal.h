#pragma once
// Printer lookup of the platform; defined by the transport layer.
#include <memory>
#include <string>
#include <string_view>

#include "bidi/communications/connector.h"

namespace ZrBidi::pal {

std::unique_ptr<communications::Connector> CreateConnector(std::string_view queueName);
std::unique_ptr<communications::Connector> CreateConnectorFromNetworkAddress(std::string_view host);
std::string GetDriverModelCode(std::string_view queueName);

}  // namespace ZrBidi::pal
