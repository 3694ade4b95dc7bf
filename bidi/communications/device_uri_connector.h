#pragma once
// The connector a print queue's device URI names.
#include <memory>
#include <string_view>

#include "bidi/communications/connector.h"
#include "platform/usb_backend.h"

namespace ZrBidi::mac {

// "usb": the USB printer of vendor = net location, model = path and serial = the value
// of the query's "serial" key (empty: any), each percent-decoded. A network scheme
// (socket, ipp, ipps, lpd, dnssd, http, https): the printer at the host of the net
// location. Any other device (file:, a local back end) is Error UnsupportedPrinter.
std::unique_ptr<communications::Connector> ConnectorForDeviceUri(
    std::string_view uri, std::shared_ptr<pym::platform::usb::Backend> usbBackend = nullptr);

}  // namespace ZrBidi::mac
