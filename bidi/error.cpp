#include "bidi/error.h"

namespace ZrBidi {

namespace {
constexpr const char* kErrorText = "ZrBidi error";
}

const char* ErrorCodeToString(ErrorCode) { return kErrorText; }

Error::Error(ErrorCode code) : Error(code, nullptr) {}

Error::Error(ErrorCode code, const char* message)
    : std::runtime_error(kErrorText), code_(code), message_(message) {}

Error Error::InvalidArgument(const char* m) { return Error(ErrorCode::InvalidArgument, m); }
Error Error::PrinterNotFound(const char* m) { return Error(ErrorCode::PrinterNotFound, m); }
Error Error::UnsupportedPrinter(const char* m) { return Error(ErrorCode::UnsupportedPrinter, m); }
Error Error::PrinterNotConnected(const char* m) { return Error(ErrorCode::PrinterNotConnected, m); }
Error Error::AccessDenied(const char* m) { return Error(ErrorCode::AccessDenied, m); }
Error Error::Timeout(const char* m) { return Error(ErrorCode::Timeout, m); }
Error Error::IncorrectResponse(const char* m) { return Error(ErrorCode::IncorrectResponse, m); }
Error Error::OutOfMemory(const char* m) { return Error(ErrorCode::OutOfMemory, m); }
Error Error::OsError(const char* m) { return Error(ErrorCode::OsError, m); }
Error Error::UsbPortBusy(const char* m) { return Error(ErrorCode::UsbPortBusy, m); }
Error Error::SystemError(const char* m) { return Error(ErrorCode::SystemError, m); }
Error Error::CommunicationError(const char* m) { return Error(ErrorCode::CommunicationError, m); }
Error Error::Unknown(const char* m) { return Error(ErrorCode::Unknown, m); }

Error Error::FromResponseCode(std::uint32_t code) {
  return Error(static_cast<ErrorCode>(static_cast<std::int32_t>(code)));
}

void Error::VerifyArgument(bool condition) {
  if (!condition) throw InvalidArgument();
}

void Error::VerifyResponse(bool condition) {
  if (!condition) throw IncorrectResponse();
}

}  // namespace ZrBidi
