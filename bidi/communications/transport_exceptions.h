#pragma once
#include <stdexcept>

namespace ZrBidi::communications {

// Thrown by the transports; the job client turns them into Error codes.
class UsbPortBusyException : public std::runtime_error {
 public:
  UsbPortBusyException() : std::runtime_error("USB port busy") {}
};

class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("Timeout") {}
  explicit TimeoutException(const char* text) : std::runtime_error(text) {}
};

}  // namespace ZrBidi::communications
