// Feeds arbitrary printer replies to the command parsers: the log reorder cache, the
// parts-log header collector, the EEPROM parsers and every single-payload reply parser.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "bidi/commands/eeprom_blocks.h"
#include "bidi/commands/fetch_log.h"
#include "bidi/commands/fetch_parts_log.h"
#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/network_settings.h"
#include "bidi/commands/start_print.h"
#include "bidi/commands/status_queries.h"
#include "bidi/error.h"
#include "platform/byte_order.h"

namespace {

using namespace ZrBidi;
using namespace ZrBidi::commands;

// Reads the input as records {selector byte, 16-bit length, bytes}.
class Records {
 public:
  Records(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Next(std::uint8_t& selector, ByteRef& bytes) {
    // Cannot wrap around, because at_ never passes size_: it moves by the three header bytes
    // checked here and then by a length cut to what is left. One or two trailing bytes end the
    // reading.
    if (size_ - at_ < 3) return false;
    selector = data_[at_];
    std::size_t length = pym::load_be16(data_ + at_ + 1);
    at_ += 3;
    // A length beyond the input is cut, not refused: a record that announces 10 bytes with 4 left
    // yields those 4, so random lengths still reach the parsers.
    if (length > size_ - at_) length = size_ - at_;
    bytes = ByteRef(data_ + at_, length);
    at_ += length;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void FuzzLog(Records records) {
  std::size_t delivered = 0;
  // Adding up the bytes reads every one delivered, so a bad pointer or length is touched here. The
  // sink returns false whenever the running sum is a multiple of 7, which exercises the parser's
  // path for a refusing receiver too.
  FetchLogResponseParser parser([&](const unsigned char* data, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) delivered += data[i];
    return delivered % 7 != 0;
  });
  std::uint8_t selector;
  ByteRef bytes;
  // An odd selector sends the record as command 0x06; an even one is used as the command id
  // itself, which mixes other commands into the log.
  while (records.Next(selector, bytes))
    parser.OnCommand(Command{static_cast<std::uint16_t>(selector & 1 ? 0x06 : selector), Bytes(bytes.begin(), bytes.end())});
  (void)parser.IsComplete();
}

void FuzzPartsLog(Records records) {
  std::uint64_t seen = 0;
  FetchPartsLogResponseParser parser(0x61, [&](const unsigned char* data, std::size_t length) {
    if (data != nullptr)
      for (std::size_t i = 0; i < length; ++i) seen += data[i];
    return true;
  });
  // Gives an empty record a valid address, so that an empty payload stays distinct from the null
  // payload sent below.
  static const unsigned char none = 0;
  std::uint8_t selector;
  ByteRef bytes;
  while (records.Next(selector, bytes)) {
    // Bit 1 swaps the id the parser was built with, 0x61, for 0x70, and bit 0 replaces the payload
    // with null. Selector 3 therefore sends 0x70 with no data, and selector 2 sends 0x70 with the
    // record's bytes.
    const std::uint32_t id = selector & 2 ? 0x70 : 0x61;
    if (selector & 1) parser.OnResponsePayload(id, nullptr, 0);
    else parser.OnResponsePayload(id, bytes.empty() ? &none : bytes.data(), bytes.size());
  }
  (void)nlohmann::json(PartsLog{parser.GetResponse().logSize, parser.GetResponse().digits18Code,
                                parser.GetResponse().serialNumber}).dump();
}

template <typename T>
void Dump(const T& value) {
  (void)nlohmann::json(value).dump();
}

// The selector picks one parser, and its remainder 10 takes the default case. If nothing is
// thrown, the realtime status and start print parsers then read the same payload as well.
void FuzzPayload(std::uint8_t selector, ByteRef payload) {
  switch (selector % 11) {
    case 0: Dump(FetchCirculationSchedule().ParseResponse(payload).payload); break;
    case 1: Dump(FetchHumidifySchedule().ParseResponse(payload).payload); break;
    case 2: (void)FetchHumidifyExtension().ParseResponse(payload); break;
    case 3: (void)FetchIpAddressConfiguration().ParseResponse(payload); break;
    case 4: (void)FetchHostName().ParseResponse(payload); break;
    case 5: Dump(FetchIdentifiers().ParseResponse(payload).payload); break;
    case 6: Dump(FetchFirmwareVersion().ParseResponse(payload).payload); break;
    case 7: Dump(FetchFirmwareVersionForPym6().ParseResponse(payload).payload); break;
    case 8: Dump(FetchLocalTime().ParseResponse(payload).payload); break;
    case 9: (void)ListEepromBlocks().ParseResponse(payload); break;
    default: {
      const LoadEepromBlockDataResponse block = LoadEepromBlockData::ParsePayload(payload);
      // A block cannot hold more data than the payload it was parsed from; the trap makes a breach
      // a crash that the catch clauses below cannot swallow.
      if (block.data.size() > payload.size()) __builtin_trap();
    }
  }
  (void)FetchRealtimeStatus().ParseResponse(payload);
  (void)StartPrint(nullptr, 0).ParseResponse(payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Only the library's own errors and JSON errors count as refusals; any other exception leaves
  // the function and is reported as a crash.
  try {
    switch (data[0] % 3) {
      case 0: FuzzLog(Records(data + 1, size - 1)); break;
      case 1: FuzzPartsLog(Records(data + 1, size - 1)); break;
      default: {
        // The second byte selects the parser and the payload starts after it. An input of one byte
        // has neither, so it runs parser 0 on an empty payload.
        const std::size_t skip = size > 1 ? 2 : 1;
        FuzzPayload(size > 1 ? data[1] : 0, ByteRef(data + skip, size - skip));
      }
    }
  } catch (const Error&) {
    // Refusing a reply is the expected outcome for most inputs.
  } catch (const nlohmann::json::exception&) {
    // Texts that are not valid UTF-8 are refused by the strict dump.
  }
  return 0;
}
