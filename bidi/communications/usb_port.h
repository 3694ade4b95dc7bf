#pragma once
// One opened USB printer: opened when made, closed when destroyed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/usb_backend.h"

namespace ZrBidi::mac {

class UsbPort {
 public:
  // Opens the printer whose MDL value and serial number match (an empty serial: the
  // first printer of that model); throws UsbPortBusyException when another client
  // holds it. No matching device is no error: writes then send nothing and reads find
  // no data. When a device that could be the printer failed to open (no permission,
  // say), a line on stderr says so, and reads fail with IncorrectResponse and that reason.
  UsbPort(const char* vendor, const char* model, const char* serial);
  UsbPort(std::shared_ptr<pym::platform::usb::Backend> backend, const char* vendor, const char* model,
          const char* serial);
  // Opens nothing.
  UsbPort();
  ~UsbPort();
  UsbPort(UsbPort&&) noexcept;
  UsbPort& operator=(UsbPort&&) noexcept;
  UsbPort(const UsbPort&) = delete;
  UsbPort& operator=(const UsbPort&) = delete;

  bool Write(const std::uint8_t* data, std::size_t length);
  // Up to six reads of 250 ms, 500 ms apart, while the printer sends nothing, none
  // after the deadline; then TimeoutException "Timeout: no data to read.".
  std::size_t Read(std::uint8_t* data, std::size_t length, bool& ok,
                   std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
  // Error UnsupportedPrinter when the device gave no device ID.
  std::string GetIEEE1284DeviceID() const;
  std::size_t MaxPacketSize() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ZrBidi::mac
