#include "bidi/communications/device_uri_connector.h"

#include "bidi/communications/network_connector.h"
#include "bidi/communications/usb_connector.h"
#include "platform/device_uri.h"

namespace ZrBidi::mac {
namespace {
constexpr std::size_t kSerialKeyLength = 7;  // "serial="
}

std::unique_ptr<communications::Connector> ConnectorForDeviceUri(
    std::string_view uri, std::shared_ptr<pym::platform::usb::Backend> usbBackend) {
  const pym::platform::DeviceUri parts = pym::platform::split_device_uri(uri);
  if (parts.scheme != "usb") return std::make_unique<NetworkConnector>(parts.netloc);
  // CUPS writes usb://V/M?serial=X&interface=1: the serial ends at the first "&".
  std::string_view query = parts.query;
  query = query.substr(0, query.find('&'));
  query.remove_prefix(std::min(query.size(), kSerialKeyLength));
  return std::make_unique<UsbConnector>(pym::platform::percent_decode(parts.netloc),
                                        pym::platform::percent_decode(parts.strict_path()),
                                        pym::platform::percent_decode(query), std::move(usbBackend));
}

}  // namespace ZrBidi::mac
