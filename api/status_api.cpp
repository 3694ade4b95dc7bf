// Status block into CSV files; the printer's identifiers into text files.
#include "api/status_api.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "api/network_printer.h"
#include "api/print_queues.h"
#include "api/status_items.h"
#include "api/zrbidi_printer.h"

namespace pym::api {
namespace {

// It goes into both the request and the reply header that get_status_lan expects, so the two stay
// matched.
constexpr std::uint16_t kStatusRequest = 0x0013;
constexpr std::size_t kReplyHeaderSize = 8;

// Releases the library's bytes when the scope ends, so the early return after a failed fetch frees
// them as well.
struct BytesOwner {
  zrbidi_bytes_tag bytes;
  ~BytesOwner() {
    if (bytes.data) zrbidi_free_bytes(bytes.data);
  }
};

// Does the same for the library's string; in ZRGetNumber it lives just until the text has been
// parsed.
struct StringOwner {
  char* text;
  ~StringOwner() {
    if (text) zrbidi_free_string(text);
  }
};

}  // namespace

// Copies the smaller of `length` and what the printer sent and reports that number in `held`; the
// rest of `block` stays as it was. A fetch without an error code but without data returns 0 with
// `held` 0.
int get_status_usb(const char* printerName, std::uint8_t* block, std::size_t length, std::size_t* held) {
  *held = 0;
  CZrbidiPrinter printer;
  if (printer.OpenQueue(printerName) != 0) return ZR_STATUS_NO_CONNECTION;
  const BytesOwner status{zrbidi_fetch_realtime_status_pym6_raw(printer.handle(), printer.error())};
  // Close leaves the error record alone, so the code of the fetch can still be read afterwards.
  printer.Close();
  if (printer.error()->code != 0) return ZR_STATUS_REQUEST_FAILED;
  const std::size_t count = std::min(length, status.bytes.data ? status.bytes.size : 0);
  if (count > 0) std::memcpy(block, status.bytes.data, count);
  *held = count;
  return 0;
}

// Each step that fails has its own return code. `held` is set at the end, so it stays 0 on failure
// and `block` is untouched.
int get_status_lan(const char* address, std::uint8_t* block, std::size_t length, std::size_t* held) {
  *held = 0;
  CNetworkPrinter printer;
  if (printer.Open(address, kControlPort) != 0) return -1;
  const ControlFrame request = control_request(kStatusRequest);
  if (printer.Write(request.bytes, sizeof request.bytes) != 0) return -2;
  const ControlReplyHeader expected = control_reply_header(kStatusRequest, STATUS_NETWORK_PAYLOAD_SIZE);
  std::array<std::uint8_t, kReplyHeaderSize + STATUS_NETWORK_PAYLOAD_SIZE> reply{};
  if (printer.ReadVerify(expected.bytes, sizeof expected.bytes, reply.data(), reply.size()) != 0) return -3;
  // A shorter block gets the front of the payload: with `length` 696, the last 28 of the 724 bytes
  // are dropped.
  const std::size_t count = std::min<std::size_t>(length, STATUS_NETWORK_PAYLOAD_SIZE);
  std::memcpy(block, reply.data() + kReplyHeaderSize, count);
  *held = count;
  return 0;
}

}  // namespace pym::api

extern "C" int ZRGetStatusUSB(const char* printerName, uint8_t* block, size_t length) {
  std::size_t held = 0;
  return pym::api::get_status_usb(printerName, block, length, &held);
}

extern "C" int ZRGetStatusLAN(const char* address, uint8_t* block, size_t length) {
  std::size_t held = 0;
  return pym::api::get_status_lan(address, block, length, &held);
}

// The block takes the whole reply, so the rows past the 696 status bytes get the values
// the printer sent; a row the reply did not reach is written "-".
extern "C" int ZRGetStatus(const char* printerName, const char* statusPath, const char* optionPath,
                           const char* maintPath) {
  // Zeroed because a short USB reply fills just its front: the items it did not reach then read as
  // 0.
  std::array<std::uint8_t, STATUS_NETWORK_PAYLOAD_SIZE> block{};
  std::array<char, PYM_PRINTER_ADDRESS_SIZE> address{};
  std::size_t held = 0;
  if (PYM_GetPrinterAddress(address.data(), printerName)) {
    const int result = pym::api::get_status_lan(address.data(), block.data(), block.size(), &held);
    // Moves -1, -2 and -3 to -2701, -2702 and -2703; the USB codes are returned unchanged.
    if (result < 0) return result - 2700;
  } else {
    const int result = pym::api::get_status_usb(printerName, block.data(), block.size(), &held);
    if (result < 0) return result;
  }
  // Rows inside the first 696 bytes always count as present. A 724-byte reply also covers "Print
  // End Time" (708 + 4 = 712), while a 696-byte one leaves that row as "-".
  const std::size_t length = std::max<std::size_t>(STATUS_BLOCK_SIZE, held);
  const struct {
    const char* path;
    const _TITEM_* table;
    int failure;
  } files[] = {{statusPath, itemStatus, ZR_STATUS_CSV_FAILED},
               {optionPath, itemOption, ZR_OPTION_CSV_FAILED},
               {maintPath, itemMaint, ZR_MAINT_CSV_FAILED}};
  for (const auto& file : files) {
    // Without this test an empty path would send the rows to standard output, as open_output does.
    if (!file.path || *file.path == '\0') continue;
    if (pym::api::write_csv_file(file.path, block.data(), length, file.table, pym::api::RowBeyondLength::Dash) < 0)
      return file.failure;
  }
  return 0;
}

namespace pym::api {
namespace {

// The text of one identifier; empty when the reply does not parse or lacks it.
std::string identifier_text(const nlohmann::json& identifiers, const char* key) {
  if (!identifiers.is_object()) return {};
  const auto found = identifiers.find(key);
  // The type test matters because get<std::string> throws on a value that is not a string.
  return found != identifiers.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace
}  // namespace pym::api

extern "C" int ZRGetNumber(const char* printerName, const char* digitsPath, const char* serialPath,
                           const char* macPath) {
  pym::api::CZrbidiPrinter printer;
  if (printer.OpenQueue(printerName) != 0) return ZR_NUMBER_NO_PRINTER;
  nlohmann::json identifiers;
  {
    const pym::api::StringOwner reply{zrbidi_fetch_identifiers(printer.handle(), printer.error())};
    printer.Close();
    if (printer.error()->code != 0) return ZR_NUMBER_FETCH_FAILED;
    // With exceptions off, a bad text gives a discarded value instead of a throw out of this C
    // function. A null reply leaves `identifiers` null; both cases lead to empty files and a
    // return of 0.
    if (reply.text) identifiers = nlohmann::json::parse(reply.text, nullptr, false);
  }
  const struct {
    const char* path;
    const char* key;
    int failure;
  } files[] = {{digitsPath, "digits_18_code", ZR_NUMBER_DIGITS_FAILED},
               {serialPath, "serial_number", ZR_NUMBER_SERIAL_FAILED},
               {macPath, "mac_address", ZR_NUMBER_MAC_FAILED}};
  for (const auto& file : files) {
    if (!file.path || *file.path == '\0') continue;
    if (pym::api::write_number_file(file.path, pym::api::identifier_text(identifiers, file.key)) < 0)
      return file.failure;
  }
  return 0;
}
