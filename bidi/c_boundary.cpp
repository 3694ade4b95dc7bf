#include "bidi/c_boundary.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace ZrBidi::cabi {

void SetError(zrbidi_error_tag* err, std::int32_t code, const char* what) noexcept {
  if (err != nullptr) *err = zrbidi_error_tag{code, what};
}

void ReportCurrentException(zrbidi_error_tag* err) noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::OutOfMemory), nullptr);
  } catch (const Error& error) {
    SetError(err, static_cast<std::int32_t>(error.Code()), error.Message());
  } catch (const std::system_error&) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::SystemError), nullptr);
  } catch (...) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::Unknown), kUnexpectedException);
  }
}

std::string_view RequireText(const char* text, const char* argumentName) {
  if (text == nullptr) throw Error::InvalidArgument(argumentName);
  return std::string_view(text);
}

char* CopyText(std::string_view text) {
  const std::string_view content = text.substr(0, std::min(text.find('\0'), text.size()));
  auto copy = std::make_unique<char[]>(content.size() + 1);
  std::copy(content.begin(), content.end(), copy.get());
  return copy.release();
}

zrbidi_bytes_tag CopyBytes(const Bytes& bytes) {
  // An empty result still gets its own array, so every success is released the same way.
  auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return zrbidi_bytes_tag{bytes.size(), copy.release()};
}

TimePoint FromTimeT(std::time_t seconds) {
  return TimePoint(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
}

LogSink SinkOf(zrbidi_data_callback_t callback, void* user) {
  if (callback == nullptr) throw Error::InvalidArgument("callback");
  return [callback, user](const std::uint8_t* data, std::size_t length) { return callback(user, data, length); };
}

}  // namespace ZrBidi::cabi
