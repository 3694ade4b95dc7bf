/*
 * Formats a print-port job or a control-port frame as one line of text, with long payloads cut
 * short.
 */
#include "tools/printer_simulator/request_log.h"

#include <algorithm>
#include <cstdio>

namespace pym::simulator {
namespace {

std::string hex(std::uint32_t value, int digits) {
  char text[16];
  // The width counts the digits after 0x: hex(7, 4) gives 0x0007. Eight digits at most, the prefix
  // and the null fit in 16 bytes.
  std::snprintf(text, sizeof text, "0x%0*x", digits, value);
  return text;
}

template <typename Container>
std::string payload_hex(const Container& payload) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::size_t shown = std::min(payload.size(), kLoggedPayloadBytes);
  std::string text;
  text.reserve(shown * 2 + 32);
  for (std::size_t i = 0; i < shown; ++i) {
    text += kDigits[payload[i] >> 4];
    text += kDigits[payload[i] & 0x0F];
  }
  // A 300-byte payload shows 512 hex digits, then "... (300 bytes)" with the full size.
  if (shown < payload.size()) text += "... (" + std::to_string(payload.size()) + " bytes)";
  return text;
}

}  // namespace

std::string request_log_line(const ZrBidi::Pym4Job& job) {
  std::string line = "job " + hex(job.start.jobId, 8) + ":";
  // Becomes "; " after the first command, so no separator trails the line.
  const char* separator = " ";
  for (const ZrBidi::Command& command : job.commands) {
    line += separator + hex(command.id, 4);
    if (!command.payload.empty()) line += " " + payload_hex(command.payload);
    separator = "; ";
  }
  return line;
}

std::string control_log_line(std::uint16_t identifier, const Bytes& payload) {
  return "control " + hex(identifier, 4) + ": " + payload_hex(payload);
}

}  // namespace pym::simulator
