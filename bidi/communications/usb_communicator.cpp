/*
 * Wraps the controller in calls that either work on a device already open or do a whole open,
 * transfer and close. The calls with OpenedDevice in their names expect openUSBDevice to have
 * succeeded; writeDevice, readDevice and writeAndReadDevice open and close by themselves. Opening
 * waits for a busy device for a limited time.
 */
#include "bidi/communications/usb_communicator.h"

#include <chrono>
#include <thread>

namespace ZrBidi::mac {
namespace {
constexpr auto kBusyRetryLimit = std::chrono::milliseconds(3000);
constexpr auto kBusyRetryPause = std::chrono::milliseconds(300);
constexpr unsigned kWholeMessageTimeoutSeconds = 3;
}  // namespace

USBCommunicator::USBCommunicator(std::shared_ptr<usb::Backend> backend, std::optional<std::string> vendorName,
                                 std::optional<std::string> modelName, std::optional<std::string> serialNumber)
    : controller_(std::make_unique<QXUSBDeviceController>(std::move(backend), std::move(vendorName),
                                                          std::move(modelName), std::move(serialNumber))) {}

usb::Status USBCommunicator::openUSBDevice() {
  if (!controller_) return kNoDeviceOpened;
  const auto start = std::chrono::steady_clock::now();
  usb::Status status = controller_->openUSBDevice();
  // Only a busy device is worth waiting for; kNoDeviceOpened returns at once. The limit is tested
  // before each pause, so about ten pauses of 300 ms fit into the 3 s, and the last attempt may
  // end a little later.
  while (status == usb::kExclusiveAccess) {
    if (std::chrono::steady_clock::now() - start > kBusyRetryLimit) return status;
    std::this_thread::sleep_for(kBusyRetryPause);
    status = controller_->openUSBDevice();
  }
  return status;
}

void USBCommunicator::closeUSBDevice() {
  if (controller_) controller_->closeUSBDevice();
}

std::optional<std::string> USBCommunicator::getIEEE1284DeviceIDString() const {
  if (!controller_) return std::nullopt;
  return controller_->IEEE1284DeviceID();
}

usb::Status USBCommunicator::writeOpenedDevice(const std::uint8_t* data, std::size_t length) {
  // Null data is refused with 1 before the controller is asked.
  if (data == nullptr) return 1;
  if (!controller_) return usb::kSuccess;
  return controller_->writePipeWithBuffer(data, static_cast<std::uint32_t>(length), kWholeMessageTimeoutSeconds,
                                          kWholeMessageTimeoutSeconds);
}

usb::Status USBCommunicator::readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size) {
  if (!controller_) {
    size = 0;
    return usb::kSuccess;
  }
  return controller_->readPipeToBuffer(buffer, size);
}

int USBCommunicator::maxPacketSize() const { return controller_ ? static_cast<int>(controller_->maxPacketSize()) : 0; }

int USBCommunicator::bulkInPacketSize() const {
  return controller_ ? static_cast<int>(controller_->bulkInPacketSize()) : 0;
}

std::optional<std::vector<std::uint8_t>> USBCommunicator::readOpenedDevice() {
  if (!controller_) return std::nullopt;
  return controller_->readPipeToBuffer(kWholeMessageTimeoutSeconds, kWholeMessageTimeoutSeconds);
}

void USBCommunicator::releaseTrashDataOpenedDevice() {
  // Reads what is still queued and drops it, so that it is not taken for the next reply. With a
  // no-data limit of 0 the call gives up after the first read that brings nothing.
  if (controller_) controller_->readPipeToBuffer(0, kWholeMessageTimeoutSeconds);
}

usb::Status USBCommunicator::writeDevice(const std::uint8_t* data, std::size_t length) {
  // Any failure to open becomes 1; a caller that must tell busy from absent has to call
  // openUSBDevice itself.
  if (openUSBDevice() != usb::kSuccess) return 1;
  const usb::Status status = writeOpenedDevice(data, length);
  closeUSBDevice();
  return status;
}

std::optional<std::vector<std::uint8_t>> USBCommunicator::readDevice() {
  if (openUSBDevice() != usb::kSuccess) return std::nullopt;
  auto data = readOpenedDevice();
  // Closes whether or not data came, so the interface is not kept from other clients.
  closeUSBDevice();
  return data;
}

std::optional<std::vector<std::uint8_t>> USBCommunicator::writeAndReadDevice(const std::uint8_t* data,
                                                                            std::size_t length) {
  if (openUSBDevice() != usb::kSuccess) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> reply;
  // The reply is read in the same session as the write. After a failed write no read is tried and
  // the result stays none, but the device is still closed below.
  if (writeOpenedDevice(data, length) == usb::kSuccess) reply = readOpenedDevice();
  closeUSBDevice();
  return reply;
}

}  // namespace ZrBidi::mac
