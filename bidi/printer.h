#pragma once
// A printer named by its print queue or by a network address; it makes a fresh
// connector for every operation.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bidi/communications/connector.h"

namespace ZrBidi {

class Printer {
 public:
  virtual ~Printer() = default;
  // The queue name; none for a printer named by address.
  virtual const std::optional<std::string>& PrinterName() const = 0;
  virtual std::unique_ptr<communications::Connector> CreateConnector() const = 0;
};

class SystemPrinter : public Printer {
 public:
  using ConnectorFactory = std::function<std::unique_ptr<communications::Connector>()>;

  SystemPrinter(std::string_view name, ConnectorFactory factory);
  explicit SystemPrinter(ConnectorFactory factory);

  // Looks nothing up: an unknown queue shows itself at the first operation (1001).
  static std::unique_ptr<Printer> FromName(const std::string& queueName);
  static std::unique_ptr<Printer> FromNetworkAddress(const std::string& address);

  const std::optional<std::string>& PrinterName() const override { return name_; }
  // An empty factory throws std::bad_function_call.
  std::unique_ptr<communications::Connector> CreateConnector() const override { return factory_(); }

 private:
  std::optional<std::string> name_;
  ConnectorFactory factory_;
};

}  // namespace ZrBidi
