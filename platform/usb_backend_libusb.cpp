// The USB backend over libusb-1.0.
#include <libusb.h>

#include <memory>
#include <vector>

#include "platform/usb_backend.h"

namespace pym::platform::usb {
namespace {

Status StatusOf(int code) {
  switch (code) {
    case LIBUSB_SUCCESS: return kSuccess;
    case LIBUSB_ERROR_BUSY: return kExclusiveAccess;
    case LIBUSB_ERROR_TIMEOUT: return kTransactionTimeout;
    case LIBUSB_ERROR_PIPE: return kPipeStalled;
    case LIBUSB_ERROR_OVERFLOW: return kOverrun;
    case LIBUSB_ERROR_INVALID_PARAM: return kBadArgument;
    case LIBUSB_ERROR_NO_DEVICE: return kNoDevice;
    case LIBUSB_ERROR_ACCESS: return kNotPermitted;
    case LIBUSB_ERROR_IO: return kIoError;
    case LIBUSB_ERROR_NOT_FOUND: return kNotFound;
    default: return kError;
  }
}

int LibusbCodeOf(Status status) {
  switch (status) {
    case kSuccess: return LIBUSB_SUCCESS;
    case kExclusiveAccess: return LIBUSB_ERROR_BUSY;
    case kTransactionTimeout: return LIBUSB_ERROR_TIMEOUT;
    case kPipeStalled: return LIBUSB_ERROR_PIPE;
    case kOverrun: return LIBUSB_ERROR_OVERFLOW;
    case kBadArgument: return LIBUSB_ERROR_INVALID_PARAM;
    case kNoDevice: return LIBUSB_ERROR_NO_DEVICE;
    case kNotPermitted: return LIBUSB_ERROR_ACCESS;
    case kIoError: return LIBUSB_ERROR_IO;
    case kNotFound: return LIBUSB_ERROR_NOT_FOUND;
    default: return LIBUSB_ERROR_OTHER;
  }
}

struct ContextDeleter {
  void operator()(libusb_context* context) const { libusb_exit(context); }
};
using ContextPtr = std::shared_ptr<libusb_context>;

class LibusbHandle final : public DeviceHandle {
 public:
  LibusbHandle(ContextPtr context, libusb_device_handle* handle) : context_(std::move(context)), handle_(handle) {
    // The kernel's usblp driver holds printer interfaces; it gets them back on release.
    libusb_set_auto_detach_kernel_driver(handle_, 1);
  }
  ~LibusbHandle() override {
    for (std::uint8_t number : claimed_) libusb_release_interface(handle_, number);
    libusb_close(handle_);
  }

  Status Control(const ControlSetup& setup, std::span<std::uint8_t> data, std::size_t& transferred,
                 unsigned timeoutMs) override {
    transferred = 0;
    const int result = libusb_control_transfer(handle_, setup.requestType, setup.request, setup.value, setup.index,
                                               data.data(), static_cast<std::uint16_t>(data.size()), timeoutMs);
    if (result < 0) return StatusOf(result);
    transferred = static_cast<std::size_t>(result);
    return kSuccess;
  }
  Status ClaimInterface(std::uint8_t number) override {
    const Status status = StatusOf(libusb_claim_interface(handle_, number));
    if (status == kSuccess) claimed_.push_back(number);
    return status;
  }
  void ReleaseInterface(std::uint8_t number) override {
    std::erase(claimed_, number);
    libusb_release_interface(handle_, number);
  }
  Status SetAlternateSetting(std::uint8_t number, std::uint8_t alternate) override {
    return StatusOf(libusb_set_interface_alt_setting(handle_, number, alternate));
  }
  Status Bulk(std::uint8_t endpoint, std::span<std::uint8_t> data, std::size_t& transferred,
              unsigned timeoutMs) override {
    int moved = 0;
    const int result =
        libusb_bulk_transfer(handle_, endpoint, data.data(), static_cast<int>(data.size()), &moved, timeoutMs);
    transferred = static_cast<std::size_t>(moved > 0 ? moved : 0);
    return StatusOf(result);
  }
  Status ClearHalt(std::uint8_t endpoint) override { return StatusOf(libusb_clear_halt(handle_, endpoint)); }

 private:
  ContextPtr context_;
  libusb_device_handle* handle_;
  std::vector<std::uint8_t> claimed_;
};

DeviceDescription Describe(libusb_device* device, const libusb_device_descriptor& descriptor) {
  DeviceDescription description;
  description.vendorId = descriptor.idVendor;
  description.productId = descriptor.idProduct;
  description.serialNumberIndex = descriptor.iSerialNumber;
  std::uint8_t ports[7] = {};
  const int depth = libusb_get_port_numbers(device, ports, sizeof ports);
  std::uint32_t location = static_cast<std::uint32_t>(libusb_get_bus_number(device)) << 24;
  for (int level = 0; level < depth && level < 6; ++level)
    location |= static_cast<std::uint32_t>(ports[level] & 0x0F) << (20 - 4 * level);
  description.locationId = location;

  libusb_config_descriptor* config = nullptr;
  if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS) return description;
  for (int i = 0; i < config->bNumInterfaces; ++i) {
    const libusb_interface& interface = config->interface[i];
    for (int a = 0; a < interface.num_altsetting; ++a) {
      const libusb_interface_descriptor& setting = interface.altsetting[a];
      InterfaceSetting entry{setting.bInterfaceNumber, setting.bAlternateSetting, setting.bInterfaceClass,
                             setting.bInterfaceSubClass, setting.bInterfaceProtocol, {}};
      for (int e = 0; e < setting.bNumEndpoints; ++e) {
        const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
        entry.endpoints.push_back({endpoint.bEndpointAddress,
                                   static_cast<std::uint8_t>(endpoint.bmAttributes & 0x03),
                                   static_cast<std::uint16_t>(endpoint.wMaxPacketSize & 0x07FF)});
      }
      description.interfaces.push_back(std::move(entry));
    }
  }
  libusb_free_config_descriptor(config);
  return description;
}

class LibusbDevice final : public Device {
 public:
  LibusbDevice(ContextPtr context, libusb_device* device, DeviceDescription description)
      : context_(std::move(context)), device_(libusb_ref_device(device)), description_(std::move(description)) {}
  ~LibusbDevice() override { libusb_unref_device(device_); }

  const DeviceDescription& Description() const override { return description_; }
  Status Open(std::unique_ptr<DeviceHandle>& handle) override {
    libusb_device_handle* opened = nullptr;
    const int result = libusb_open(device_, &opened);
    if (result != LIBUSB_SUCCESS) return StatusOf(result);
    handle = std::make_unique<LibusbHandle>(context_, opened);
    return kSuccess;
  }

 private:
  ContextPtr context_;
  libusb_device* device_;
  DeviceDescription description_;
};

class LibusbBackend final : public Backend {
 public:
  std::vector<std::unique_ptr<Device>> ListDevices() override {
    std::vector<std::unique_ptr<Device>> devices;
    if (!Start()) return devices;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context_.get(), &list);
    for (ssize_t i = 0; i < count; ++i) {
      libusb_device_descriptor descriptor{};
      if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) continue;
      devices.push_back(std::make_unique<LibusbDevice>(context_, list[i], Describe(list[i], descriptor)));
    }
    if (count >= 0) libusb_free_device_list(list, 1);
    return devices;
  }

 private:
  bool Start() {
    if (context_) return true;
    libusb_context* context = nullptr;
    if (libusb_init(&context) != LIBUSB_SUCCESS) return false;
    context_ = ContextPtr(context, ContextDeleter{});
    return true;
  }
  ContextPtr context_;
};

}  // namespace

const char* StatusName(Status status) { return libusb_error_name(LibusbCodeOf(status)); }

std::shared_ptr<Backend> SystemBackend() { return std::make_shared<LibusbBackend>(); }

}  // namespace pym::platform::usb
