// The C interface end to end against the printer simulator on loopback: every function
// once with its request, JSON or record checked, and the error record of each failure kind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "bidi/c_boundary.h"
#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/polyester_expiration.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/control/ink_cartridge_query.h"
#include "bidi/json_text.h"
#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"
#include "bidi/zrbidi.h"
#include "platform/print_queues.h"
#include "scripted_printer.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace ZrBidi;
namespace catalogue = ZrBidi::commands::catalogue;
using pym::platform::PrintQueue;
using pym::platform::ScopedPrintQueues;
using pym::simulator::CommandReply;
using pym::simulator::PrinterSimulator;

namespace {

// Sent alone by zrbidi_is_maintenance_mode_acceptable and placed in front of the commands that
// need maintenance mode. The tests compare whole id lists, so it must come first within the same
// job.
constexpr std::uint16_t kMaintenanceRequest = 0x16;

// Printable bytes after a zero result byte, so every text field is valid UTF-8.
Bytes StatusPayload(std::size_t size = 1024) {
  // Byte i is the digit i % 10, so a field read from a wrong offset usually shows as different
  // text.
  Bytes payload(size);
  for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>('0' + i % 10);
  // These four bytes are the result word of a print port reply. Left as digits they would be taken
  // for a refusal by the printer and no record would come back.
  payload[0] = payload[1] = payload[2] = payload[3] = 0;
  return payload;
}

// Writes the highest byte first: 0x8011 at offset 16 puts 00 00 80 11 in bytes 16 to 19. An offset
// at or past the end grows the vector, which the firmware test uses to append.
void PutBe32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Copies before it releases, and takes ownership, so a result may be passed here once. NULL
// becomes "<null>", which makes a failed call show up as a plain text mismatch instead of a crash.
std::string Take(char* text) {
  if (text == nullptr) return "<null>";
  std::string copy(text);
  zrbidi_free_string(text);
  return copy;
}

// A failed call gives a null pointer with size 0, which yields an empty vector; the release
// function accepts the null pointer.
Bytes Take(zrbidi_bytes_tag bytes) {
  Bytes copy(bytes.data, bytes.data + bytes.size);
  zrbidi_free_bytes(bytes.data);
  return copy;
}

// Builds the expected text with the library's own record parser. A match therefore proves that the
// C function chose the right record type and passed the payload on whole, not that the fields are
// decoded correctly.
template <typename Record>
std::string StatusText(const Bytes& payload) {
  bool ok = false;
  return JsonText(Record::From(ByteRef(payload), ok));
}

// Gives each test its own simulator and an open handle to it, so replies set and jobs received in
// one test do not reach another.
class CInterface : public ::testing::Test {
 protected:
  // Opening must write 0 over the preset -7, which shows that success is reported and not just
  // left alone. If opening fails, googletest skips the test body but still runs TearDown, where
  // closing a null handle is harmless.
  void SetUp() override {
    printer = zrbidi_open_network_printer(sim.address().c_str(), &err);
    ASSERT_NE(printer, nullptr);
    ASSERT_EQ(err.code, 0);
  }
  void TearDown() override { zrbidi_close_printer(printer); }

  // Looks at the last job alone, so earlier calls in a test do not disturb the list. With no job
  // it returns an empty list.
  std::vector<std::uint16_t> SentIds() const {
    const auto jobs = sim.received_jobs();
    std::vector<std::uint16_t> ids;
    if (!jobs.empty())
      for (const Command& command : jobs.back().commands) ids.push_back(command.id);
    return ids;
  }
  // Takes the last command of the last job, which steps over a leading maintenance request. At
  // least one job must have arrived, since back() on an empty list is undefined.
  Bytes SentPayload() const { return sim.received_jobs().back().commands.back().payload; }
  // Ties the reply to the request id and gives it the response id of the same definition. It
  // serves repeated requests until another call replaces it.
  void Reply(const commands::CommandDefinition& definition, Bytes payload) {
    sim.set_reply(definition.requestId, CommandReply{definition.responseId, std::move(payload)});
  }

  PrinterSimulator sim;
  zrbidi_printer_tag* printer = nullptr;
  // Values that no expectation in these tests accepts, so a function that forgets to fill the
  // record is noticed.
  zrbidi_error_tag err{-7, "untouched"};
};

// Operations without a result: one control job, maintenance request first when the
// command needs it, the command's payload as the printer reads it.
struct UpdateCase {
  // One row for the suite below. An empty payloadStart leaves the payload unchecked; the command
  // ids are compared in any case.
  const char* name;
  std::function<void(zrbidi_printer_tag*, zrbidi_error_tag*)> call;
  std::uint16_t requestId;
  bool maintenance;
  Bytes payloadStart;
};

class Updates : public CInterface, public ::testing::WithParamInterface<UpdateCase> {};

// A successful call must leave both a zero code and a null text. The ids are compared as a whole,
// so an extra command, a missing maintenance request or a wrong order fails.
TEST_P(Updates, SendOneCommandAndReportSuccess) {
  GetParam().call(printer, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(err.what, nullptr);
  const std::vector<std::uint16_t> expected =
      GetParam().maintenance ? std::vector<std::uint16_t>{kMaintenanceRequest, GetParam().requestId}
                             : std::vector<std::uint16_t>{GetParam().requestId};
  // A fatal check, because SentPayload below needs a job with at least one command in it.
  ASSERT_EQ(SentIds(), expected);
  const Bytes payload = SentPayload();
  // Also fatal: the next line steps an iterator by the expected length, which must not go beyond
  // the payload.
  ASSERT_GE(payload.size(), GetParam().payloadStart.size());
  EXPECT_EQ(Bytes(payload.begin(), payload.begin() + GetParam().payloadStart.size()), GetParam().payloadStart);
}

using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

// The first number is the count of entries in use, here one. A count of 9 is refused, as the
// circulation case of Refusals shows.
const zrbidi_circulation_schedule_tag kCirculation{1, {{6, 30, 2}}};
// The fields with 255 are accepted, although the range check turns down 7 in the first field, so
// 255 is a permitted exception to that range.
const zrbidi_humidify_schedule_tag kHumidify{1, {{255, 8, 0, 255, 255}}};

// The firing payloads reorder the arguments. Colour with 1, 1, 2, 3, 200 gives 1, 0, 0, 200, 2, 1,
// 3: the last value moves ahead and the two before the 3 change places. White with 0, 1, 2, 3, 4
// ends in 1, 4, 3, 2 instead. The second byte is 0 for colour, 1 for white and 2 for special; a 1
// after the head bytes means reset and ends the expected bytes. The functions with an index send
// their second argument first and their first argument third.
INSTANTIATE_TEST_SUITE_P(
    EveryUpdate, Updates,
    ::testing::Values(
        UpdateCase{"maintenance_check",
                   [](P p, E e) { EXPECT_TRUE(zrbidi_is_maintenance_mode_acceptable(p, e)); },
                   0x16,
                   false,
                   {}},
        UpdateCase{
            "ip_configuration", [](P p, E e) { zrbidi_update_ip_address_configuration(p, 1, e); }, 0x4C, true, {}},
        UpdateCase{"ipv4_address",
                   [](P p, E e) {
                     // The lowest byte of each word goes out first: 0x0100A8C0 is sent as C0 A8 00
                     // 01. Unlike the other words here, these must not be written highest byte
                     // first, or the address would arrive reversed.
                     zrbidi_update_ipv4_address(p, {0x0100A8C0, 0x00FFFFFF, 0xFE00A8C0}, e);
                   },
                   0x41,
                   true,
                   {0xC0, 0xA8, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0xFE}},
        UpdateCase{"hostname_cut_to_32",
                   [](P p, E e) { zrbidi_update_hostname(p, "0123456789012345678901234567890123456789", e); }, 0x4A,
                   true, Bytes{'0', '1', '2'}},
        UpdateCase{"head_serial",
                   [](P p, E e) { zrbidi_update_print_head_serial_number(p, 1, "ABCDEFGH", e); },
                   0x88,
                   true,
                   {}},
        UpdateCase{"head_serial_index",
                   [](P p, E e) { zrbidi_update_print_head_serial_number_with_index(p, 2, 1, "ABC", e); },
                   0x32,
                   true,
                   {}},
        UpdateCase{"v_rating", [](P p, E e) { zrbidi_update_v_rating(p, 1, 17, e); }, 0x48, true, {}},
        UpdateCase{
            "v_rating_index", [](P p, E e) { zrbidi_update_v_rating_with_index(p, 2, 1, 5, e); }, 0x31, true, {}},
        UpdateCase{"v_rating_adjustment",
                   [](P p, E e) { zrbidi_update_v_rating_adjustment(p, 1, -1, 200, e); },
                   0x74,
                   true,
                   {}},
        UpdateCase{
            "v_rating_adjustment_reset", [](P p, E e) { zrbidi_reset_v_rating_adjustment(p, 1, e); }, 0x74, true, {}},
        UpdateCase{"colour_firing",
                   [](P p, E e) { zrbidi_update_color_firing_adjustment(p, 1, 1, 2, 3, 200, e); },
                   0x2E,
                   true,
                   {1, 0, 0, 0xC8, 2, 1, 3}},
        UpdateCase{"colour_firing_reset",
                   [](P p, E e) { zrbidi_reset_color_firing_adjustment(p, 1, e); },
                   0x2E,
                   true,
                   {1, 0, 1}},
        UpdateCase{"white_firing",
                   [](P p, E e) { zrbidi_update_white_firing_adjustment(p, 0, 1, 2, 3, 4, e); },
                   0x2E,
                   true,
                   {0, 1, 0, 1, 4, 3, 2}},
        UpdateCase{"white_firing_reset",
                   [](P p, E e) { zrbidi_reset_white_firing_adjustment(p, 0, e); },
                   0x2E,
                   true,
                   {0, 1, 1}},
        UpdateCase{"colour_firing_index",
                   [](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 1, 0, 1, 2, 3, 4, e); },
                   0x30,
                   true,
                   {0, 0, 1, 0, 4, 2, 1, 3}},
        UpdateCase{"colour_firing_index_reset",
                   [](P p, E e) { zrbidi_reset_color_firing_adjustment_with_index(p, 1, 0, e); },
                   0x30,
                   true,
                   {0, 0, 1, 1}},
        UpdateCase{"white_firing_index",
                   [](P p, E e) { zrbidi_update_white_firing_adjustment_with_index(p, 0, 1, 1, 2, 3, 4, e); },
                   0x30,
                   true,
                   {1, 1, 0, 0, 1, 4, 3, 2}},
        UpdateCase{"white_firing_index_reset",
                   [](P p, E e) { zrbidi_reset_white_firing_adjustment_with_index(p, 0, 1, e); },
                   0x30,
                   true,
                   {1, 1, 0, 1}},
        UpdateCase{"special_firing_index",
                   [](P p, E e) { zrbidi_update_special_firing_adjustment_with_index(p, 1, 1, 1, 2, 3, 4, e); },
                   0x30,
                   true,
                   {1, 2, 1, 0, 1, 4, 3, 2}},
        UpdateCase{"special_firing_index_reset",
                   [](P p, E e) { zrbidi_reset_special_firing_adjustment_with_index(p, 1, 1, e); },
                   0x30,
                   true,
                   {1, 2, 1, 1}},
        UpdateCase{"white_colour_alignment",
                   [](P p, E e) { zrbidi_update_white_color_alignment(p, 1, 1, -1, e); },
                   0x3F,
                   true,
                   {}},
        UpdateCase{"white_colour_alignment_reset",
                   [](P p, E e) { zrbidi_reset_white_color_alignment(p, 1, e); },
                   0x3F,
                   true,
                   {}},
        UpdateCase{"white_special_alignment",
                   [](P p, E e) { zrbidi_update_white_special_alignment(p, 0, 2, 3, e); },
                   0x3E,
                   true,
                   {}},
        UpdateCase{"white_special_alignment_reset",
                   [](P p, E e) { zrbidi_reset_white_special_alignment(p, 0, e); },
                   0x3E,
                   true,
                   {}},
        UpdateCase{"colour_heads", [](P p, E e) { zrbidi_update_color_heads_alignment(p, 0, 5, e); }, 0x9D, true, {}},
        UpdateCase{"white_heads", [](P p, E e) { zrbidi_update_white_heads_alignment(p, 0, 5, e); }, 0x9D, true, {}},
        UpdateCase{
            "special_heads", [](P p, E e) { zrbidi_update_special_heads_alignment(p, 0, 5, e); }, 0x9D, true, {}},
        UpdateCase{"colour_heads_reset", [](P p, E e) { zrbidi_reset_color_heads_alignment(p, 1, e); }, 0x9D, true, {}},
        UpdateCase{"white_heads_reset", [](P p, E e) { zrbidi_reset_white_heads_alignment(p, 1, e); }, 0x9D, true, {}},
        UpdateCase{
            "special_heads_reset", [](P p, E e) { zrbidi_reset_special_heads_alignment(p, 1, e); }, 0x9D, true, {}},
        UpdateCase{
            "carriage_speed", [](P p, E e) { zrbidi_execute_carriage_speed_adjustment(p, true, e); }, 0x35, true, {}},
        UpdateCase{"round_trip",
                   [](P p, E e) { zrbidi_update_carriage_round_trip_misalignment_correction(p, 1, 2, e); },
                   0x6D,
                   true,
                   {}},
        UpdateCase{"round_trip_reset",
                   [](P p, E e) { zrbidi_reset_carriage_round_trip_misalignment_correction(p, e); },
                   0x6D,
                   true,
                   {}},
        UpdateCase{"belt_pitch",
                   [](P p, E e) { zrbidi_update_belt_pitch_print_head_length_correction(p, 1, 2, 3, 4, e); },
                   0x72,
                   true,
                   {}},
        UpdateCase{"local_time", [](P p, E e) { zrbidi_update_local_time(p, 946684800, e); }, 0x80, true, {}},
        UpdateCase{
            "circulation", [](P p, E e) { zrbidi_update_circulation_schedule(p, kCirculation, e); }, 0x82, true, {}},
        UpdateCase{"humidify", [](P p, E e) { zrbidi_update_humidify_schedule(p, kHumidify, e); }, 0x99, true, {}},
        UpdateCase{"humidify_extension", [](P p, E e) { zrbidi_update_humidify_extension(p, 3, e); }, 0x9B, true, {}},
        UpdateCase{
            "push_button", [](P p, E e) { zrbidi_emulate_pressing_push_button(p, 0x102, e); }, 0xA2, true, {0x02}},
        UpdateCase{"platen_height", [](P p, E e) { zrbidi_adjust_platen_height(p, 3, 1, e); }, 0xA0, true, {3, 1}},
        UpdateCase{"platen_unit", [](P p, E e) { zrbidi_drive_platen_unit(p, 2, e); }, 0xA1, true, {2}},
        UpdateCase{"polyester",
                   [](P p, E e) { zrbidi_update_polyester_printing_expiration_time(p, 946684801, 946684802, e); },
                   0x91,
                   true,
                   {0, 0, 0, 1, 0, 0, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both texts come from the same reply, and the versions of both model families from another, so
// the differences lie in what each function picks out of the bytes.
TEST_F(CInterface, IdentityTextsAndFirmwareVersions) {
  // The layout is a result word in bytes 0 to 3, 18 digits from 4, the serial number from 22 and
  // the six MAC bytes from 40.
  Bytes identifiers(48, 0);
  std::memcpy(identifiers.data() + 4, "123456789012345678", 18);
  // The serial number starts right behind the 18 digits with no zero between them, so the digits
  // must be cut by length. Read up to a zero they would run on into "SN42".
  std::memcpy(identifiers.data() + 22, "SN42", 4);
  identifiers[40] = 0xAB;
  Reply(catalogue::FetchIdentifiers, identifiers);
  EXPECT_EQ(Take(zrbidi_fetch_identifiers(printer, &err)),
            R"({"digits_18_code":"123456789012345678","mac_address":"ab:00:00:00:00:00","serial_number":"SN42"})");
  EXPECT_EQ(Take(zrbidi_fetch_serial_number(printer, &err)), "SN42");
  // The second call repeats the whole identifiers request to get the serial number alone; there is
  // no request of its own for it.
  EXPECT_EQ(SentIds(), (std::vector<std::uint16_t>{kMaintenanceRequest, 0x6C}));

  Bytes versions(4, 0);  // result code, then entries of 16 bytes: id, 2 bytes, version, 8 bytes
  // After the result word each entry adds 16 bytes, so the reply has 4 + 2 * 16 = 36 bytes.
  for (auto [id, version] : {std::pair<std::uint16_t, std::uint32_t>{0x0100, 0x01020003}, {0x0604, 0x0A0B000C}}) {
    versions.insert(versions.end(), {std::uint8_t(id >> 8), std::uint8_t(id), 0, 0});
    // The offset is the current end, so the call appends four bytes.
    PutBe32(versions, versions.size(), version);
    versions.resize(versions.size() + 8, 0);
  }
  Reply(catalogue::FetchFirmwareVersion, versions);
  const auto pym4 = nlohmann::json::parse(Take(zrbidi_fetch_firmware_version(printer, &err)));
  // The first two bytes are printed as two hex digits each and the lower half as four: 0x01020003
  // becomes 01.02.0003.
  EXPECT_EQ(pym4["main_pcb_firmware"], "01.02.0003");
  EXPECT_FALSE(pym4.contains("bottle_firmware"));
  const auto pym6 = nlohmann::json::parse(Take(zrbidi_fetch_firmware_version_for_pym6(printer, &err)));
  EXPECT_EQ(pym6["main_pcb_firmware"], "01.02.0003");
  EXPECT_EQ(pym6["head_firmware_special_a"], "0a.0b.000c");
  // The reply has no entry for this one, and the key is still written, with a version of zeros. A
  // caller must not take the key's presence for proof that the part reported a version.
  EXPECT_EQ(pym6["head_firmware_special_b"], "00.00.0000");
  EXPECT_EQ(err.code, 0);
}

// A handle opened by address has no print queue, so both names are "unknown". The number 2 stands
// for a network connection; a USB queue gives 1.
TEST_F(CInterface, DeviceInfoAndConnectionInterfaceSendNothing) {
  EXPECT_EQ(Take(zrbidi_get_device_info(printer, &err)), R"({"device":"unknown","driver":"unknown"})");
  EXPECT_EQ(zrbidi_get_connection_interface(printer, &err), 2);
  EXPECT_EQ(err.code, 0);
  EXPECT_TRUE(sim.received_jobs().empty());
}

// Needs a handle of its own, because the simulator answers SNMP under another host text than the
// one the fixture opened. Both handles are open at once.
TEST_F(CInterface, DeviceIdOverSnmp) {
  zrbidi_printer_tag* snmp = zrbidi_open_network_printer(sim.snmp_host().c_str(), &err);
  EXPECT_EQ(Take(zrbidi_get_ieee1284_device_id(snmp, &err)), pym::simulator::kDefaultDeviceId);
  EXPECT_EQ(err.code, 0);
  zrbidi_close_printer(snmp);
}

// NULL is kept for failure, so an empty ID has to be a real allocated string that the caller
// releases like any other text.
TEST_F(CInterface, EmptyDeviceIdIsAFreshEmptyText) {
  sim.set_device_id(std::string());
  zrbidi_printer_tag* snmp = zrbidi_open_network_printer(sim.snmp_host().c_str(), &err);
  char* id = zrbidi_get_ieee1284_device_id(snmp, &err);
  ASSERT_NE(id, nullptr);
  EXPECT_STREQ(id, "");
  zrbidi_free_string(id);
  zrbidi_close_printer(snmp);
}

// Each value follows the four bytes of the result word. The configuration is a full word, while
// the humidify extension is the single byte at offset 4: read as a word, the 2 would be
// 0x02000000.
TEST_F(CInterface, SettingsValuesAndTexts) {
  Bytes configuration(16, 0);
  PutBe32(configuration, 4, 1);
  Reply(catalogue::FetchIpAddressConfiguration, configuration);
  EXPECT_EQ(zrbidi_fetch_ip_address_configuration(printer, &err), 1u);

  Bytes host(40, 0);
  // The zero bytes after the nine characters end the name, so the result is "printer-7" and not 36
  // characters.
  std::memcpy(host.data() + 4, "printer-7", 9);
  Reply(catalogue::FetchHostName, host);
  EXPECT_EQ(Take(zrbidi_fetch_hostname(printer, &err)), "printer-7");

  Bytes extension(16, 0);
  extension[4] = 2;
  Reply(catalogue::FetchHumidifyExtension, extension);
  EXPECT_EQ(zrbidi_fetch_humidify_extension(printer, &err), 2u);
  EXPECT_EQ(err.code, 0);

  extension[4] = 4;  // outside 1 to 3
  Reply(catalogue::FetchHumidifyExtension, extension);
  // 0 lies outside the valid range, but a caller should still go by the error code, which tells a
  // bad reply from the printer apart from other failures.
  EXPECT_EQ(zrbidi_fetch_humidify_extension(printer, &err), 0u);
  EXPECT_EQ(err.code, 1006);
}

// Zeros make a valid reply to all four requests: the result word is 0 and a time of 0 is the start
// of the year 2000.
TEST_F(CInterface, ClockSchedulesAndPolyesterAsJson) {
  const Bytes zeros(64, 0);
  for (const auto* definition : {&catalogue::FetchLocalTime, &catalogue::FetchCirculationSchedule,
                                 &catalogue::FetchHumidifySchedule, &catalogue::FetchPolyesterPrintingExpirationTime})
    Reply(*definition, zeros);
  // The expected text comes from the command's own parser over the same bytes. This checks the way
  // from reply to JSON and leaves the decoding of fields to other checks.
  EXPECT_EQ(Take(zrbidi_fetch_local_time(printer, &err)),
            JsonText(commands::FetchLocalTime{}.ParseResponse(zeros).payload));
  EXPECT_EQ(Take(zrbidi_fetch_circulation_schedule(printer, &err)),
            JsonText(commands::FetchCirculationSchedule{}.ParseResponse(zeros).payload));
  EXPECT_EQ(Take(zrbidi_fetch_humidify_schedule(printer, &err)),
            JsonText(commands::FetchHumidifySchedule{}.ParseResponse(zeros).payload));
  const std::string polyester = Take(zrbidi_fetch_polyester_printing_expiration_time(printer, &err));
  EXPECT_EQ(err.code, 0);
  // Parsed rather than compared as text. One value is checked exactly, and for the other two keys
  // it is enough that they are there.
  const nlohmann::json parsed = nlohmann::json::parse(polyester);
  EXPECT_EQ(parsed["expiration_time"], "2000-01-01T00:00:00Z");
  EXPECT_TRUE(parsed.contains("polyester_disabled"));
  EXPECT_TRUE(parsed.contains("printer_time"));
}

TEST_F(CInterface, StartPrintReturnsTheReplysSecondWord) {
  Bytes reply(16, 0);
  // Word 0 stays 0 as the result code, and word 1 is what the caller gets back.
  PutBe32(reply, 4, 0xBEEF);
  Reply(catalogue::StartPrint, reply);
  const std::uint8_t data[] = {1, 2, 3};
  EXPECT_EQ(zrbidi_start_print(printer, data, sizeof data, &err), 0xBEEFu);
  EXPECT_EQ(err.code, 0);
  // Three bytes of data travel as eight, filled up with zeros. The printer does not get the
  // caller's exact length from this payload's size.
  EXPECT_EQ(SentPayload(), (Bytes{1, 2, 3, 0, 0, 0, 0, 0}));
}

// Both entries travel in one job behind a single maintenance request, so the list has three ids
// and not four.
TEST_F(CInterface, FirmwareEntriesInOneJobAfterTheMaintenanceRequest) {
  const std::uint8_t image[] = {1, 2, 3, 4, 5};
  // The second entry passes 4 as its size although the image has five bytes; the size in the entry
  // counts, not the array behind it.
  const zrbidi_firmware_tag entries[] = {{0x0106, 0, 0x01020003, sizeof image, image}, {0x02, 0, 7, 4, image}};
  zrbidi_update_firmware(printer, entries, 2, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(SentIds(), (std::vector<std::uint16_t>{kMaintenanceRequest, 0x1A, 0x1A}));
  // No entries is a valid call even with a null pointer, and still sends the maintenance request
  // on its own. A null pointer with a count of 2 is refused in Refusals.
  zrbidi_update_firmware(printer, nullptr, 0, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(SentIds(), (std::vector<std::uint16_t>{kMaintenanceRequest}));
}

// The printer's result code is passed on unchanged, which keeps it apart from the library's own
// codes from 1000 up. No text comes with it, so callers must be ready for a null what after a
// failure.
TEST_F(CInterface, RefusedOperationReportsThePrinterCodeWithoutText) {
  sim.set_result_code(catalogue::PushButton.requestId, 2);
  zrbidi_emulate_pressing_push_button(printer, 1, &err);
  EXPECT_EQ(err.code, 2);
  EXPECT_EQ(err.what, nullptr);
}

// Pairs the two forms of one status query. A null raw means that the row has no byte form to test;
// expected turns the same payload into the JSON to compare with.
struct StatusCase {
  const char* name;
  char* (*json)(P, E);
  zrbidi_bytes_tag (*raw)(P, E);
  const commands::CommandDefinition* definition;
  std::string (*expected)(const Bytes&);
};

class StatusFunctions : public CInterface, public ::testing::WithParamInterface<StatusCase> {};

// Status queries go without a maintenance request, so the job holds exactly one id.
TEST_P(StatusFunctions, RecordOfTheReplyAsJsonAndAsBytes) {
  const Bytes payload = StatusPayload();
  Reply(*GetParam().definition, payload);
  EXPECT_EQ(Take(GetParam().json(printer, &err)), GetParam().expected(payload));
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(SentIds(), std::vector<std::uint16_t>{GetParam().definition->requestId});
  if (GetParam().raw != nullptr) {
    // The raw form returns the whole reply, result word included, so offsets in it are those of
    // the printer's reply.
    EXPECT_EQ(Take(GetParam().raw(printer, &err)), payload);
    EXPECT_EQ(err.code, 0);
  }
}

// The pym6 and pym6sp rows expect the same record type and so the same text. What tells them apart
// is the request id, taken from a different definition in each row.
INSTANTIATE_TEST_SUITE_P(
    EveryStatus, StatusFunctions,
    ::testing::Values(
        StatusCase{"realtime", zrbidi_fetch_realtime_status, zrbidi_fetch_realtime_status_raw,
                   &catalogue::FetchRealtimeStatus, StatusText<RealtimeStatus>},
        StatusCase{"realtime_ex", zrbidi_fetch_realtime_status_ex, zrbidi_fetch_realtime_status_ex_raw,
                   &catalogue::FetchRealtimeStatusEx, StatusText<RealtimeStatusEx>},
        StatusCase{"realtime_pym6", zrbidi_fetch_realtime_status_pym6, zrbidi_fetch_realtime_status_pym6_raw,
                   &catalogue::FetchRealtimeStatusPym6, StatusText<RealtimeStatusPym6>},
        StatusCase{"realtime_pym6sp", zrbidi_fetch_realtime_status_pym6sp, zrbidi_fetch_realtime_status_pym6sp_raw,
                   &catalogue::FetchRealtimeStatusPym6Sp, StatusText<RealtimeStatusPym6>},
        StatusCase{"live", zrbidi_fetch_live_status, nullptr, &catalogue::FetchLiveStatus, StatusText<LiveStatus>},
        StatusCase{"live_pym6", zrbidi_fetch_live_status_pym6, nullptr, &catalogue::FetchLiveStatusPym6,
                   StatusText<LiveStatusPym6>},
        StatusCase{"live_pym6sp", zrbidi_fetch_live_status_pym6sp, nullptr, &catalogue::FetchLiveStatusPym6Sp,
                   StatusText<LiveStatusPym6>}),
    [](const auto& info) { return std::string(info.param.name); });

// Three bytes are too few for the four at the front of a reply, so this is an incorrect response
// and not a result of 0.
TEST_F(CInterface, RawStatusRefusesAShortReplyAndReportsTheResultByte) {
  Reply(catalogue::FetchRealtimeStatus, Bytes{0, 0, 0});
  zrbidi_bytes_tag bytes = zrbidi_fetch_realtime_status_raw(printer, &err);
  EXPECT_EQ(err.code, 1006);
  EXPECT_EQ(bytes.data, nullptr);
  EXPECT_EQ(bytes.size, 0u);
  // Only the first byte is set, and the expected code is 5. Read as a word with the highest byte
  // first it would be 0x05000000, so the raw status takes its result from the first byte alone.
  Reply(catalogue::FetchRealtimeStatus, Bytes{5, 0, 0, 0});
  bytes = zrbidi_fetch_realtime_status_raw(printer, &err);
  EXPECT_EQ(err.code, 5);
  EXPECT_EQ(bytes.data, nullptr);
}

// Uses the simulator's standard replies. The serial number and the status are asked for in one job
// behind the maintenance request, and the status must be a nested object, not JSON packed in a
// string.
TEST_F(CInterface, CombinedStatusHasSerialAndRealtimeRecord) {
  const nlohmann::json status = nlohmann::json::parse(Take(zrbidi_fetch_status(printer, &err)));
  EXPECT_EQ(err.code, 0);
  EXPECT_TRUE(status.contains("serial_number"));
  EXPECT_TRUE(status["realtime_status"].is_object());
  EXPECT_EQ(SentIds(), (std::vector<std::uint16_t>{kMaintenanceRequest, 0x6C, 0x87}));
}

// The same bytes are offered on the print port and the control port, so both functions must give
// the same text.
TEST_F(CInterface, InkCartridgesOfBothChannelsAreTheSixCartridgeObject) {
  const Bytes payload = StatusPayload(200);
  Reply(catalogue::FetchInkCartridgeStatus, payload);
  sim.set_control_reply(9, payload);
  // A control reply carries its request id plus 0x100: request 9 is answered with 0x109.
  const std::string expected = JsonText(control::InkCartridgeStatus{}.ParseResponse({0x109, payload}).status);
  EXPECT_EQ(Take(zrbidi_fetch_ink_cartridge_status(printer, &err)), expected);
  EXPECT_EQ(Take(zrbidictrl_fetch_ink_cartridge_status(printer, &err)), expected);
  EXPECT_EQ(err.code, 0);

  // Only the print port reads the first word as a result code.
  Bytes refused = payload;
  // The lowest byte of the result word, which makes it 4. The print port function stops there with
  // that code, while the control port function still returns a record.
  refused[3] = 4;
  Reply(catalogue::FetchInkCartridgeStatus, refused);
  sim.set_control_reply(9, refused);
  EXPECT_EQ(zrbidi_fetch_ink_cartridge_status(printer, &err), nullptr);
  EXPECT_EQ(err.code, 4);
  EXPECT_NE(Take(zrbidictrl_fetch_ink_cartridge_status(printer, &err)), "<null>");
  EXPECT_EQ(err.code, 0);
}

// What a log callback saw. The field keepGoing is set by the test beforehand and is the callback's
// return value; the others are filled in by Collect.
struct Collected {
  std::string data;
  int calls = 0;
  bool endedWithNull = false;
  bool keepGoing = true;
};

// A null pointer with length 0 marks the end of a log. The flag is set anew at every call, so it
// stays true only if the end mark came last.
bool Collect(void* user, const uint8_t* data, size_t length) {
  // Needs a real Collected behind the user pointer. The tests with a dead handle pass null here,
  // so a callback made despite the refusal would crash instead of passing unnoticed.
  auto& collected = *static_cast<Collected*>(user);
  ++collected.calls;
  collected.endedWithNull = data == nullptr && length == 0;
  if (data != nullptr) collected.data.append(reinterpret_cast<const char*>(data), length);
  return collected.keepGoing;
}

// Log pieces out of order need a scripted channel; the handle is made over it directly.
TEST(CInterfaceLog, PiecesInTheirOrderAndACallbackThatStops) {
  auto script = std::make_shared<ZrBidi::testing::Script>();
  // Lives on the stack and owns its printer. It did not come from an open function, so it must not
  // be given to zrbidi_close_printer.
  zrbidi_printer_tag handle(std::make_unique<ZrBidi::testing::ScriptedPrinter>(script));
  using ZrBidi::testing::LogPiece;
  script->responder =
      ZrBidi::testing::LogReply({LogPiece(1, "b", false), LogPiece(0, "a", false), LogPiece(2, "c", true)});
  zrbidi_error_tag err{-7, nullptr};
  Collected inOrder;
  zrbidi_fetch_log(&handle, Collect, &inOrder, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(inOrder.data, "abc");

  Collected stopping;
  // Returning false after "a" ends the delivery: no b, no c and no end mark follow. Stopping is
  // the caller's choice, so the code stays 0.
  stopping.keepGoing = false;
  zrbidi_fetch_log(&handle, Collect, &stopping, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(stopping.calls, 1);
  EXPECT_EQ(stopping.data, "a");

  // Piece 1 is marked as the last one and piece 0 never comes. The gap is an incorrect response,
  // and the callback is not run at all, so a caller does not receive a log with its start missing.
  script->responder = ZrBidi::testing::LogReply({LogPiece(1, "b", true)});
  Collected incomplete;
  zrbidi_fetch_log(&handle, Collect, &incomplete, &err);
  EXPECT_EQ(err.code, 1006);
  EXPECT_EQ(incomplete.calls, 0);
}

// The same path with the simulator's own reply over a real connection. The log request goes
// without a maintenance request.
TEST_F(CInterface, PrinterLogReachesTheCallback) {
  Collected log;
  zrbidi_fetch_log(printer, Collect, &log, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(log.data, pym::simulator::kSimulatedLog);
  EXPECT_EQ(SentIds(), std::vector<std::uint16_t>{0x23});
}

// The keys stand in alphabetical order, as the library writes them. The size 21 is a literal and
// must follow the length of kSimulatedLog if that text changes.
const std::string kPartsLogJson = std::string(R"({"digits_18_code":")") + pym::simulator::kSimulatedDigits +
                                  R"(","log_size":21,"serial_number":")" + pym::simulator::kSimulatedSerial + "\"}";

// The log text goes to the callback and the header comes back as JSON. Both channels must give the
// same of each.
TEST_F(CInterface, PartsLogOverThePrintPortAndTheControlPort) {
  Collected log;
  EXPECT_EQ(Take(zrbidi_fetch_parts_log(printer, 946684800 + 60, 9, Collect, &log, &err)), kPartsLogJson);
  EXPECT_EQ(log.data, pym::simulator::kSimulatedLog);
  EXPECT_TRUE(log.endedWithNull);
  // The time is sent as seconds since the start of 2000, which is 946684800 in Unix time, so
  // adding 60 gives the word 60. The second argument, 9, follows as a word of its own.
  EXPECT_EQ(SentPayload(), (Bytes{0, 0, 0, 60, 0, 0, 0, 9}));

  Collected control;
  control.keepGoing = false;  // has no effect on the parts log
  EXPECT_EQ(Take(zrbidictrl_fetch_parts_log(printer, 946684800 + 60, 9, Collect, &control, &err)), kPartsLogJson);
  EXPECT_EQ(control.data, pym::simulator::kSimulatedLog);
  EXPECT_TRUE(control.endedWithNull);
  const auto requests = sim.received_control_requests();
  // Fatal, because the next lines index the first request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].identifier, 11);
  EXPECT_EQ(requests[0].payload, (Bytes{0, 0, 0, 60, 0, 0, 0, 9}));
}

// The two families send the same request, 0x97, and differ in the reply id they accept: 0x70 for
// the six colour function, 0x61 for the other.
TEST_F(CInterface, PartsLogOfTheSixColourModelsTakesItsOwnReply) {
  // The header takes 36 bytes, with the serial number at offset 24. Everything behind it is log
  // text, here four bytes, which is where log_size 4 comes from.
  Bytes header(36, 0);
  std::memcpy(header.data() + 24, "SIX", 3);
  header.insert(header.end(), {'p', 'y', 'm', '6'});
  sim.set_reply(0x97, CommandReply{0x70, header});
  Collected six;
  EXPECT_EQ(Take(zrbidi_fetch_parts_log_pym6(printer, 0, 0, Collect, &six, &err)),
            R"({"digits_18_code":"","log_size":4,"serial_number":"SIX"})");
  EXPECT_EQ(six.data, "pym6");
  // The reply still has id 0x70, which this function does not take. The result is a record with
  // empty fields, not NULL, so a caller has to look at log_size and the texts.
  EXPECT_EQ(Take(zrbidi_fetch_parts_log(printer, 0, 0, Collect, &six, &err)),
            R"({"digits_18_code":"","log_size":0,"serial_number":""})");

  sim.set_reply(0x97, CommandReply{0x61, header});
  Collected log;
  // The simulator answers with the first family's reply id: nothing for this one.
  EXPECT_EQ(Take(zrbidi_fetch_parts_log_pym6(printer, 0, 0, Collect, &log, &err)),
            R"({"digits_18_code":"","log_size":0,"serial_number":""})");
  // Without an accepted reply even the closing null call is left out, unlike a log that is just
  // empty.
  EXPECT_EQ(log.calls, 0);
}

// Goes through listing, loading and storing. The block loaded from the printer is changed in place
// and handed back to the store function.
TEST_F(CInterface, EepromListLoadAndStore) {
  zrbidi_eeprom_block_list_tag empty = zrbidi_list_eeprom_blocks(printer, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(empty.count, 0u);
  // An empty list still has a pointer that the caller releases; a null one is what a failed call
  // returns.
  EXPECT_NE(empty.items, nullptr);
  zrbidi_free_eeprom_block_info(empty.items);

  // The byte at offset 4 is the count. Entries start at 16 and take 16 bytes each, so the second
  // begins at 32 and the reply ends at 48.
  Bytes list(48, 0);
  list[4] = 2;
  PutBe32(list, 16, 0x8011);
  PutBe32(list, 20, 2);
  // All bits set, to show that the value comes back as a large unsigned number and not as -1.
  PutBe32(list, 24, 0xFFFFFFFF);
  PutBe32(list, 32, 0x8013);
  Reply(catalogue::ListEepromBlocks, list);
  const zrbidi_eeprom_block_list_tag blocks = zrbidi_list_eeprom_blocks(printer, &err);
  ASSERT_EQ(blocks.count, 2u);
  EXPECT_EQ(blocks.items[0].first_value, 0x8011u);
  EXPECT_EQ(blocks.items[0].second_value, 2u);
  EXPECT_EQ(blocks.items[0].third_value, 0xFFFFFFFFull);
  EXPECT_EQ(blocks.items[1].first_value, 0x8013u);
  zrbidi_free_eeprom_block_info(blocks.items);

  // The block id is at offset 8, the second word at 12, the data size at 16 and the data from 20.
  // The checksum follows straight after the data, here at 20 + 6 = 26.
  Bytes load(32, 0);
  PutBe32(load, 8, 0x8016);
  PutBe32(load, 12, 5);
  PutBe32(load, 16, 6);
  const Bytes data{1, 2, 3, 4, 5, 6};
  std::copy(data.begin(), data.end(), load.begin() + 20);
  // The checksum adds up the data as words, highest byte first, with the last one filled up with
  // zeros: 01020304 and 05060000 give 06080304.
  PutBe32(load, 26, 0x01020304 + 0x05060000);
  sim.set_reply(0x1C, CommandReply{0x07, load});
  zrbidi_eeprom_block_data_tag* block = zrbidi_load_eeprom_block_data(printer, 0x8016, &err);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->block_id, 0x8016u);
  EXPECT_EQ(block->second_word, 5u);
  EXPECT_EQ(Bytes(block->data, block->data + block->size), data);
  // A load request is the block id in a word followed by a word of zeros.
  EXPECT_EQ(SentPayload(), (Bytes{0, 0, 0x80, 0x16, 0, 0, 0, 0}));

  // Changed before storing, so the bytes sent must be those now in the caller's block, with a
  // checksum to match, and not a copy kept from the load.
  block->data[0] = 9;
  zrbidi_store_eeprom_block_data(printer, block, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(SentIds(), (std::vector<std::uint16_t>{kMaintenanceRequest, 0x17}));
  EXPECT_EQ(SentPayload(), (EepromBlockData{0x8016, 5, ByteRef(block->data, block->size)}.Serialize()));
  // Released last, since the expected payload above is built from the block's own data.
  zrbidi_free_eeprom_block_data(block);
}

// Four data bytes of 01020304 need the checksum 0x01020304, and the reply has 1. The caller gets
// NULL and so has nothing to release.
TEST_F(CInterface, EepromBlockWithAWrongChecksumGivesNoBlock) {
  Bytes load(32, 0);
  PutBe32(load, 16, 4);
  PutBe32(load, 20, 0x01020304);
  PutBe32(load, 24, 1);
  sim.set_reply(0x1C, CommandReply{0x07, load});
  EXPECT_EQ(zrbidi_load_eeprom_block_data(printer, 1, &err), nullptr);
  EXPECT_EQ(err.code, 1006);
}

// Like StatusCase, for the control port, where a plain request number takes the place of a command
// definition. A null raw again means no byte form.
struct ControlCase {
  const char* name;
  char* (*json)(P, E);
  zrbidi_bytes_tag (*raw)(P, E);
  std::uint16_t requestId;
  std::string (*expected)(const Bytes&);
};

class ControlFunctions : public CInterface, public ::testing::WithParamInterface<ControlCase> {};

// A control query must not show up as a print job, so the job list has to stay empty. The
// simulator keeps control requests in a separate list.
TEST_P(ControlFunctions, RecordOfTheControlReply) {
  const Bytes payload = StatusPayload();
  sim.set_control_reply(GetParam().requestId, payload);
  EXPECT_EQ(Take(GetParam().json(printer, &err)), GetParam().expected(payload));
  EXPECT_EQ(err.code, 0);
  if (GetParam().raw != nullptr) { EXPECT_EQ(Take(GetParam().raw(printer, &err)), payload); }
  // The first request is the one made by the JSON call; the raw call, where there is one, comes
  // second and its number is not looked at.
  EXPECT_EQ(sim.received_control_requests().front().identifier, GetParam().requestId);
  EXPECT_TRUE(sim.received_jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryControlStatus, ControlFunctions,
    ::testing::Values(ControlCase{"realtime", zrbidictrl_fetch_realtime_status, zrbidictrl_fetch_realtime_status_raw, 7,
                                  StatusText<RealtimeStatus>},
                      ControlCase{"realtime_ex", zrbidictrl_fetch_realtime_status_ex,
                                  zrbidictrl_fetch_realtime_status_ex_raw, 10, StatusText<RealtimeStatusEx>},
                      ControlCase{"realtime_pym6", zrbidictrl_fetch_realtime_status_pym6,
                                  zrbidictrl_fetch_realtime_status_pym6_raw, 13, StatusText<RealtimeStatusPym6>},
                      ControlCase{"live", zrbidictrl_fetch_live_status, nullptr, 12, StatusText<LiveStatus>},
                      ControlCase{"live_pym6", zrbidictrl_fetch_live_status_pym6, nullptr, 14,
                                  StatusText<LiveStatusPym6>}),
    [](const auto& info) { return std::string(info.param.name); });

// On the control port a reply with another id is an error. The parts log over the print port
// differs: there it gives an empty record.
TEST_F(CInterface, ControlReplyOfAnotherIdIsIncorrect) {
  sim.set_control_fault(pym::simulator::ControlFault::WrongReplyId);
  EXPECT_EQ(Take(zrbidictrl_fetch_realtime_status(printer, &err)), "<null>");
  EXPECT_EQ(err.code, 1006);
}

// Refused arguments: the argument's name in the record, nothing sent.
struct RefusalCase {
  // A null what in a row means that the record must carry no text, not that the text goes
  // unchecked.
  const char* name;
  std::function<void(P, E)> call;
  const char* what;
};

class Refusals : public CInterface, public ::testing::WithParamInterface<RefusalCase> {};

// All refusals share the code 1000. Opening the handle in SetUp sends no job either, so an empty
// list proves that the call itself sent none, not even the maintenance request.
TEST_P(Refusals, NothingIsSent) {
  GetParam().call(printer, &err);
  EXPECT_EQ(err.code, 1000);
  if (GetParam().what == nullptr)
    EXPECT_EQ(err.what, nullptr);
  else
    EXPECT_STREQ(err.what, GetParam().what);
  EXPECT_TRUE(sim.received_jobs().empty());
}

// A usable image, so the firmware row with size 0 can fail for nothing but its size.
const std::uint8_t kImage[] = {1, 2, 3, 4};

// A null argument is named in the record; values out of range, and a null image inside an entry,
// give no text. Several rows sit just past a limit that Updates shows from the inside: a serial
// number of nine characters against eight, a rating of 18 against 17, and a time one second before
// 2000.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Refusals,
    ::testing::Values(
        RefusalCase{"null_hostname", [](P p, E e) { zrbidi_update_hostname(p, nullptr, e); }, "name"},
        RefusalCase{"null_serial", [](P p, E e) { zrbidi_update_print_head_serial_number(p, 0, nullptr, e); },
                    "serial_number"},
        RefusalCase{"null_serial_index",
                    [](P p, E e) { zrbidi_update_print_head_serial_number_with_index(p, 0, 0, nullptr, e); },
                    "serial_number"},
        RefusalCase{"serial_of_nine", [](P p, E e) { zrbidi_update_print_head_serial_number(p, 0, "123456789", e); },
                    nullptr},
        RefusalCase{"null_firmware_entries", [](P p, E e) { zrbidi_update_firmware(p, nullptr, 2, e); }, "entries"},
        RefusalCase{"firmware_size_0",
                    [](P p, E e) {
                      const zrbidi_firmware_tag entry{1, 0, 1, 0, kImage};
                      zrbidi_update_firmware(p, &entry, 1, e);
                    },
                    nullptr},
        RefusalCase{"firmware_no_image",
                    [](P p, E e) {
                      // The size is good and the image missing, the reverse of the row above.
                      const zrbidi_firmware_tag entry{1, 0, 1, 4, nullptr};
                      zrbidi_update_firmware(p, &entry, 1, e);
                    },
                    nullptr},
        RefusalCase{"null_print_data", [](P p, E e) { EXPECT_EQ(zrbidi_start_print(p, nullptr, 4, e), 0u); }, "data"},
        RefusalCase{"null_block", [](P p, E e) { zrbidi_store_eeprom_block_data(p, nullptr, e); }, "block"},
        RefusalCase{"null_block_data",
                    [](P p, E e) {
                      // The block itself is there and just its data pointer is null, so the record
                      // names "data" and not "block".
                      const zrbidi_eeprom_block_data_tag block{1, 0, 4, nullptr};
                      zrbidi_store_eeprom_block_data(p, &block, e);
                    },
                    "data"},
        RefusalCase{"null_log_callback", [](P p, E e) { zrbidi_fetch_log(p, nullptr, nullptr, e); }, "callback"},
        RefusalCase{"v_rating_18", [](P p, E e) { zrbidi_update_v_rating(p, 0, 18, e); }, nullptr},
        RefusalCase{"circulation_count_9",
                    [](P p, E e) {
                      // Zeroed first, so the count is the one value in the structure that is not
                      // 0.
                      zrbidi_circulation_schedule_tag schedule{};
                      schedule.count = 9;
                      zrbidi_update_circulation_schedule(p, schedule, e);
                    },
                    nullptr},
        RefusalCase{"humidify_weekday_7",
                    [](P p, E e) {
                      // One entry with 7 in its first field, one above the highest weekday when
                      // counting from 0.
                      zrbidi_update_humidify_schedule(p, {1, {{7, 1, 1, 2, 2}}}, e);
                    },
                    nullptr},
        RefusalCase{"polyester_before_2000",
                    [](P p, E e) { zrbidi_update_polyester_printing_expiration_time(p, 946684799, 946684800, e); },
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A null pointer is accepted when the length is 0, whereas null with a length of 4 is refused. The
// payload still has its smallest size of eight bytes.
TEST_F(CInterface, EmptyPrintDataIsSentAsEightZeroBytes) {
  zrbidi_start_print(printer, nullptr, 0, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(SentPayload(), Bytes(8, 0));
}

// The zero addresses come with an error code, so they must not be taken for a printer without an
// address. The three words are joined with OR to check them at once.
TEST_F(CInterface, FetchIpv4AddressSendsNothing) {
  const zrbidi_ipv4_address_set_tag none = zrbidi_fetch_ipv4_address(printer, &err);
  EXPECT_EQ(err.code, -1);
  EXPECT_STREQ(err.what, "not implemented");
  EXPECT_EQ(none.address | none.subnet_mask | none.default_gateway, 0u);
  EXPECT_TRUE(sim.received_jobs().empty());
}

// Covers a call that succeeds and one that is refused. The refused one sends nothing, so a single
// job arrives, from the first call.
TEST_F(CInterface, NullErrorRecordIsAccepted) {
  EXPECT_TRUE(zrbidi_is_maintenance_mode_acceptable(printer, nullptr));
  zrbidi_update_hostname(printer, nullptr, nullptr);
  EXPECT_EQ(sim.received_jobs().size(), 1u);
}

}  // namespace

// Failures that need no printer.
// NULL, a closed handle and one that was never opened are all refused alike, without
// touching what they point to.
TEST(CInterfaceErrors, DeadHandleIsRefusedByEveryKindOfFunction) {
  // Each entry checks the value its function returns on failure: NULL, 0 or false. Some also pass
  // a null argument, and the record must still say "printer", so the handle is checked before the
  // other arguments.
  const std::vector<std::function<void(P, E)>> calls = {
      [](P p, E e) { EXPECT_EQ(zrbidi_get_ieee1284_device_id(p, e), nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidi_get_connection_interface(p, e), 0); },
      [](P p, E e) { EXPECT_FALSE(zrbidi_is_maintenance_mode_acceptable(p, e)); },
      [](P p, E e) { EXPECT_EQ(zrbidi_get_device_info(p, e), nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_identifiers(p, e), nullptr); },
      [](P p, E e) { zrbidi_update_firmware(p, nullptr, 0, e); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_ip_address_configuration(p, e), 0u); },
      [](P p, E e) { zrbidi_update_hostname(p, "name", e); },
      [](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 0, 0, 1, 2, 3, 4, e); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_humidify_extension(p, e), 0u); },
      [](P p, E e) { EXPECT_EQ(zrbidi_start_print(p, nullptr, 0, e), 0u); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_status(p, e), nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_realtime_status_raw(p, e).data, nullptr); },
      [](P p, E e) { zrbidi_fetch_log(p, Collect, nullptr, e); },
      [](P p, E e) { EXPECT_EQ(zrbidi_fetch_parts_log(p, 0, 0, Collect, nullptr, e), nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidi_list_eeprom_blocks(p, e).items, nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidi_load_eeprom_block_data(p, 1, e), nullptr); },
      [](P p, E e) { zrbidi_store_eeprom_block_data(p, nullptr, e); },
      [](P p, E e) { EXPECT_EQ(zrbidictrl_fetch_realtime_status(p, e), nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidictrl_fetch_realtime_status_pym6_raw(p, e).data, nullptr); },
      [](P p, E e) { EXPECT_EQ(zrbidictrl_fetch_parts_log(p, 0, 0, Collect, nullptr, e), nullptr); },
  };
  // A record for opening alone, so the checks in the loop start from records of their own.
  zrbidi_error_tag opened{0, nullptr};
  zrbidi_printer_tag* closed = zrbidi_open_network_printer("127.0.0.1", &opened);
  zrbidi_close_printer(closed);
  zrbidi_close_printer(closed);  // a second close does nothing
  // Stands for a pointer that no open function returned. It is aligned like a pointer and filled
  // with zeros, and must be refused by its address, since its content means nothing.
  alignas(zrbidi_printer_tag*) unsigned char garbage[64] = {};
  const std::vector<zrbidi_printer_tag*> handles{nullptr, closed, reinterpret_cast<zrbidi_printer_tag*>(garbage)};
  for (zrbidi_printer_tag* handle : handles) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // A new record for every call, so a code left by the previous function cannot pass for this
      // one's.
      zrbidi_error_tag err{0, nullptr};
      calls[i](handle, &err);
      EXPECT_EQ(err.code, 1000) << i;
      EXPECT_STREQ(err.what, "printer") << i;
    }
    // Closing must ignore all three as well; for the closed handle this is the third close.
    zrbidi_close_printer(handle);
  }
}

// Both open functions have the same signature and must refuse NULL alike, returning no handle to
// close.
TEST(CInterfaceErrors, NullNameAtOpenNamesTheArgument) {
  for (auto open : {zrbidi_open_printer, zrbidi_open_network_printer}) {
    zrbidi_error_tag err{0, nullptr};
    EXPECT_EQ(open(nullptr, &err), nullptr);
    EXPECT_EQ(err.code, 1000);
    EXPECT_STREQ(err.what, "printer_name");
  }
}

TEST(CInterfaceErrors, FetchIpv4AddressIsNotImplemented) {
  zrbidi_error_tag err{0, nullptr};
  // With a null handle the answer is still "not implemented" and not "printer", so this function
  // reports that before it looks at the handle.
  const zrbidi_ipv4_address_set_tag none = zrbidi_fetch_ipv4_address(nullptr, &err);
  EXPECT_EQ(err.code, -1);
  EXPECT_STREQ(err.what, "not implemented");
  EXPECT_EQ(none.address | none.subnet_mask | none.default_gateway, 0u);
}

// There is nothing to compare: the test passes if none of the calls crashes. Callers may therefore
// release a result without first checking whether the call succeeded.
TEST(CInterfaceErrors, ReleaseFunctionsIgnoreNull) {
  zrbidi_free_string(nullptr);
  zrbidi_free_bytes(nullptr);
  zrbidi_free_eeprom_block_info(nullptr);
  zrbidi_free_eeprom_block_data(nullptr);
  zrbidi_close_printer(nullptr);
}

// Opening does not look the queue up, so a wrong name is not noticed there. The first operation
// that needs a connection reports 1001.
TEST(CInterfaceQueues, UnknownQueueOpensAndFailsAtTheFirstOperation) {
  ScopedPrintQueues queues(std::vector<PrintQueue>{});
  zrbidi_error_tag err{-7, "untouched"};
  zrbidi_printer_tag* printer = zrbidi_open_printer("no such queue", &err);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(zrbidi_fetch_identifiers(printer, &err), nullptr);
  EXPECT_EQ(err.code, 1001);
  // The device info can still be read after the failure. The driver is "pym4" for a handle opened
  // by queue name, even for an unknown queue, and "unknown" for one opened by address.
  EXPECT_EQ(Take(zrbidi_get_device_info(printer, &err)), R"({"device":"unknown","driver":"pym4"})");
  zrbidi_close_printer(printer);
}

// The control port exists on network printers, so all three kinds of control function, with text,
// bytes or a callback, must end in 1002 on a USB queue.
TEST(CInterfaceQueues, UsbQueueIsRefusedByTheControlChannel) {
  ScopedPrintQueues queues(
      std::vector<PrintQueue>{PrintQueue{"usb printer", {{"device-uri", "usb://Tessary/ZR-PYM6SP?serial=1"}}}});
  zrbidi_error_tag err{0, nullptr};
  zrbidi_printer_tag* printer = zrbidi_open_printer("usb printer", &err);
  EXPECT_EQ(zrbidi_get_connection_interface(printer, &err), 1);
  EXPECT_EQ(zrbidictrl_fetch_realtime_status(printer, &err), nullptr);
  EXPECT_EQ(err.code, 1002);
  const zrbidi_bytes_tag raw = zrbidictrl_fetch_realtime_status_raw(printer, &err);
  EXPECT_EQ(err.code, 1002);
  EXPECT_EQ(raw.data, nullptr);
  Collected log;
  EXPECT_EQ(zrbidictrl_fetch_parts_log(printer, 0, 0, Collect, &log, &err), nullptr);
  EXPECT_EQ(err.code, 1002);
  // Refused before any data, so not even the end mark reaches the callback.
  EXPECT_EQ(log.calls, 0);
  zrbidi_close_printer(printer);
}

TEST(CInterfaceQueues, NetworkQueueReachesThePrinterByItsDeviceUriUntilItIsDeleted) {
  PrinterSimulator sim;
  // Declared before the queues because their function keeps a reference to it.
  bool deleted = false;
  // The list is made afresh at each lookup, so setting the flag takes the queue away while the
  // handle stays open.
  ScopedPrintQueues queues([&] {
    return deleted ? std::vector<PrintQueue>{}
                   : std::vector<PrintQueue>{PrintQueue{"net", {{"device-uri", "socket://" + sim.address()}}}};
  });
  zrbidi_error_tag err{0, nullptr};
  zrbidi_printer_tag* printer = zrbidi_open_printer("net", &err);
  EXPECT_EQ(zrbidi_get_connection_interface(printer, &err), 2);
  EXPECT_NE(Take(zrbidictrl_fetch_live_status(printer, &err)), "<null>");
  EXPECT_EQ(err.code, 0);
  EXPECT_TRUE(zrbidi_is_maintenance_mode_acceptable(printer, &err));
  deleted = true;
  // The same handle worked just before. The queue is looked up for each operation and not
  // remembered from the open, so a deleted queue fails with 1001.
  EXPECT_FALSE(zrbidi_is_maintenance_mode_acceptable(printer, &err));
  EXPECT_EQ(err.code, 1001);
  // One job, from the maintenance check before the deletion. The live status went over the control
  // port and is not counted as a job.
  EXPECT_EQ(sim.received_jobs().size(), 1u);
  zrbidi_close_printer(printer);
}

namespace {

// A printer whose every connector request runs `make`, to raise any failure at will.
class FailingPrinter : public Printer {
 public:
  // The function may throw, and the exception then passes out of CreateConnector to the C function
  // that asked for a connector.
  explicit FailingPrinter(std::function<std::unique_ptr<communications::Connector>()> make) : make_(std::move(make)) {}
  const std::optional<std::string>& PrinterName() const override { return name_; }
  std::unique_ptr<communications::Connector> CreateConnector() const override { return make_(); }

 private:
  std::function<std::unique_ptr<communications::Connector>()> make_;
  // Stays empty. It has to be a member because PrinterName returns a reference to it.
  std::optional<std::string> name_;
};

// The function raise must throw. A null what expects a record without text.
struct MappingCase {
  const char* name;
  std::function<void()> raise;
  std::int32_t code;
  const char* what;
};

class ExceptionMapping : public ::testing::TestWithParam<MappingCase> {};

}  // namespace

// An exception must not cross into C callers, so each kind has to end as a code in the record and
// a null result.
TEST_P(ExceptionMapping, EveryKindBecomesItsRecord) {
  zrbidi_printer_tag handle(std::make_unique<FailingPrinter>([] {
    // This throws in every row, so the return below is not reached; it is there to give the lambda
    // its return type.
    GetParam().raise();
    return std::unique_ptr<communications::Connector>();
  }));
  zrbidi_error_tag err{0, nullptr};
  EXPECT_EQ(zrbidi_fetch_identifiers(&handle, &err), nullptr);
  EXPECT_EQ(err.code, GetParam().code);
  if (GetParam().what == nullptr)
    EXPECT_EQ(err.what, nullptr);
  else
    EXPECT_STREQ(err.what, GetParam().what);
}

// A library error keeps its code and text, and a printer code with the top bit set comes out as a
// negative number with the same bits. A transport timeout that gets this far has no code of its
// own: it ends as -1 with the general text, just like a thrown int.
INSTANTIATE_TEST_SUITE_P(
    Table, ExceptionMapping,
    ::testing::Values(
        MappingCase{"out_of_memory", [] { throw std::bad_alloc(); }, 1007, nullptr},
        MappingCase{"library_error", [] { throw Error::IncorrectResponse("short reply"); }, 1006, "short reply"},
        MappingCase{"printer_code", [] { throw Error::FromResponseCode(0x80000001u); },
                    static_cast<std::int32_t>(0x80000001u), nullptr},
        MappingCase{"system_error", [] { throw std::system_error(std::make_error_code(std::errc::io_error)); }, 1010,
                    nullptr},
        MappingCase{"transport_timeout", [] { throw communications::TimeoutException("Timeout: no data."); }, -1,
                    "Unexpected exception was thrown"},
        MappingCase{"anything_else", [] { throw 42; }, -1, "Unexpected exception was thrown"}),
    [](const auto& info) { return std::string(info.param.name); });

// The connector says 7, which is neither 1 for USB nor 2 for network. The function must return 0
// with an error and not hand the strange number to the caller, and must ask the printer nothing.
TEST(CInterfaceConnector, InterfaceOfNeitherKindIsUnknown) {
  class OddConnector : public ZrBidi::testing::ScriptedConnector {
   public:
    using ScriptedConnector::ScriptedConnector;
    int Interface() const override { return 7; }
  };
  auto script = std::make_shared<ZrBidi::testing::Script>();
  zrbidi_printer_tag handle(
      std::make_unique<FailingPrinter>([script] { return std::make_unique<OddConnector>(script); }));
  zrbidi_error_tag err{0, nullptr};
  EXPECT_EQ(zrbidi_get_connection_interface(&handle, &err), 0);
  EXPECT_EQ(err.code, 1002);
  EXPECT_STREQ(err.what, "Unknown interface");
  EXPECT_TRUE(script->requests.empty());
}

// A printer text that is not UTF-8 must not cost the caller the whole status.
TEST_F(CInterface, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  Bytes identifiers(48, 0);
  // The byte 0xFF cannot occur in UTF-8, and offset 22 makes it the first character of the serial
  // number. A strict JSON writer would throw on it.
  identifiers[22] = 0xFF;
  Reply(catalogue::FetchIdentifiers, identifiers);
  char* text = zrbidi_fetch_identifiers(printer, &err);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(err.code, 0);
  // These three bytes are the UTF-8 form of U+FFFD, the replacement character. The next check
  // makes sure that the raw byte is gone as well.
  EXPECT_NE(std::string_view(text).find("\xEF\xBF\xBD"), std::string_view::npos) << text;
  EXPECT_EQ(std::string_view(text).find('\xFF'), std::string_view::npos);
  zrbidi_free_string(text);
}

// A header with no log behind it is a success: the serial number comes back, log_size is 0 and the
// callback gets a single call, the end mark.
TEST_F(CInterface, PartsLogHeaderAloneAndARefusedHeader) {
  Bytes header(36, 0);
  std::memcpy(header.data() + 24, "S1", 2);
  sim.set_control_reply(11, header);
  Collected log;
  EXPECT_EQ(Take(zrbidictrl_fetch_parts_log(printer, 0, 0, Collect, &log, &err)),
            R"({"digits_18_code":"","log_size":0,"serial_number":"S1"})");
  EXPECT_EQ(log.calls, 1);
  EXPECT_TRUE(log.endedWithNull);

  header.insert(header.end(), {'l', 'o', 'g'});
  // Overwrites the result word with 3. For the parts log the control port function reads this word
  // as a result code too, unlike the ink cartridge status on the same port.
  PutBe32(header, 0, 3);
  sim.set_control_reply(11, header);
  sim.set_reply(0x97, CommandReply{0x61, header});
  Collected refused;
  EXPECT_EQ(zrbidictrl_fetch_parts_log(printer, 0, 0, Collect, &refused, &err), nullptr);
  EXPECT_EQ(err.code, 3);
  EXPECT_EQ(zrbidi_fetch_parts_log(printer, 0, 0, Collect, &refused, &err), nullptr);
  EXPECT_EQ(err.code, 3);
  // A refusal brings no end mark, although log text follows the header. A callback that waits for
  // the mark must therefore also rely on the error code.
  EXPECT_EQ(refused.calls, 0);
}
