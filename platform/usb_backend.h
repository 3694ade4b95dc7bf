#pragma once
// The USB access that the printer transport needs: the device list with descriptors,
// control and bulk transfers, interface claiming and clearing a halted endpoint.
// Results are the 32-bit status values the transport has always reported (0 success).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pym::platform::usb {

using Status = std::uint32_t;

inline constexpr Status kSuccess = 0;
inline constexpr Status kError = 0xE00002BC;
inline constexpr Status kBadArgument = 0xE00002C2;
inline constexpr Status kExclusiveAccess = 0xE00002C5;
inline constexpr Status kNoDevice = 0xE00002C0;
inline constexpr Status kNotPermitted = 0xE00002E2;
inline constexpr Status kIoError = 0xE00002CA;
inline constexpr Status kNotFound = 0xE00002F0;
inline constexpr Status kUnderrun = 0xE00002E7;
inline constexpr Status kOverrun = 0xE00002E8;
inline constexpr Status kDeviceError = 0xE00002E9;
inline constexpr Status kPipeStalled = 0xE000404F;
inline constexpr Status kTransactionTimeout = 0xE0004051;

inline constexpr std::uint8_t kTransferControl = 0;
inline constexpr std::uint8_t kTransferIsochronous = 1;
inline constexpr std::uint8_t kTransferBulk = 2;
inline constexpr std::uint8_t kTransferInterrupt = 3;
inline constexpr std::uint8_t kEndpointIn = 0x80;

struct Endpoint {
  std::uint8_t address = 0;  // bit 7 set for IN
  std::uint8_t transferType = kTransferBulk;
  std::uint16_t maxPacketSize = 0;

  bool IsIn() const { return (address & kEndpointIn) != 0; }
};

// One alternate setting of one interface of the active configuration.
struct InterfaceSetting {
  std::uint8_t number = 0;
  std::uint8_t alternate = 0;
  std::uint8_t interfaceClass = 0;
  std::uint8_t interfaceSubClass = 0;
  std::uint8_t interfaceProtocol = 0;
  std::vector<Endpoint> endpoints;
};

struct DeviceDescription {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint32_t locationId = 0;  // bus number << 24 | port path, four bits a level
  std::uint8_t serialNumberIndex = 0;
  std::vector<InterfaceSetting> interfaces;
};

struct ControlSetup {
  std::uint8_t requestType = 0;
  std::uint8_t request = 0;
  std::uint16_t value = 0;
  std::uint16_t index = 0;
};

// An opened device. Closing (destruction) releases every interface it claimed, and
// gives a detached kernel printer driver its interface back.
class DeviceHandle {
 public:
  virtual ~DeviceHandle() = default;
  // data.size() is wLength; transferred receives the bytes moved.
  virtual Status Control(const ControlSetup& setup, std::span<std::uint8_t> data, std::size_t& transferred,
                         unsigned timeoutMs) = 0;
  virtual Status ClaimInterface(std::uint8_t number) = 0;
  virtual void ReleaseInterface(std::uint8_t number) = 0;
  virtual Status SetAlternateSetting(std::uint8_t number, std::uint8_t alternate) = 0;
  // Direction from the endpoint address; on a time-out transferred keeps what moved.
  virtual Status Bulk(std::uint8_t endpoint, std::span<std::uint8_t> data, std::size_t& transferred,
                      unsigned timeoutMs) = 0;
  virtual Status ClearHalt(std::uint8_t endpoint) = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual const DeviceDescription& Description() const = 0;
  virtual Status Open(std::unique_ptr<DeviceHandle>& handle) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // The devices present now; empty when USB cannot be used on this machine.
  virtual std::vector<std::unique_ptr<Device>> ListDevices() = 0;
};

// The libusb name of the error behind a status, for messages to the user.
const char* StatusName(Status status);

// libusb-1.0; a machine where it cannot start has no devices.
std::shared_ptr<Backend> SystemBackend();

}  // namespace pym::platform::usb
