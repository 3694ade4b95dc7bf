#pragma once
// The printer's USB device: found by the MDL value of its device ID and its serial
// number, opened on interface 0, with a timed write loop and a cancel flag.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "bidi/communications/qx_usb_controller.h"

namespace ZrBidi::mac {

class QXUSBDeviceController : public QXUSBController {
 public:
  // The model and the serial number are the match criteria; the vendor text is not
  // compared (a match replaces it by the device's MFG value). None: any value matches.
  QXUSBDeviceController(std::shared_ptr<usb::Backend> backend, std::optional<std::string> vendorName,
                        std::optional<std::string> modelName, std::optional<std::string> serialNumber);

  // 0 with an interface open; kExclusiveAccess when a matching device or interface is
  // held by another client; otherwise kNoDeviceOpened.
  usb::Status openUSBDevice();
  void closeUSBDevice();

  // Sends all bytes: after a time-out, a busy answer or a partial transfer only the rest
  // is sent again, a short pause apart, until done, cancelled (that status) or more
  // than 3 s have passed (kBadArgument). Any other failure ends it at once with its status.
  usb::Status writePipeWithBuffer(const std::uint8_t* buffer, std::uint32_t size, unsigned noDataTimeout,
                                  unsigned completionTimeout);
  // One bulk IN read of 250 ms; a time-out that brought bytes returns them as success.
  usb::Status readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size) override;
  // Reads of up to 512 bytes 100 ms apart, collected; none when nothing came.
  std::optional<std::vector<std::uint8_t>> readPipeToBuffer(unsigned noDataTimeoutSeconds,
                                                            unsigned completionTimeoutSeconds);

  void cancelPipe() { mCancel = 1; }
  void clearCancelPipe() { mCancel = 0; }
  bool didCanceled() const { return mCancel != 0; }

  const std::optional<std::string>& IEEE1284DeviceID() const { return mIEEE1284DeviceID; }

  // A device that could be the printer but could not be opened, or its interface 0 not
  // claimed, at the last openUSBDevice.
  struct OpenFailure {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    usb::Status status = usb::kSuccess;
  };
  const std::vector<OpenFailure>& openFailures() const { return openFailures_; }
  const std::vector<std::string>& deviceCMD() const { return mDeviceCMD; }

 private:
  usb::Status dealWithDevice(usb::Device& device);
  usb::Status dealWithInterface(const usb::InterfaceSetting& setting, const usb::DeviceDescription& description);
  usb::Status ClaimPrinterInterface(const usb::InterfaceSetting& setting);
  std::optional<std::string> ReadSerialNumber(std::uint8_t index);
  void SelectAlternateSettingZero();

  std::optional<std::string> mIEEE1284DeviceID;
  std::vector<std::string> mDeviceCMD;  // its setter keeps nothing, so it stays empty
  std::atomic<int> mCancel{0};
  std::vector<OpenFailure> openFailures_;
};

}  // namespace ZrBidi::mac
