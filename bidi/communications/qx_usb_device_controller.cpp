/*
 * Searches the backend's devices for a matching printer, opens it on interface 0 and moves bytes
 * over its bulk pipes. openUSBDevice offers the devices one by one to dealWithDevice, which opens
 * a device, compares model and serial number and hands its interfaces to dealWithInterface, where
 * the claim is made. On this path kSuccess can also mean that the search goes on, so m_inf is what
 * tells whether an interface is open; the transfers do nothing without it. The cancel flag is
 * shared as well: opening clears it, and the transfer loops poll it between attempts.
 */
#include "bidi/communications/qx_usb_device_controller.h"

#include <array>
#include <chrono>
#include <thread>

#include "bidi/communications/usb_descriptors.h"

namespace ZrBidi::mac {
namespace {

using Clock = std::chrono::steady_clock;

// Devices with this vendor number are passed over before they are opened.
constexpr std::uint16_t kExcludedVendor = 0x05AC;
constexpr std::uint8_t kPrinterInterface = 0;
constexpr unsigned kBulkReadTimeoutMs = 250;
constexpr auto kWriteRetryLimit = std::chrono::seconds(3);
constexpr auto kWriteRetryPause = std::chrono::milliseconds(20);
constexpr std::uint32_t kAccumulatingReadUnit = 512;
// Spent after a piece that brought data too: a reply of 2048 bytes in four pieces costs at least
// 400 ms in pauses.
constexpr auto kAccumulatingReadPause = std::chrono::milliseconds(100);

// Interface 0 with a bulk pipe each way: what the printer path needs. Hubs, keyboards
// and the like that cannot be opened are no news to the user.
bool CouldBePrinter(const usb::DeviceDescription& description) {
  for (const usb::InterfaceSetting& setting : description.interfaces) {
    if (setting.number != kPrinterInterface) continue;
    // The flags start afresh for each setting, so both directions must come from the same one: an
    // IN pipe in alternate 0 and an OUT pipe in alternate 1 do not add up to a printer.
    bool in = false;
    bool out = false;
    for (const usb::Endpoint& pipe : setting.endpoints) {
      if (pipe.transferType != usb::kTransferBulk) continue;
      (pipe.IsIn() ? in : out) = true;
    }
    if (in && out) return true;
  }
  return false;
}

}  // namespace

// The criteria go into the same fields that dealWithDevice compares and, on a match, overwrites
// with what the device reports.
QXUSBDeviceController::QXUSBDeviceController(std::shared_ptr<usb::Backend> backend,
                                             std::optional<std::string> vendorName,
                                             std::optional<std::string> modelName,
                                             std::optional<std::string> serialNumber)
    : QXUSBController(std::move(backend)) {
  mVendorName = std::move(vendorName);
  mDeviceName = std::move(modelName);
  m_serialNumber = std::move(serialNumber);
}

usb::Status QXUSBDeviceController::openUSBDevice() {
  // A cancel left over from earlier use would otherwise end the first transfer loop of the new
  // session, so a cancel made before opening has no effect after it.
  clearCancelPipe();
  openFailures_.clear();
  if (!backend_) return kNoDeviceOpened;
  bool busy = false;
  for (const auto& device : backend_->ListDevices()) {
    // An interface that is still open ends the loop before any device is touched, so a second call
    // keeps it and returns kSuccess.
    if (m_inf) break;
    if (dealWithDevice(*device) == usb::kExclusiveAccess) {
      busy = true;
      break;
    }
  }
  if (m_inf) {
    setDeviceToValid();
    return usb::kSuccess;
  }
  setDeviceToInvalid();
  return busy ? usb::kExclusiveAccess : kNoDeviceOpened;
}

void QXUSBDeviceController::closeUSBDevice() {
  closePipes();
  setDeviceToInvalid();
}

std::optional<std::string> QXUSBDeviceController::ReadSerialNumber(std::uint8_t index) {
  if (index == 0) return std::nullopt;  // the device names no serial-number string
  std::array<char, 256> text{};
  if (GetStringDescriptor(*device_, index, text.data(), static_cast<int>(text.size()), 0) != usb::kSuccess)
    return std::nullopt;
  // Takes the text up to the first zero byte, not the whole array.
  return std::string(text.data());
}

// Leaves m_inf set when the device is taken. kSuccess without m_inf tells openUSBDevice to try the
// next device, while kExclusiveAccess ends its search.
usb::Status QXUSBDeviceController::dealWithDevice(usb::Device& device) {
  const usb::DeviceDescription& description = device.Description();
  if (description.vendorId == kExcludedVendor) return usb::kSuccess;
  if (m_vendorID && *m_vendorID != description.vendorId) return usb::kSuccess;
  if (m_locationID && *m_locationID != description.locationId) return usb::kSuccess;

  std::unique_ptr<usb::DeviceHandle> handle;
  const usb::Status opened = device.Open(handle);
  if (opened != usb::kSuccess && CouldBePrinter(description))
    openFailures_.push_back({description.vendorId, description.productId, opened});
  if (opened != usb::kSuccess || !handle) return usb::kSuccess;
  // The handle must be in place before the checks below, since the device ID and the serial number
  // are read through it. Each rejection therefore has to drop it again.
  device_ = std::move(handle);

  const std::optional<std::string> deviceId = RequestDeviceId(*device_);
  const DeviceIdFields fields = DeviceIdDictionary(deviceId.value_or(""));
  // Gives none both for a device without an ID and for an ID that lacks the key.
  const auto field = [&](const char* key) -> std::optional<std::string> {
    if (!deviceId) return std::nullopt;
    const auto found = fields.find(key);
    return found == fields.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  const std::optional<std::string> model = field("MDL");
  const std::optional<std::string> serial = ReadSerialNumber(description.serialNumberIndex);
  // An absent value fails a set criterion: when a model is asked for, a device that reports no MDL
  // is rejected. With no criterion set, the comparison is skipped.
  if ((mDeviceName && mDeviceName != model) || (m_serialNumber && m_serialNumber != serial)) {
    device_.reset();
    return usb::kSuccess;
  }

  // The vendor number, model and serial number stored here are the fields compared above, so a
  // match also narrows what the next call accepts.
  m_vendorID = description.vendorId;
  m_productID = description.productId;
  mIEEE1284DeviceID = deviceId;
  mVendorName = field("MFG");
  mDeviceName = model;
  m_serialNumber = serial;

  usb::Status last = usb::kSuccess;
  bool busy = false;
  for (const usb::InterfaceSetting& setting : description.interfaces) {
    // The list can hold several alternate settings of interface 0. The first that leaves m_inf set
    // wins, and the rest are not tried.
    if (m_inf) break;
    last = dealWithInterface(setting, description);
    busy = busy || last == usb::kExclusiveAccess;
  }
  if (!m_inf) {
    device_.reset();
    return (last != usb::kSuccess && busy) ? usb::kExclusiveAccess : usb::kSuccess;
  }
  SelectAlternateSettingZero();
  return usb::kSuccess;
}

// Runs after a successful claim and may still undo it, which is why openUSBDevice looks at m_inf
// only afterwards.
void QXUSBDeviceController::SelectAlternateSettingZero() {
  std::array<std::uint8_t, 1> setting{};
  std::size_t transferred = 0;
  // This is the standard USB GET_INTERFACE request for interface 0; its one-byte answer is the
  // active alternate setting.
  const usb::Status status = device_->Control({0x81, 0x0A, 0, 0}, setting, transferred, 1000);
  // A stall is not taken as a lost device: the interface stays open, unlike after the other
  // failures below.
  if (status == usb::kPipeStalled) {
    clearEndpoints();
    return;
  }
  if (status != usb::kSuccess) {
    ForgetInterface();
    return;
  }
  // The switch is sent only when the device reports another setting than 0.
  if (setting[0] != 0 && device_->SetAlternateSetting(m_inf->number, 0) != usb::kSuccess) ForgetInterface();
}

// Sets m_inf only when the claim and any needed alternate setting both succeed. A busy interface
// is returned as such for a retry; other claim failures are recorded and reported as kSuccess, so
// callers must test m_inf.
usb::Status QXUSBDeviceController::ClaimPrinterInterface(const usb::InterfaceSetting& setting) {
  const usb::Status claimed = device_->ClaimInterface(setting.number);
  if (claimed == usb::kExclusiveAccess) return claimed;
  if (claimed != usb::kSuccess) {
    openFailures_.push_back({m_vendorID.value_or(0), m_productID.value_or(0), claimed});
    return usb::kSuccess;
  }
  if (setting.alternate != 0 && device_->SetAlternateSetting(setting.number, setting.alternate) != usb::kSuccess) {
    // m_inf is not set yet, so this is the place to give the claim back.
    device_->ReleaseInterface(setting.number);
    return usb::kSuccess;
  }
  m_inf = OpenInterface{setting.number, setting.endpoints};
  return usb::kSuccess;
}

usb::Status QXUSBDeviceController::dealWithInterface(const usb::InterfaceSetting& setting,
                                                     const usb::DeviceDescription& description) {
  // Only interface 0 is the printer's; others are not claimed, so their drivers stay.
  if (setting.number != kPrinterInterface) return usb::kSuccess;
  const usb::Status status = ClaimPrinterInterface(setting);
  if (!m_inf) return status;
  m_numPipes = static_cast<std::uint8_t>(m_inf->pipes.size());
  if (m_numPipes != 0) {
    dealWithPipes();
    return usb::kSuccess;
  }
  // No endpoints here: the pipes are those of alternate setting 1.
  for (const usb::InterfaceSetting& other : description.interfaces) {
    if (other.number != setting.number || other.alternate != 1) continue;
    if (device_->SetAlternateSetting(setting.number, 1) != usb::kSuccess) break;
    m_inf->pipes = other.endpoints;
    m_numPipes = static_cast<std::uint8_t>(other.endpoints.size());
    dealWithPipes();
    return usb::kSuccess;
  }
  // Neither setting offered pipes that could be used, so the claim is returned before m_inf, the
  // record of it, is dropped.
  device_->ReleaseInterface(setting.number);
  m_inf.reset();
  return usb::kSuccess;
}

usb::Status QXUSBDeviceController::writePipeWithBuffer(const std::uint8_t* buffer, std::uint32_t size, unsigned,
                                                       unsigned) {
  if (!m_inf) return usb::kSuccess;
  const auto start = Clock::now();
  std::uint32_t sent = 0;
  for (;;) {
    std::uint32_t written = 0;
    const usb::Status status = QXUSBController::writePipeWithBuffer(buffer + sent, size - sent, written);
    // Progress counts even when the attempt failed: if 600 of 1000 bytes went out before a
    // time-out, the next attempt starts at byte 600 with 400 left. The minimum keeps sent from
    // passing size, which would make the unsigned remainder wrap.
    sent += std::min(written, size - sent);
    if (status == usb::kSuccess && sent == size) return usb::kSuccess;
    if (status == usb::kSuccess && written > 0) continue;  // a short transfer: the rest follows
    // A gone or broken device stays so: only a busy or slow one is worth another try.
    if (status != usb::kSuccess && status != usb::kTransactionTimeout && status != usb::kExclusiveAccess)
      return status;
    // Reaching this line with kSuccess means that nothing was written, so a cancelled write must
    // not report that status.
    if (didCanceled()) return status == usb::kSuccess ? usb::kError : status;
    if (Clock::now() - start > kWriteRetryLimit) return usb::kBadArgument;
    std::this_thread::sleep_for(kWriteRetryPause);
  }
}

usb::Status QXUSBDeviceController::readPipeToBuffer(std::uint8_t* buffer, std::uint32_t& size) {
  if (!m_inf) {
    size = 0;
    return usb::kSuccess;
  }
  // On entry size is the room in the buffer; afterwards it is the number of bytes that arrived.
  const usb::Status status = Transfer(m_bulkPipeIn, buffer, size, kBulkReadTimeoutMs);
  // Bytes that arrived before the time-out are part of the reply: keep them.
  if (status == usb::kTransactionTimeout && size > 0) return usb::kSuccess;
  return status;
}

std::optional<std::vector<std::uint8_t>> QXUSBDeviceController::readPipeToBuffer(
    unsigned noDataTimeoutSeconds, unsigned completionTimeoutSeconds) {
  const auto start = Clock::now();
  std::vector<std::uint8_t> collected;
  if (didCanceled()) return std::nullopt;
  for (;;) {
    std::array<std::uint8_t, kAccumulatingReadUnit> piece{};
    std::uint32_t size = kAccumulatingReadUnit;
    // A read that times out empty also lands here and marks the end of the reply. For 700 bytes
    // the passes may bring 512 and 188, and the failed third read returns all 700.
    if (readPipeToBuffer(piece.data(), size) != usb::kSuccess)
      return collected.empty() ? std::nullopt : std::optional(std::move(collected));
    // An empty successful read ends the reply only once something has arrived; before that the
    // loop keeps waiting for the first byte.
    if (size == 0 && !collected.empty()) return collected;
    collected.insert(collected.end(), piece.begin(), piece.begin() + size);
    const auto elapsed = Clock::now() - start;
    if ((collected.empty() && elapsed > std::chrono::seconds(noDataTimeoutSeconds)) ||
        elapsed > std::chrono::seconds(completionTimeoutSeconds))
      return std::nullopt;
    std::this_thread::sleep_for(kAccumulatingReadPause);
    if (didCanceled()) return std::nullopt;
  }
}

}  // namespace ZrBidi::mac
