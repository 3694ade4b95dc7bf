/*
 * Finds a USB device with a vendor-specific interface 2, claims that interface, sorts its pipes
 * and runs synchronous bulk transfers over them. The search goes from device to interface to
 * pipes, and m_inf marks success: once it is set the search stops, and stall clearing and
 * transfers depend on it. Pipes are named by references counted from 1, with 0 for none, so a
 * lookup in the endpoint list subtracts one. Closing undoes the steps in reverse: stalls are
 * cleared, the interface is released and then the device is closed.
 */
#include "bidi/communications/qx_usb_controller.h"

#include <algorithm>
#include <array>
#include <span>

#include "bidi/communications/usb_descriptors.h"

namespace ZrBidi::mac {
namespace {
constexpr unsigned kBaseTransferTimeoutMs = 10000;
constexpr unsigned kControlTimeoutMs = 5000;
constexpr std::uint8_t kVendorSpecific = 0xFF;
constexpr std::uint8_t kScannerInterface = 2;

std::unique_ptr<QXUSBController> Opened(std::unique_ptr<QXUSBController> controller) {
  if (controller->openUSBDevice() == usb::kSuccess)
    controller->setDeviceToValid();
  else
    controller->setDeviceToInvalid();
  return controller;
}

}  // namespace

QXUSBController::QXUSBController(std::shared_ptr<usb::Backend> backend) : backend_(std::move(backend)) {}

std::unique_ptr<QXUSBController> QXUSBController::initScannerWithVendorID(std::shared_ptr<usb::Backend> backend,
                                                                          std::uint16_t vendorId) {
  auto controller = std::make_unique<QXUSBController>(std::move(backend));
  controller->m_vendorID = vendorId;
  return Opened(std::move(controller));
}

std::unique_ptr<QXUSBController> QXUSBController::initScannerWithLocationID(std::shared_ptr<usb::Backend> backend,
                                                                            std::uint32_t locationId) {
  auto controller = std::make_unique<QXUSBController>(std::move(backend));
  controller->m_locationID = locationId;
  return Opened(std::move(controller));
}

usb::Status QXUSBController::openUSBDevice() {
  if (backend_)
    for (const auto& device : backend_->ListDevices()) {
      if (m_inf) break;
      // The status is dropped on purpose of the search: a device that fails to open must not end
      // it, and m_inf tells whether one was found.
      dealWithDevice(*device);
    }
  if (m_inf) {
    setDeviceToValid();
    return usb::kSuccess;
  }
  setDeviceToInvalid();
  return kNoDeviceOpened;
}

std::optional<std::string> QXUSBController::requestDeviceName(usb::DeviceHandle& device) {
  const std::optional<std::string> deviceId = RequestBaseDeviceId(device);
  return deviceId ? BaseDeviceName(*deviceId) : std::nullopt;
}

// The criteria come from the descriptor, which needs no open device.
usb::Status QXUSBController::dealWithDevice(usb::Device& device) {
  const usb::DeviceDescription& description = device.Description();
  // An unset criterion accepts any device. A mismatch returns kSuccess too, so that status does
  // not mean a device was opened.
  if (m_vendorID && *m_vendorID != description.vendorId) return usb::kSuccess;
  if (m_locationID && *m_locationID != description.locationId) return usb::kSuccess;
  std::unique_ptr<usb::DeviceHandle> handle;
  if (const usb::Status opened = device.Open(handle); opened != usb::kSuccess || !handle) return opened;
  device_ = std::move(handle);

  m_vendorID = description.vendorId;
  m_productID = description.productId;
  mDeviceName = requestDeviceName(*device_);
  std::array<char, 256> serial{};
  // Index 0 means that the device has no serial number string. When there is none or reading
  // fails, m_serialNumber keeps its previous value.
  if (description.serialNumberIndex != 0 &&
      GetStringDescriptor(*device_, description.serialNumberIndex, serial.data(), static_cast<int>(serial.size()),
                          0) == usb::kSuccess)
    m_serialNumber = std::string(serial.data());

  for (const usb::InterfaceSetting& setting : description.interfaces) {
    if (m_inf) break;
    if (setting.interfaceClass != kVendorSpecific || setting.interfaceSubClass != kVendorSpecific ||
        setting.interfaceProtocol != kVendorSpecific)
      continue;
    dealWithInterface(setting, description);
  }
  // No usable interface was found, so the device is closed again before the search moves on.
  if (!m_inf) {
    device_.reset();
    return usb::kSuccess;
  }
  // Select the current alternate setting again.
  std::array<std::uint8_t, 1> current{};
  std::size_t transferred = 0;
  usb::Status status = device_->Control({0x81, 0x0A, 0, 0}, current, transferred, kControlTimeoutMs);
  if (status == usb::kSuccess) status = device_->SetAlternateSetting(m_inf->number, current[0]);
  // Gives up interface and device together, which leaves m_inf empty and lets openUSBDevice try
  // the next device.
  if (status != usb::kSuccess) ForgetInterface();
  return status;
}

usb::Status QXUSBController::dealWithInterface(const usb::InterfaceSetting& setting,
                                               const usb::DeviceDescription& description) {
  if (const usb::Status claimed = device_->ClaimInterface(setting.number); claimed != usb::kSuccess) return claimed;
  // Other vendor-specific interfaces are given back at once and reported as success, so the loop
  // over the interfaces goes on.
  if (setting.number != kScannerInterface) {
    device_->ReleaseInterface(setting.number);
    return usb::kSuccess;
  }
  // Set before the alternate setting is chosen, because ForgetInterfaceOnly needs the number to
  // release the claim if a later step fails.
  m_inf = OpenInterface{setting.number, setting.endpoints};
  if (setting.alternate != 0) {
    if (const usb::Status status = device_->SetAlternateSetting(setting.number, setting.alternate);
        status != usb::kSuccess) {
      // The device must stay open here: the caller's loop may go on to another interface setting
      // and uses device_ again.
      ForgetInterfaceOnly();
      return status;
    }
  }
  if (m_inf->pipes.empty()) {
    // No endpoints here: the pipes are those of alternate setting 1.
    const auto other = std::find_if(description.interfaces.begin(), description.interfaces.end(),
                                    [&](const usb::InterfaceSetting& s) { return s.number == setting.number && s.alternate == 1; });
    // A missing setting 1 gives kNotFound without a request to the device, and the return below
    // keeps the end iterator from being dereferenced.
    const usb::Status status = other == description.interfaces.end()
                                   ? usb::kNotFound
                                   : device_->SetAlternateSetting(setting.number, 1);
    if (status != usb::kSuccess) {
      ForgetInterfaceOnly();
      return status;
    }
    m_inf->pipes = other->endpoints;
  }
  m_numPipes = static_cast<std::uint8_t>(m_inf->pipes.size());
  dealWithPipes();
  return usb::kSuccess;
}

void QXUSBController::abortAndResetPipes() {
  if (!m_inf) return;
  clearEndpointStall(m_bulkPipeOut);
  clearEndpointStall(m_bulkPipeIn);
  if (m_intPipeIn != 0) clearEndpointStall(m_intPipeIn);
}

// An invalid controller skips the clean-up transfers, and its device handle is just destroyed.
// Members go in reverse order of declaration, so the handle goes before this object's share of the
// backend.
QXUSBController::~QXUSBController() {
  if (mDeviceValid) closePipes();
}

void QXUSBController::dealWithPipes() {
  if (!m_inf) return;
  for (unsigned reference = 1; reference <= m_numPipes; ++reference) {
    if (reference > m_inf->pipes.size()) {
      ForgetInterface();
      return;
    }
    const usb::Endpoint& pipe = m_inf->pipes[reference - 1];
    const auto ref = static_cast<std::uint8_t>(reference);
    // The tests for 0 keep the first pipe of each kind. With bulk IN of 512 bytes, bulk OUT of 64
    // and interrupt IN of 8, the references become 1, 2 and 3, m_maxBulkInPacketSize is 512 and
    // m_maxBulkPacketSize ends at 64, as the OUT pipe came last.
    if (pipe.transferType == usb::kTransferBulk && pipe.IsIn() && m_bulkPipeIn == 0) {
      m_bulkPipeIn = ref;
      m_maxBulkPacketSize = m_maxBulkInPacketSize = pipe.maxPacketSize;
    } else if (pipe.transferType == usb::kTransferBulk && !pipe.IsIn() && m_bulkPipeOut == 0) {
      m_bulkPipeOut = ref;
      m_maxBulkPacketSize = pipe.maxPacketSize;
    } else if (pipe.transferType == usb::kTransferInterrupt && pipe.IsIn() && m_intPipeIn == 0) {
      m_intPipeIn = ref;
      m_maxIntPacketSize = pipe.maxPacketSize;
    }
  }
}

usb::Status QXUSBController::clearEndpointStall(std::uint8_t pipe) {
  // Reference 0 is refused here, so callers may pass a pipe that was never found.
  if (!m_inf || !device_ || pipe == 0 || pipe > m_inf->pipes.size()) return usb::kBadArgument;
  // Clearing the halt sends the endpoint's CLEAR_FEATURE and resets the host side too.
  return device_->ClearHalt(m_inf->pipes[pipe - 1].address);
}

void QXUSBController::clearEndpoints() {
  if (!m_inf) return;
  clearEndpointStall(m_bulkPipeIn);
  clearEndpointStall(m_bulkPipeOut);
}

void QXUSBController::closePipes() {
  // Must come first, since ForgetInterface drops the endpoint list and the device that clearing
  // needs.
  clearEndpoints();
  ForgetInterface();
}

void QXUSBController::ForgetInterfaceOnly() {
  if (m_inf && device_) device_->ReleaseInterface(m_inf->number);
  m_inf.reset();
  // Zeroed references let dealWithPipes record new pipes; a leftover value would block them. The
  // packet sizes keep their last values.
  m_bulkPipeIn = m_bulkPipeOut = m_intPipeIn = 0;
}

void QXUSBController::ForgetInterface() {
  if (m_inf && device_) device_->ReleaseInterface(m_inf->number);
  m_inf.reset();
  m_bulkPipeIn = m_bulkPipeOut = m_intPipeIn = 0;
  // Closing the device hands a detached kernel driver its interface back.
  device_.reset();
}

// The caller must have checked m_inf, which is dereferenced at once. On return size holds the
// bytes moved, also when the status is a failure.
usb::Status QXUSBController::Transfer(std::uint8_t pipe, std::uint8_t* buffer, std::uint32_t& size,
                                      unsigned timeoutMs) {
  if (pipe == 0 || pipe > m_inf->pipes.size()) {
    size = 0;
    return usb::kError;
  }
  std::size_t moved = 0;
  const usb::Status status =
      device_->Bulk(m_inf->pipes[pipe - 1].address, std::span(buffer, size), moved, timeoutMs);
  size = static_cast<std::uint32_t>(moved);
  return status;
}

usb::Status QXUSBController::writePipeWithBuffer(const std::uint8_t* buffer, std::uint32_t size,
                                                 std::uint32_t& written) {
  written = 0;
  // Success with written at 0 means that no interface is open, so callers have to look at both
  // values.
  if (!m_inf) return usb::kSuccess;
  written = size;
  // The cast is there because Transfer serves both directions with one buffer type; an OUT
  // transfer takes its data from the buffer.
  return Transfer(m_bulkPipeOut, const_cast<std::uint8_t*>(buffer), written, kBaseTransferTimeoutMs);
}

usb::Status QXUSBController::readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size) {
  if (!m_inf) return usb::kSuccess;
  return Transfer(m_bulkPipeIn, buffer, size, kBaseTransferTimeoutMs);
}

}  // namespace ZrBidi::mac
