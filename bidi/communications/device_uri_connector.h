#pragma once
// The connector a print queue's device URI names.
#include <memory>
#include <string_view>

#include "bidi/communications/connector.h"
#include "platform/usb_backend.h"

namespace ZrBidi::mac {

// "usb": the USB printer of vendor = net location, model = path and serial = the query
// after its first seven characters ("serial="), up to its first "&", each
// percent-decoded. Any other scheme: the network printer at the net location as written.
std::unique_ptr<communications::Connector> ConnectorForDeviceUri(
    std::string_view uri, std::shared_ptr<pym::platform::usb::Backend> usbBackend = nullptr);

}  // namespace ZrBidi::mac
