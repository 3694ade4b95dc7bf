// Printer lookup of this platform: the queue comes from the CUPS printer list, the
// transport from its device URI.
#include "bidi/communications/pal.h"

#include "bidi/communications/device_uri_connector.h"
#include "bidi/communications/network_connector.h"
#include "bidi/error.h"
#include "platform/print_queues.h"

namespace ZrBidi::pal {

std::unique_ptr<communications::Connector> CreateConnector(std::string_view queueName) {
  const std::optional<pym::platform::PrintQueue> queue = pym::platform::find_print_queue(queueName);
  if (!queue) throw Error::PrinterNotFound();
  // A queue without a device cannot be reached by either transport.
  const std::optional<std::string> uri = queue->option("device-uri");
  if (!uri || uri->empty()) throw Error::UnsupportedPrinter();
  return mac::ConnectorForDeviceUri(*uri);
}

std::unique_ptr<communications::Connector> CreateConnectorFromNetworkAddress(std::string_view host) {
  return std::make_unique<mac::NetworkConnector>(host);
}

std::string GetDriverModelCode(std::string_view) { return "PYM4xx"; }

}  // namespace ZrBidi::pal
