#include "bidi/printer.h"

#include "bidi/communications/connector_factory.h"

namespace ZrBidi {

SystemPrinter::SystemPrinter(std::string_view name, ConnectorFactory factory)
    : name_(std::string(name)), factory_(std::move(factory)) {}

SystemPrinter::SystemPrinter(ConnectorFactory factory) : factory_(std::move(factory)) {}

std::unique_ptr<Printer> SystemPrinter::FromName(const std::string& queueName) {
  return std::make_unique<SystemPrinter>(queueName,
                                         [queueName] { return communications::CreateConnector(queueName); });
}

std::unique_ptr<Printer> SystemPrinter::FromNetworkAddress(const std::string& address) {
  return std::make_unique<SystemPrinter>(
      [address] { return communications::CreateConnectorFromNetworkAddress(address); });
}

}  // namespace ZrBidi
