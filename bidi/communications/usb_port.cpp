/*
 * Turns the communicator's status codes into the port's contract of exceptions, flags and byte
 * counts. The constructor opens the device at once and, when no interface could be opened,
 * remembers the first failure, which a later read reports. Reads repeat while the printer has
 * nothing to send; writes are tried once at this level. All state sits behind one owned pointer,
 * so moving a port moves the open device with it.
 */
#include "bidi/communications/usb_port.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>

#include "bidi/communications/transport_exceptions.h"
#include "bidi/communications/usb_communicator.h"
#include "bidi/error.h"

namespace ZrBidi::mac {
namespace {
constexpr int kReadAttempts = 6;
constexpr auto kReadAttemptSpacing = std::chrono::milliseconds(500);

std::optional<std::string> Criterion(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

// The error record keeps static texts only: one per status, made once.
const char* OpenFailureText(usb::Status status) {
  static const std::array<usb::Status, 6> kStatuses{usb::kNotPermitted, usb::kNoDevice, usb::kIoError,
                                                    usb::kNotFound,     usb::kExclusiveAccess, usb::kError};
  // The extra last slot serves a status that is not in the list: find then gives the end, index 6,
  // whose text is that of kError. Being static, the texts outlive any port or error that keeps a
  // pointer to them.
  static const std::array<std::string, kStatuses.size() + 1> kTexts = [] {
    std::array<std::string, kStatuses.size() + 1> texts;
    for (std::size_t i = 0; i <= kStatuses.size(); ++i)
      texts[i] = std::string("the USB printer could not be opened: ") +
                 usb::StatusName(i < kStatuses.size() ? kStatuses[i] : usb::kError);
    return texts;
  }();
  const auto found = std::find(kStatuses.begin(), kStatuses.end(), status);
  return kTexts[static_cast<std::size_t>(found - kStatuses.begin())].c_str();
}

}  // namespace

struct UsbPort::Impl {
  USBCommunicator communicator;
  const char* openFailure = nullptr;  // why no printer was opened, when one was seen
};

UsbPort::UsbPort(const char* vendor, const char* model, const char* serial)
    : UsbPort(pym::platform::usb::SystemBackend(), vendor, model, serial) {}

UsbPort::UsbPort(std::shared_ptr<pym::platform::usb::Backend> backend, const char* vendor, const char* model,
                 const char* serial)
    : impl_(std::make_unique<Impl>(Impl{USBCommunicator(std::move(backend), Criterion(vendor), Criterion(model),
                                                        // usb://V/M names no serial: any printer of the model
                                                        serial && *serial ? Criterion(serial) : std::nullopt)})) {
  // Only a device held by another client throws here; other outcomes leave a port that exists but
  // may have nothing open.
  if (impl_->communicator.openUSBDevice() == usb::kExclusiveAccess) throw communications::UsbPortBusyException();
  const QXUSBDeviceController* controller = impl_->communicator.mQXUSBDeviceController();
  // Failures do not matter once some interface is open, and an empty list means that no device was
  // found to try.
  if (controller->hasOpenInterface() || controller->openFailures().empty()) return;
  const QXUSBDeviceController::OpenFailure& failure = controller->openFailures().front();
  impl_->openFailure = OpenFailureText(failure.status);
  std::fprintf(stderr, "zrbidi: USB device %04x:%04x could not be opened: %s%s\n", failure.vendorId,
               failure.productId, usb::StatusName(failure.status),
               failure.status == usb::kNotPermitted ? " (no permission: see the udev rule of the driver)" : "");
}

UsbPort::UsbPort() : impl_(std::make_unique<Impl>()) {}

// A port that was moved from has a null impl_. The other methods use impl_ unchecked, so such a
// port may only be destroyed or assigned to.
UsbPort::~UsbPort() {
  if (impl_) impl_->communicator.closeUSBDevice();
}

UsbPort::UsbPort(UsbPort&&) noexcept = default;
UsbPort& UsbPort::operator=(UsbPort&&) noexcept = default;

bool UsbPort::Write(const std::uint8_t* data, std::size_t length) {
  // The communicator rejects null data, so an empty write without a pointer borrows this byte's
  // address. Null data must come with length zero.
  static const std::uint8_t kEmpty = 0;
  return impl_->communicator.writeOpenedDevice(data ? data : &kEmpty, length) == usb::kSuccess;
}

std::size_t UsbPort::Read(std::uint8_t* data, std::size_t length, bool& ok,
                          std::chrono::steady_clock::time_point deadline) {
  if (impl_->openFailure) throw Error::IncorrectResponse(impl_->openFailure);
  const auto request = static_cast<std::uint32_t>(std::min<std::size_t>(length, std::numeric_limits<std::uint32_t>::max()));
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // This tests the caller's deadline, before each attempt. One that has already passed means no
    // read at all and the timeout exception below.
    if (std::chrono::steady_clock::now() >= deadline) break;
    // Taken before the read, so the spacing runs from start to start: a read that waits 250 ms is
    // followed by a sleep of about 250 ms, and six silent attempts take about 3 s.
    const auto deadline = std::chrono::steady_clock::now() + kReadAttemptSpacing;
    // The call takes size by reference, so each attempt starts again from the full request.
    std::uint32_t size = request;
    const usb::Status status = impl_->communicator.readPipeToBuffer(data, size);
    // Any other status ends the loop, failures included: the caller then gets ok as false along
    // with the size. When this method throws, ok is left untouched.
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

std::size_t UsbPort::MaxPacketSize() const { return static_cast<std::size_t>(impl_->communicator.bulkInPacketSize()); }

}  // namespace ZrBidi::mac
