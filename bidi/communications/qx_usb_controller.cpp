#include "bidi/communications/qx_usb_controller.h"

#include <span>

namespace ZrBidi::mac {
namespace {
constexpr unsigned kBaseTransferTimeoutMs = 10000;
}

QXUSBController::QXUSBController(std::shared_ptr<usb::Backend> backend) : backend_(std::move(backend)) {}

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
  clearEndpoints();
  ForgetInterface();
}

void QXUSBController::ForgetInterface() {
  if (m_inf && device_) device_->ReleaseInterface(m_inf->number);
  m_inf.reset();
  m_bulkPipeIn = m_bulkPipeOut = m_intPipeIn = 0;
  // Closing the device hands a detached kernel driver its interface back.
  device_.reset();
}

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
  if (!m_inf) return usb::kSuccess;
  written = size;
  return Transfer(m_bulkPipeOut, const_cast<std::uint8_t*>(buffer), written, kBaseTransferTimeoutMs);
}

usb::Status QXUSBController::readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size) {
  if (!m_inf) return usb::kSuccess;
  return Transfer(m_bulkPipeIn, buffer, size, kBaseTransferTimeoutMs);
}

}  // namespace ZrBidi::mac
