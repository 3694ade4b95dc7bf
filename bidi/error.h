#pragma once
#include <cstdint>
#include <stdexcept>

namespace ZrBidi {

// The library's own conditions; any other value is a printer result code.
enum class ErrorCode : std::int32_t {
  InvalidArgument = 1000,
  PrinterNotFound = 1001,
  UnsupportedPrinter = 1002,
  PrinterNotConnected = 1003,
  AccessDenied = 1004,
  Timeout = 1005,
  IncorrectResponse = 1006,
  OutOfMemory = 1007,
  OsError = 1008,
  UsbPortBusy = 1009,
  SystemError = 1010,
  CommunicationError = 1011,
  Unknown = -1,
};

const char* ErrorCodeToString(ErrorCode code);

// Carries a code and, optionally, a static text that it never owns.
class Error : public std::runtime_error {
 public:
  explicit Error(ErrorCode code);
  Error(ErrorCode code, const char* message);

  ErrorCode Code() const { return code_; }
  const char* Message() const { return message_; }

  static Error InvalidArgument(const char* message = nullptr);
  static Error PrinterNotFound(const char* message = nullptr);
  static Error UnsupportedPrinter(const char* message = nullptr);
  static Error PrinterNotConnected(const char* message = nullptr);
  static Error AccessDenied(const char* message = nullptr);
  static Error Timeout(const char* message = nullptr);
  static Error IncorrectResponse(const char* message = nullptr);
  static Error OutOfMemory(const char* message = nullptr);
  static Error OsError(const char* message = nullptr);
  static Error UsbPortBusy(const char* message = nullptr);
  static Error SystemError(const char* message = nullptr);
  static Error CommunicationError(const char* message = nullptr);
  static Error Unknown(const char* message = nullptr);

  // The printer's unsigned result word, kept bit for bit in the signed field.
  static Error FromResponseCode(std::uint32_t code);

  static void VerifyArgument(bool condition);
  static void VerifyResponse(bool condition);

 private:
  ErrorCode code_;
  const char* message_;
};

}  // namespace ZrBidi
