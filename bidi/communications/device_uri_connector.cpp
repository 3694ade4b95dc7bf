#include "bidi/communications/device_uri_connector.h"

#include "bidi/communications/network_connector.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/error.h"
#include "platform/device_uri.h"

namespace ZrBidi::mac {

std::unique_ptr<communications::Connector> ConnectorForDeviceUri(
    std::string_view uri, std::shared_ptr<pym::platform::usb::Backend> usbBackend) {
  namespace platform = pym::platform;
  const platform::DeviceUri parts = platform::split_device_uri(uri);
  // The printer's own ports serve every network queue: the URI's port is the print
  // system's (9100, 631...), not ours.
  if (platform::is_network_scheme(parts.scheme))
    return std::make_unique<NetworkConnector>(platform::authority_host(parts.netloc));
  if (parts.scheme != "usb") throw Error::UnsupportedPrinter("not a USB or network printer");
  // usb://V/M?serial=X&interface=1; no serial key: any printer of the model.
  const std::string_view serial = platform::query_value(parts.query, "serial").value_or("");
  return std::make_unique<UsbConnector>(platform::percent_decode(parts.netloc),
                                        platform::percent_decode(parts.strict_path()),
                                        platform::percent_decode(serial), std::move(usbBackend));
}

}  // namespace ZrBidi::mac
