#pragma once
// The facade over one printer device controller that the USB port holds; it retries
// a device that another client holds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bidi/communications/qx_usb_device_controller.h"

namespace ZrBidi::mac {

class USBCommunicator {
 public:
  // Without a controller (the plain form) nothing is ever opened.
  USBCommunicator() = default;
  USBCommunicator(std::shared_ptr<usb::Backend> backend, std::optional<std::string> vendorName,
                  std::optional<std::string> modelName, std::optional<std::string> serialNumber);

  // While the device is held by another client, asks again every 300 ms until more
  // than 3 s have passed since the first attempt.
  usb::Status openUSBDevice();
  void closeUSBDevice();
  std::optional<std::string> getIEEE1284DeviceIDString() const;
  // Null data: 1.
  usb::Status writeOpenedDevice(const std::uint8_t* data, std::size_t length);
  usb::Status readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size);
  int maxPacketSize() const;
  int bulkInPacketSize() const;  // 0 without a controller

  std::optional<std::vector<std::uint8_t>> readOpenedDevice();
  void releaseTrashDataOpenedDevice();
  usb::Status writeDevice(const std::uint8_t* data, std::size_t length);
  std::optional<std::vector<std::uint8_t>> readDevice();
  std::optional<std::vector<std::uint8_t>> writeAndReadDevice(const std::uint8_t* data, std::size_t length);

  QXUSBDeviceController* mQXUSBDeviceController() const { return controller_.get(); }

 private:
  std::unique_ptr<QXUSBDeviceController> controller_;
};

}  // namespace ZrBidi::mac
