/*
 * Carries the printer exchange over USB. The connector keeps the three naming texts and the
 * backend, and OpenUsb and the device ID query each make a port of their own from them. A stream
 * owns its port, so the device stays open until the stream is destroyed. OpenUsb also notes the
 * packet size of the stream it has just made.
 */
#include "bidi/communications/usb_connector.h"

#include <stdexcept>

namespace ZrBidi::mac {

// The views need not end in a zero byte, so each is copied into a string for the port's
// constructor.
UsbStream::UsbStream(std::string_view vendor, std::string_view model, std::string_view serial,
                     std::shared_ptr<pym::platform::usb::Backend> backend)
    : port_(std::move(backend), std::string(vendor).c_str(), std::string(model).c_str(),
            std::string(serial).c_str()) {}

bool UsbStream::SendData(const std::uint8_t* data, std::size_t length) { return port_.Write(data, length); }

std::size_t UsbStream::RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) {
  // At most the buffer's current size is read, so the caller must size it beforehand; an empty
  // vector asks for nothing.
  return port_.Read(buffer.data(), buffer.size(), ok, Deadline());
}

UsbConnector::UsbConnector(std::string_view vendor, std::string_view model, std::string_view serial,
                           std::shared_ptr<pym::platform::usb::Backend> backend)
    : vendor_(vendor), model_(model), serial_(serial), backend_(std::move(backend)) {}

std::shared_ptr<pym::platform::usb::Backend> UsbConnector::Backend() const {
  return backend_ ? backend_ : pym::platform::usb::SystemBackend();
}

std::string UsbConnector::GetIEEE1284DeviceID() {
  const UsbPort port(Backend(), vendor_.c_str(), model_.c_str(), serial_.c_str());
  return port.GetIEEE1284DeviceID();
}

std::unique_ptr<communications::Stream> UsbConnector::OpenUsb() {
  auto stream = std::make_unique<UsbStream>(vendor_, model_, serial_, Backend());
  maxPacketSize_ = stream->MaxPacketSize();
  return stream;
}

std::unique_ptr<communications::Stream> UsbConnector::OpenNetwork(std::uint16_t) {
  throw std::logic_error("attempted to open the network for USB printer");
}

}  // namespace ZrBidi::mac
