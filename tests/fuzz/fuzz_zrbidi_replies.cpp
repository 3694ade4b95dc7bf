// The C interface over a channel whose reply commands are the fuzzer's: every result is
// either a well-formed value with code 0 or the failure value with a non-zero code, and
// nothing leaks or escapes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "bidi/c_boundary.h"
#include "bidi/zrbidi.h"
#include "platform/byte_order.h"
#include "tests/bidi/scripted_printer.h"

using namespace ZrBidi;

namespace {

// Caps how many replies one input can script; input bytes after the sixteenth command are ignored.
constexpr std::size_t kMaxCommands = 16;

// Reply commands from the input: {id (2 bytes), length (2 bytes), payload}, big-endian.
std::vector<Command> CommandsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Command> commands;
  std::size_t at = 0;
  // The loop needs a whole four-byte header, so one to three trailing bytes are dropped. The same
  // condition keeps size - at - 4 below from wrapping.
  while (at + 4 <= size && commands.size() < kMaxCommands) {
    const std::uint16_t id = pym::load_be16(data + at);
    // A length field larger than the input is cut to what is left. With 10 bytes in all and a
    // length of 0xFFFF, the payload is the last 6 bytes, `at` becomes 10 and the loop ends.
    const std::size_t length = std::min<std::size_t>(pym::load_be16(data + at + 2), size - at - 4);
    commands.push_back(Command{id, Bytes(data + at + 4, data + at + 4 + length)});
    at += 4 + length;
  }
  return commands;
}

// Calls abort directly so that a broken rule ends the process in every build; assert would vanish
// under NDEBUG.
void Check(bool condition) {
  if (!condition) std::abort();
}

// Takes ownership of `text` and frees it, so callers must finish reading it first. A null text
// must come with a non-zero code and a non-null text with code 0. The JSON test covers syntax, not
// content.
void CheckText(char* text, const zrbidi_error_tag& err, bool json) {
  Check((text != nullptr) == (err.code == 0));
  if (text == nullptr) return;
  if (json) Check(nlohmann::json::accept(text));
  zrbidi_free_string(text);
}

// A successful raw reply must hold at least four bytes and begin with a zero byte. The free call
// also runs on failure, so it must accept null.
void CheckBytes(zrbidi_bytes_tag bytes, const zrbidi_error_tag& err) {
  Check((bytes.data != nullptr) == (err.code == 0));
  if (bytes.data != nullptr) Check(bytes.size >= 4 && bytes.data[0] == 0);
  zrbidi_free_bytes(bytes.data);
}

// `user` must point at a std::size_t that outlives the fetch; the delivered bytes themselves are
// not looked at.
bool Count(void* user, const uint8_t*, size_t length) {
  *static_cast<std::size_t*>(user) += length;
  return true;
}

using Call = std::function<void(zrbidi_printer_tag*, zrbidi_error_tag&)>;
using E = zrbidi_error_tag&;
using P = zrbidi_printer_tag*;

// Built once, on first use. An entry's position decides which first input byte reaches it, so
// inserting or reordering entries changes what saved inputs exercise; append new ones at the end.
const std::vector<Call>& Calls() {
  static const std::vector<Call> calls = {
      [](P p, E e) { CheckText(zrbidi_fetch_identifiers(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_serial_number(p, &e), e, false); },
      [](P p, E e) { CheckText(zrbidi_fetch_firmware_version(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_firmware_version_for_pym6(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_hostname(p, &e), e, false); },
      [](P p, E e) { CheckText(zrbidi_fetch_local_time(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_circulation_schedule(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_humidify_schedule(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_polyester_printing_expiration_time(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_status(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_realtime_status(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_realtime_status_ex(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_realtime_status_pym6(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_realtime_status_pym6sp(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_live_status(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_live_status_pym6(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_live_status_pym6sp(p, &e), e, true); },
      [](P p, E e) { CheckText(zrbidi_fetch_ink_cartridge_status(p, &e), e, true); },
      [](P p, E e) { CheckBytes(zrbidi_fetch_realtime_status_raw(p, &e), e); },
      [](P p, E e) { CheckBytes(zrbidi_fetch_realtime_status_pym6sp_raw(p, &e), e); },
      [](P p, E e) {
        // Zero is also a valid mode, so err.code alone tells failure from success here.
        const auto mode = zrbidi_fetch_ip_address_configuration(p, &e);
        Check(e.code != 0 ? mode == 0 : mode < 2);
      },
      [](P p, E e) {
        // Unlike the address mode, zero is not a valid result: success gives 1 to 3.
        const auto extension = zrbidi_fetch_humidify_extension(p, &e);
        Check(e.code != 0 ? extension == 0 : extension >= 1 && extension <= 3);
      },
      [](P p, E e) {
        const std::uint8_t data[3] = {1, 2, 3};
        // Checked one way: a failure must return 0, but a success may return any value, 0
        // included.
        const std::uint32_t value = zrbidi_start_print(p, data, sizeof data, &e);
        Check(e.code == 0 || value == 0);
      },
      [](P p, E e) { Check(zrbidi_is_maintenance_mode_acceptable(p, &e) == (e.code == 0)); },
      [](P p, E e) {
        std::size_t delivered = 0;
        zrbidi_fetch_log(p, Count, &delivered, &e);
      },
      [](P p, E e) {
        std::size_t delivered = 0;
        char* text = zrbidi_fetch_parts_log(p, 0, 0, Count, &delivered, &e);
        // The reported size must equal the bytes handed to Count. This comes before CheckText,
        // which frees the text. Text that does not parse, or has no numeric log_size, throws and
        // ends the run as well.
        if (text != nullptr)
          Check(nlohmann::json::parse(text)["log_size"].get<std::uint64_t>() == delivered);
        CheckText(text, e, true);
      },
      [](P p, E e) {
        std::size_t delivered = 0;
        CheckText(zrbidi_fetch_parts_log_pym6(p, 0, 0, Count, &delivered, &e), e, true);
      },
      [](P p, E e) {
        const zrbidi_eeprom_block_list_tag list = zrbidi_list_eeprom_blocks(p, &e);
        Check((list.items != nullptr) == (e.code == 0));
        zrbidi_free_eeprom_block_info(list.items);
      },
      [](P p, E e) {
        zrbidi_eeprom_block_data_tag* block = zrbidi_load_eeprom_block_data(p, 0x8011, &e);
        Check((block != nullptr) == (e.code == 0));
        zrbidi_free_eeprom_block_data(block);
      },
  };
  return calls;
}

}  // namespace

// The first byte picks the call and the rest becomes the replies. With the table's 29 entries, a
// first byte of 30 selects index 1, the serial number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto script = std::make_shared<testing::Script>();
  const std::vector<Command> replies = CommandsOf(data + 1, size - 1);
  // Each request gets the same replies, under its own job id. `replies` is captured by reference,
  // which holds because `handle` is declared later and so destroyed first.
  script->responder = [&replies](const Pym4Job& request) {
    return std::vector<Pym4Job>{testing::ReplyJob(request.start.jobId, replies)};
  };
  zrbidi_printer_tag handle(std::make_unique<testing::ScriptedPrinter>(script));
  // Starts at a non-zero code, so a call that returns a value without setting err.code to 0 fails
  // its check.
  zrbidi_error_tag err{-7, nullptr};
  Calls()[data[0] % Calls().size()](&handle, err);
  return 0;
}
