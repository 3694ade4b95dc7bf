#pragma once
// Base USB device handling: the opened interface and its classified pipes, bulk
// transfers with time-outs, stalled endpoints and the device's identifying values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/usb_backend.h"

namespace ZrBidi::mac {

namespace usb = pym::platform::usb;

// No device or interface was opened.
inline constexpr usb::Status kNoDeviceOpened = 0xFFFFFFFF;

class QXUSBController {
 public:
  explicit QXUSBController(std::shared_ptr<usb::Backend> backend);
  virtual ~QXUSBController();
  QXUSBController(const QXUSBController&) = delete;
  QXUSBController& operator=(const QXUSBController&) = delete;

  // A controller that opens the first device of that vendor id (or location id) with a
  // vendor-specific interface 2; valid when it did. No printer path uses these.
  static std::unique_ptr<QXUSBController> initScannerWithVendorID(std::shared_ptr<usb::Backend> backend,
                                                                  std::uint16_t vendorId);
  static std::unique_ptr<QXUSBController> initScannerWithLocationID(std::shared_ptr<usb::Backend> backend,
                                                                    std::uint32_t locationId);

  // The base device search: 0 with an interface open, else kNoDeviceOpened.
  usb::Status openUSBDevice();
  // The device name the base search keeps: the device ID's MFG and MDL joined by a space.
  static std::optional<std::string> requestDeviceName(usb::DeviceHandle& device);
  // Clears both directions' bulk pipes, then the interrupt IN pipe when there is one:
  // what aborting and resetting the pipes comes to for synchronous transfers.
  void abortAndResetPipes();

  // Pipes 1 to m_numPipes of the open interface: the first bulk IN, bulk OUT and
  // interrupt IN pipes are recorded; a pipe that cannot be examined closes the interface.
  void dealWithPipes();
  usb::Status clearEndpointStall(std::uint8_t pipe);
  void clearEndpoints();
  void closePipes();
  // One bulk OUT transfer; without an open interface nothing is sent and 0 returned.
  usb::Status writePipeWithBuffer(const std::uint8_t* buffer, std::uint32_t size, std::uint32_t& written);
  // One bulk IN transfer, size in and out.
  virtual usb::Status readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size);

  // The packet size of whichever of the first bulk IN and bulk OUT pipes was examined last.
  std::uint32_t maxPacketSize() const { return m_maxBulkPacketSize; }
  // The bulk IN pipe's packet size: the receive unit of the printer's replies, which a
  // smaller OUT pipe must not cut down.
  std::uint32_t bulkInPacketSize() const { return m_maxBulkInPacketSize; }

  void setDeviceToValid() { mDeviceValid = true; }
  void setDeviceToInvalid() { mDeviceValid = false; }
  bool deviceIsValid() const { return mDeviceValid; }

  const std::optional<std::string>& deviceName() const { return mDeviceName; }
  const std::optional<std::string>& serialNumber() const { return m_serialNumber; }
  const std::optional<std::string>& vendorName() const { return mVendorName; }
  const std::optional<std::uint16_t>& vendorID() const { return m_vendorID; }
  const std::optional<std::uint16_t>& productID() const { return m_productID; }
  const std::optional<std::uint32_t>& locationID() const { return m_locationID; }
  bool hasOpenInterface() const { return m_inf.has_value(); }

 protected:
  struct OpenInterface {
    std::uint8_t number = 0;
    std::vector<usb::Endpoint> pipes;  // pipe reference n is pipes[n - 1]
  };

  usb::Status Transfer(std::uint8_t pipe, std::uint8_t* buffer, std::uint32_t& size, unsigned timeoutMs);
  // Releases the interface and closes the device; ...Only keeps the device open.
  void ForgetInterface();
  void ForgetInterfaceOnly();

 private:
  usb::Status dealWithDevice(usb::Device& device);
  usb::Status dealWithInterface(const usb::InterfaceSetting& setting, const usb::DeviceDescription& description);

 protected:

  std::shared_ptr<usb::Backend> backend_;
  std::unique_ptr<usb::DeviceHandle> device_;

  std::uint8_t m_bulkPipeOut = 0;
  std::uint8_t m_bulkPipeIn = 0;
  std::uint8_t m_intPipeIn = 0;
  std::uint8_t m_numPipes = 0;
  std::uint32_t m_maxBulkPacketSize = 0;
  std::uint32_t m_maxBulkInPacketSize = 0;
  std::uint32_t m_maxIntPacketSize = 0;
  bool mDeviceValid = false;
  std::optional<std::uint32_t> m_locationID;
  std::optional<std::uint16_t> m_vendorID;
  std::optional<std::uint16_t> m_productID;
  std::optional<std::string> mDeviceName;
  std::optional<std::string> m_serialNumber;
  std::optional<std::string> mVendorName;
  std::optional<OpenInterface> m_inf;
};

}  // namespace ZrBidi::mac
