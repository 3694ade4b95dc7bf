#pragma once
// The USB transport's connector and stream, for a printer named by the vendor, model
// and serial texts of its queue's device URI.
#include <memory>
#include <string>
#include <string_view>

#include "bidi/communications/connector.h"
#include "bidi/communications/usb_port.h"

namespace ZrBidi::mac {

class UsbStream : public communications::Stream {
 public:
  UsbStream(std::string_view vendor, std::string_view model, std::string_view serial,
            std::shared_ptr<pym::platform::usb::Backend> backend = pym::platform::usb::SystemBackend());

  bool SendData(const std::uint8_t* data, std::size_t length) override;
  std::size_t RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) override;
  std::size_t MaxPacketSize() const { return port_.MaxPacketSize(); }

 private:
  UsbPort port_;
};

class UsbConnector : public communications::Connector {
 public:
  // Without a backend the system's USB is used.
  UsbConnector(std::string_view vendor, std::string_view model, std::string_view serial,
               std::shared_ptr<pym::platform::usb::Backend> backend = nullptr);

  std::string GetIEEE1284DeviceID() override;
  std::unique_ptr<communications::Stream> OpenUsb() override;
  std::unique_ptr<communications::Stream> OpenNetwork(std::uint16_t port) override;
  bool IsConnected() override { return true; }
  int Interface() const override { return communications::kUsbInterface; }
  // 0 until OpenUsb has run.
  std::size_t MaxPacketSize() override { return maxPacketSize_; }

  const std::string& Vendor() const { return vendor_; }
  const std::string& Model() const { return model_; }
  const std::string& Serial() const { return serial_; }

 private:
  std::shared_ptr<pym::platform::usb::Backend> Backend() const;

  std::string vendor_;
  std::string model_;
  std::string serial_;
  std::size_t maxPacketSize_ = 0;
  std::shared_ptr<pym::platform::usb::Backend> backend_;
};

}  // namespace ZrBidi::mac
