#include "api/spool_token.h"

#include <sys/random.h>

#include <cerrno>

namespace pym::spool {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool is_binding_header(const SPOOL_BAND_HEADER& header) {
  return header.width == kBindingHeader.width && header.lines == kBindingHeader.lines &&
         header.bytesPerPixel == kBindingHeader.bytesPerPixel && header.y == kBindingHeader.y;
}

std::optional<JobToken> new_job_token() {
  JobToken token{};
  std::size_t done = 0;
  while (done < token.size()) {
    const ssize_t n = ::getrandom(token.data() + done, token.size() - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  return token;
}

std::string token_text(const JobToken& token) {
  std::string text;
  text.reserve(2 * token.size());
  for (const std::uint8_t byte : token) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<JobToken> parse_token(std::string_view text) {
  if (text.size() != 2 * kTokenBytes) return std::nullopt;
  JobToken token{};
  for (std::size_t i = 0; i < token.size(); ++i) {
    const int high = digit_value(text[2 * i]), low = digit_value(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    token[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return token;
}

}  // namespace pym::spool
