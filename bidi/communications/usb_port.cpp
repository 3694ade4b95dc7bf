#include "bidi/communications/usb_port.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "bidi/communications/transport_exceptions.h"
#include "bidi/communications/usb_communicator.h"
#include "bidi/error.h"

namespace ZrBidi::mac {
namespace {
constexpr int kReadAttempts = 6;
constexpr auto kReadAttemptSpacing = std::chrono::milliseconds(500);
}  // namespace

struct UsbPort::Impl {
  USBCommunicator communicator;
};

UsbPort::UsbPort(const char* vendor, const char* model, const char* serial)
    : UsbPort(pym::platform::usb::SystemBackend(), vendor, model, serial) {}

UsbPort::UsbPort(std::shared_ptr<pym::platform::usb::Backend> backend, const char* vendor, const char* model,
                 const char* serial)
    : impl_(std::make_unique<Impl>(Impl{USBCommunicator(std::move(backend), vendor ? std::optional<std::string>(vendor) : std::nullopt,
                                                        model ? std::optional<std::string>(model) : std::nullopt,
                                                        serial ? std::optional<std::string>(serial) : std::nullopt)})) {
  if (impl_->communicator.openUSBDevice() == usb::kExclusiveAccess) throw communications::UsbPortBusyException();
}

UsbPort::UsbPort() : impl_(std::make_unique<Impl>()) {}

UsbPort::~UsbPort() {
  if (impl_) impl_->communicator.closeUSBDevice();
}

UsbPort::UsbPort(UsbPort&&) noexcept = default;
UsbPort& UsbPort::operator=(UsbPort&&) noexcept = default;

bool UsbPort::Write(const std::uint8_t* data, std::size_t length) {
  static const std::uint8_t kEmpty = 0;
  return impl_->communicator.writeOpenedDevice(data ? data : &kEmpty, length) == usb::kSuccess;
}

std::size_t UsbPort::Read(std::uint8_t* data, std::size_t length, bool& ok) {
  const auto request = static_cast<std::uint32_t>(std::min<std::size_t>(length, std::numeric_limits<std::uint32_t>::max()));
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    const auto deadline = std::chrono::steady_clock::now() + kReadAttemptSpacing;
    std::uint32_t size = request;
    const usb::Status status = impl_->communicator.readPipeToBuffer(data, size);
    if (status != usb::kTransactionTimeout) {
      ok = status == usb::kSuccess;
      return size;
    }
    std::this_thread::sleep_until(deadline);
  }
  throw communications::TimeoutException("Timeout: no data to read.");
}

std::string UsbPort::GetIEEE1284DeviceID() const {
  const std::optional<std::string> id = impl_->communicator.getIEEE1284DeviceIDString();
  if (!id) throw Error::UnsupportedPrinter();
  return *id;
}

std::size_t UsbPort::MaxPacketSize() const { return static_cast<std::size_t>(impl_->communicator.maxPacketSize()); }

}  // namespace ZrBidi::mac
