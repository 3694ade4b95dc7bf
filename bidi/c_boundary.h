#pragma once
// The entry and exit of every C function: handle check, error record, exception mapping
// and the copies of results into caller-owned memory.
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bidi/bidi.h"
#include "bidi/error.h"
#include "bidi/handle_registry.h"
#include "bidi/network_control.h"
#include "bidi/printer.h"
#include "bidi/zrbidi.h"

struct zrbidi_printer_tag {
  explicit zrbidi_printer_tag(std::unique_ptr<ZrBidi::Printer> printer) : printer_(std::move(printer)) {
    ZrBidi::cabi::RegisterHandle(this);
  }
  ~zrbidi_printer_tag() { ZrBidi::cabi::UnregisterHandle(this); }
  zrbidi_printer_tag(const zrbidi_printer_tag&) = delete;
  zrbidi_printer_tag& operator=(const zrbidi_printer_tag&) = delete;

  ZrBidi::Bidi bidi() const { return ZrBidi::Bidi(*printer_); }
  ZrBidi::NetworkControl network_control() const { return ZrBidi::NetworkControl(*printer_); }
  const ZrBidi::Printer& printer() const { return *printer_; }

 private:
  std::unique_ptr<ZrBidi::Printer> printer_;
};

namespace ZrBidi::cabi {

inline constexpr const char* kUnexpectedException = "Unexpected exception was thrown";

void SetError(zrbidi_error_tag* err, std::int32_t code, const char* what) noexcept;
inline void ClearError(zrbidi_error_tag* err) noexcept { SetError(err, 0, nullptr); }
// Writes the record for the exception being handled.
void ReportCurrentException(zrbidi_error_tag* err) noexcept;

// Runs op with the error record cleared; any exception becomes the record and `failure`.
template <typename Result, typename Operation>
Result Guarded(zrbidi_error_tag* err, Result failure, Operation&& op) noexcept {
  ClearError(err);
  try {
    return std::forward<Operation>(op)();
  } catch (...) {
    ReportCurrentException(err);
    return failure;
  }
}

template <typename Operation>
void Guarded(zrbidi_error_tag* err, Operation&& op) noexcept {
  ClearError(err);
  try {
    std::forward<Operation>(op)();
  } catch (...) {
    ReportCurrentException(err);
  }
}

// The pattern of every function with a handle; op receives the handle.
template <typename Result, typename Operation>
Result WithPrinter(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Result failure, Operation&& op) noexcept {
  if (printer == nullptr || !IsLive(printer)) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::InvalidArgument), "printer");
    return failure;
  }
  return Guarded(err, std::move(failure), [&] { return op(*printer); });
}

template <typename Operation>
void WithPrinter(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Operation&& op) noexcept {
  if (printer == nullptr || !IsLive(printer)) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::InvalidArgument), "printer");
    return;
  }
  Guarded(err, [&] { op(*printer); });
}

// An operation of the print-port facade with no result.
template <typename Operation>
void WithBidi(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Operation&& operation) noexcept {
  WithPrinter(printer, err, [&](zrbidi_printer_tag& handle) {
    Bidi bidi = handle.bidi();
    operation(bidi);
  });
}

// A fresh NUL-terminated copy up to the text's first NUL byte.
char* CopyText(std::string_view text);

// A text result of the facade (JSON or plain), copied for the caller.
template <typename Fetch>
char* BidiText(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Fetch&& fetch) noexcept {
  return WithPrinter(printer, err, static_cast<char*>(nullptr),
                     [&](zrbidi_printer_tag& handle) { return CopyText(fetch(handle.bidi())); });
}

// Text arguments: NULL is refused with the argument's name before anything is sent.
std::string_view RequireText(const char* text, const char* argumentName);

// A fresh array of exactly the bytes, also when there are none.
zrbidi_bytes_tag CopyBytes(const Bytes& bytes);

// Low 8 bits of a C int, as the printer's 8-bit fields take them.
inline std::int8_t SignedByte(int value) { return static_cast<std::int8_t>(value); }
template <typename Code>
Code ByteCode(int value) {
  return static_cast<Code>(static_cast<std::uint8_t>(value));
}

TimePoint FromTimeT(std::time_t seconds);
// The caller's callback and user pointer as the facade's sink; NULL is refused.
LogSink SinkOf(zrbidi_data_callback_t callback, void* user);

}  // namespace ZrBidi::cabi
