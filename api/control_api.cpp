// One printer action through the communication library, or one request of the network
// control protocol.
#include <array>
#include <cstdio>
#include <vector>

#include "api/network_printer.h"
#include "api/print_queues.h"
#include "api/status_api.h"
#include "api/zrbidi_printer.h"

namespace {

constexpr unsigned kConfigureRequests = 8;
constexpr unsigned kLongReplyIndex = 6;  // request 7 answers with 428 bytes
constexpr std::uint32_t kLongReplyLength = 428;
constexpr std::uint32_t kShortReplyLength = 4;
constexpr std::uint8_t kStartPrintData[] = {'P', 'Y', 'M', 'L'};
constexpr std::uint32_t kPlatenTimingNow = 1;

// ZROperatePrinter relies on this check: the default branch of its switch takes whatever is left
// for the push button.
bool is_operation(int operation) {
  return operation == ZR_OPERATION_START_PRINT || operation == ZR_OPERATION_PLATEN_HEIGHT ||
         operation == ZR_OPERATION_PLATEN_DRIVE || operation == ZR_OPERATION_PUSH_BUTTON;
}

}  // namespace

extern "C" int ZROperatePrinter(const char* printer, int operation, int value) {
  if (!is_operation(operation)) return ZR_OPERATE_BAD_OPERATION;
  pym::api::CZrbidiPrinter device;
  if (device.Open(printer) != 0) return ZR_OPERATE_NO_PRINTER;
  // A negative value keeps its bits, so -1 is passed as 0xFFFFFFFF.
  const auto argument = static_cast<std::uint32_t>(value);
  std::uint32_t started = 0;
  switch (operation) {
    case ZR_OPERATION_START_PRINT:
      started = zrbidi_start_print(device.handle(), kStartPrintData, sizeof kStartPrintData, device.error());
      break;
    case ZR_OPERATION_PLATEN_HEIGHT:
      zrbidi_adjust_platen_height(device.handle(), argument, kPlatenTimingNow, device.error());
      break;
    case ZR_OPERATION_PLATEN_DRIVE: zrbidi_drive_platen_unit(device.handle(), argument, device.error()); break;
    default: zrbidi_emulate_pressing_push_button(device.handle(), argument, device.error()); break;
  }
  // Closed before the result is looked at, so a failed action does not leave the connection open.
  device.Close();
  const int code = device.error()->code;
  if (code != 0) return code == 1 ? ZR_OPERATE_FAILED_CODE_1 : ZR_OPERATE_FAILED;
  if (operation == ZR_OPERATION_START_PRINT) {
    // The result goes to standard output as eight hex digits without a line end: 26 is printed as
    // 0000001A. Nothing is printed on failure, and the flush hands the digits over at once even
    // when the output is a pipe.
    std::printf("%08X", started);
    std::fflush(stdout);
  }
  return 0;
}

extern "C" int ZRConfigurePrinter(const char* printer, int index) {
  // The conversion turns a negative index into a huge number, so the single comparison below
  // refuses it too.
  const auto row = static_cast<unsigned>(index);
  if (row >= kConfigureRequests) return ZR_CONFIGURE_BAD_INDEX;
  std::array<char, PYM_PRINTER_ADDRESS_SIZE> address{};
  if (!PYM_GetPrinterAddress(address.data(), printer)) return ZR_CONFIGURE_NO_CONNECTION;
  pym::api::CNetworkPrinter connection;
  if (connection.Open(address.data(), pym::api::kControlPort) < 0) return ZR_CONFIGURE_NO_CONNECTION;
  // Request ids start at 1: index 0 sends id 1, and index 6 sends id 7, the one with the long
  // reply.
  const auto id = static_cast<std::uint16_t>(row + 1);
  const pym::api::ControlFrame request = pym::api::control_request(id);
  if (connection.Write(request.bytes, sizeof request.bytes) != 0) return ZR_CONFIGURE_SEND_FAILED;
  // The length has to be known before reading, since it goes into the expected header and sizes
  // the reply buffer.
  const std::uint32_t payload = row == kLongReplyIndex ? kLongReplyLength : kShortReplyLength;
  const pym::api::ControlReplyHeader expected = pym::api::control_reply_header(id, payload);
  // Room for header and payload together. The buffer ends with this call, so the caller learns
  // from the result only whether the exchange worked, not what the printer answered.
  std::vector<std::uint8_t> reply(sizeof expected.bytes + payload, 0);
  if (connection.ReadVerify(expected.bytes, sizeof expected.bytes, reply.data(), reply.size()) < 0)
    return ZR_CONFIGURE_BAD_REPLY;
  return 0;
}

extern "C" int ZRControlPrinter(const char* printer, int operation, int value, uint32_t selector) {
  // Every other selector takes the configure path, where `operation` must be 0 to 7 and `value` is
  // ignored. A wrong number therefore gives ZR_OPERATE_BAD_OPERATION on one path and
  // ZR_CONFIGURE_BAD_INDEX on the other.
  if (selector == ZR_SELECTOR_PYM6) return ZROperatePrinter(printer, operation, value);
  return ZRConfigurePrinter(printer, operation);
}
