#include "api/local_time_text.h"

#include <ctime>

namespace pym::api {

std::string local_time_text(std::int64_t unixSeconds) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return "-";
  char text[64];
  const std::size_t size = std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return std::string(text, size);
}

}  // namespace pym::api
