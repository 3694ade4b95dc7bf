// Every operation of the C interface against the printer simulator with each fault of
// its port: the code the caller gets and how long it may take at most. The read wait is
// shortened to kReadWaitMs, so a silent or trickling printer costs a fraction of a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bidi/communications/exchange_deadline.h"
#include "bidi/zrbidi.h"
#include "support/elapsed.h"
#include "tools/printer_simulator/printer_simulator.h"

using pym::simulator::ControlFault;
using pym::simulator::JobFault;
using pym::simulator::PrinterSimulator;
using pym::simulator::SimulatorOptions;

namespace {

constexpr const char* kReadWaitMs = "200";
// Read once by the library at its first exchange, so it is set before main runs.
const bool kShortWaits = [] { return setenv("PYM_BIDI_READ_WAIT_MS", kReadWaitMs, 1) == 0; }();

using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

enum class Port { Print, Control };
// How the reply reaches the caller: collected whole, or handed on command by command
// (the printer log) or piece by piece (the parts logs).
enum class Form { Collected, Commands, Pieces };

struct Operation {
  const char* name;
  Port port;
  Form form;
  std::function<void(P, E)> call;  // releases whatever it gets
};

void Text(char* text) { zrbidi_free_string(text); }
void Raw(zrbidi_bytes_tag bytes) { zrbidi_free_bytes(bytes.data); }
bool Ignore(void*, const uint8_t*, size_t) { return true; }

const zrbidi_circulation_schedule_tag kCirculation{1, {{6, 30, 2}}};
const zrbidi_humidify_schedule_tag kHumidify{1, {{255, 8, 0, 255, 255}}};
const std::uint8_t kImage[] = {1, 2, 3, 4};
const zrbidi_firmware_tag kFirmware[] = {{0x0106, 0, 0x01020003, sizeof kImage, kImage}};
std::uint8_t kBlockBytes[] = {1, 2};
const zrbidi_eeprom_block_data_tag kBlock{0x8016, 5, sizeof kBlockBytes, kBlockBytes};

Operation Print(const char* name, std::function<void(P, E)> call, Form form = Form::Collected) {
  return Operation{name, Port::Print, form, std::move(call)};
}
Operation Control(const char* name, std::function<void(P, E)> call, Form form = Form::Collected) {
  return Operation{name, Port::Control, form, std::move(call)};
}

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations{
      Print("maintenance_check", [](P p, E e) { zrbidi_is_maintenance_mode_acceptable(p, e); }),
      Print("identifiers", [](P p, E e) { Text(zrbidi_fetch_identifiers(p, e)); }),
      Print("serial_number", [](P p, E e) { Text(zrbidi_fetch_serial_number(p, e)); }),
      Print("firmware_version", [](P p, E e) { Text(zrbidi_fetch_firmware_version(p, e)); }),
      Print("firmware_version_pym6", [](P p, E e) { Text(zrbidi_fetch_firmware_version_for_pym6(p, e)); }),
      Print("ip_configuration", [](P p, E e) { zrbidi_fetch_ip_address_configuration(p, e); }),
      Print("hostname", [](P p, E e) { Text(zrbidi_fetch_hostname(p, e)); }),
      Print("local_time", [](P p, E e) { Text(zrbidi_fetch_local_time(p, e)); }),
      Print("circulation", [](P p, E e) { Text(zrbidi_fetch_circulation_schedule(p, e)); }),
      Print("humidify", [](P p, E e) { Text(zrbidi_fetch_humidify_schedule(p, e)); }),
      Print("humidify_extension", [](P p, E e) { zrbidi_fetch_humidify_extension(p, e); }),
      Print("polyester", [](P p, E e) { Text(zrbidi_fetch_polyester_printing_expiration_time(p, e)); }),
      Print("status", [](P p, E e) { Text(zrbidi_fetch_status(p, e)); }),
      Print("realtime", [](P p, E e) { Text(zrbidi_fetch_realtime_status(p, e)); }),
      Print("realtime_ex", [](P p, E e) { Text(zrbidi_fetch_realtime_status_ex(p, e)); }),
      Print("realtime_pym6", [](P p, E e) { Text(zrbidi_fetch_realtime_status_pym6(p, e)); }),
      Print("realtime_pym6sp", [](P p, E e) { Text(zrbidi_fetch_realtime_status_pym6sp(p, e)); }),
      Print("live", [](P p, E e) { Text(zrbidi_fetch_live_status(p, e)); }),
      Print("live_pym6", [](P p, E e) { Text(zrbidi_fetch_live_status_pym6(p, e)); }),
      Print("live_pym6sp", [](P p, E e) { Text(zrbidi_fetch_live_status_pym6sp(p, e)); }),
      Print("ink", [](P p, E e) { Text(zrbidi_fetch_ink_cartridge_status(p, e)); }),
      Print("realtime_raw", [](P p, E e) { Raw(zrbidi_fetch_realtime_status_raw(p, e)); }),
      Print("realtime_ex_raw", [](P p, E e) { Raw(zrbidi_fetch_realtime_status_ex_raw(p, e)); }),
      Print("realtime_pym6_raw", [](P p, E e) { Raw(zrbidi_fetch_realtime_status_pym6_raw(p, e)); }),
      Print("realtime_pym6sp_raw", [](P p, E e) { Raw(zrbidi_fetch_realtime_status_pym6sp_raw(p, e)); }),
      Print("log", [](P p, E e) { zrbidi_fetch_log(p, Ignore, nullptr, e); }, Form::Commands),
      Print("parts_log", [](P p, E e) { Text(zrbidi_fetch_parts_log(p, 0, 0, Ignore, nullptr, e)); }, Form::Pieces),
      Print("parts_log_pym6", [](P p, E e) { Text(zrbidi_fetch_parts_log_pym6(p, 0, 0, Ignore, nullptr, e)); },
            Form::Pieces),
      Print("eeprom_list", [](P p, E e) { zrbidi_free_eeprom_block_info(zrbidi_list_eeprom_blocks(p, e).items); }),
      Print("eeprom_load", [](P p, E e) { zrbidi_free_eeprom_block_data(zrbidi_load_eeprom_block_data(p, 1, e)); }),
      Print("eeprom_store", [](P p, E e) { zrbidi_store_eeprom_block_data(p, &kBlock, e); }),
      Print("firmware_update", [](P p, E e) { zrbidi_update_firmware(p, kFirmware, 1, e); }),
      Print("start_print", [](P p, E e) { zrbidi_start_print(p, kImage, sizeof kImage, e); }),
      Print("update_ip_configuration", [](P p, E e) { zrbidi_update_ip_address_configuration(p, 1, e); }),
      Print("update_ipv4", [](P p, E e) { zrbidi_update_ipv4_address(p, {0x0100A8C0, 0x00FFFFFF, 0xFE00A8C0}, e); }),
      Print("update_hostname", [](P p, E e) { zrbidi_update_hostname(p, "shop", e); }),
      Print("head_serial", [](P p, E e) { zrbidi_update_print_head_serial_number(p, 1, "ABCDEFGH", e); }),
      Print("head_serial_index", [](P p, E e) { zrbidi_update_print_head_serial_number_with_index(p, 2, 1, "A", e); }),
      Print("v_rating", [](P p, E e) { zrbidi_update_v_rating(p, 1, 17, e); }),
      Print("v_rating_index", [](P p, E e) { zrbidi_update_v_rating_with_index(p, 2, 1, 5, e); }),
      Print("v_rating_adjustment", [](P p, E e) { zrbidi_update_v_rating_adjustment(p, 1, -1, 200, e); }),
      Print("v_rating_adjustment_reset", [](P p, E e) { zrbidi_reset_v_rating_adjustment(p, 1, e); }),
      Print("colour_firing", [](P p, E e) { zrbidi_update_color_firing_adjustment(p, 1, 1, 2, 3, 200, e); }),
      Print("colour_firing_reset", [](P p, E e) { zrbidi_reset_color_firing_adjustment(p, 1, e); }),
      Print("white_firing", [](P p, E e) { zrbidi_update_white_firing_adjustment(p, 0, 1, 2, 3, 4, e); }),
      Print("white_firing_reset", [](P p, E e) { zrbidi_reset_white_firing_adjustment(p, 0, e); }),
      Print("colour_firing_index",
            [](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 1, 0, 1, 2, 3, 4, e); }),
      Print("colour_firing_index_reset", [](P p, E e) { zrbidi_reset_color_firing_adjustment_with_index(p, 1, 0, e); }),
      Print("white_firing_index",
            [](P p, E e) { zrbidi_update_white_firing_adjustment_with_index(p, 0, 1, 1, 2, 3, 4, e); }),
      Print("white_firing_index_reset", [](P p, E e) { zrbidi_reset_white_firing_adjustment_with_index(p, 0, 1, e); }),
      Print("special_firing_index",
            [](P p, E e) { zrbidi_update_special_firing_adjustment_with_index(p, 1, 1, 1, 2, 3, 4, e); }),
      Print("special_firing_index_reset",
            [](P p, E e) { zrbidi_reset_special_firing_adjustment_with_index(p, 1, 1, e); }),
      Print("white_colour_alignment", [](P p, E e) { zrbidi_update_white_color_alignment(p, 1, 1, -1, e); }),
      Print("white_colour_alignment_reset", [](P p, E e) { zrbidi_reset_white_color_alignment(p, 1, e); }),
      Print("white_special_alignment", [](P p, E e) { zrbidi_update_white_special_alignment(p, 0, 2, 3, e); }),
      Print("white_special_alignment_reset", [](P p, E e) { zrbidi_reset_white_special_alignment(p, 0, e); }),
      Print("colour_heads", [](P p, E e) { zrbidi_update_color_heads_alignment(p, 0, 5, e); }),
      Print("white_heads", [](P p, E e) { zrbidi_update_white_heads_alignment(p, 0, 5, e); }),
      Print("special_heads", [](P p, E e) { zrbidi_update_special_heads_alignment(p, 0, 5, e); }),
      Print("colour_heads_reset", [](P p, E e) { zrbidi_reset_color_heads_alignment(p, 1, e); }),
      Print("white_heads_reset", [](P p, E e) { zrbidi_reset_white_heads_alignment(p, 1, e); }),
      Print("special_heads_reset", [](P p, E e) { zrbidi_reset_special_heads_alignment(p, 1, e); }),
      Print("carriage_speed", [](P p, E e) { zrbidi_execute_carriage_speed_adjustment(p, true, e); }),
      Print("round_trip", [](P p, E e) { zrbidi_update_carriage_round_trip_misalignment_correction(p, 1, 2, e); }),
      Print("round_trip_reset", [](P p, E e) { zrbidi_reset_carriage_round_trip_misalignment_correction(p, e); }),
      Print("belt_pitch", [](P p, E e) { zrbidi_update_belt_pitch_print_head_length_correction(p, 1, 2, 3, 4, e); }),
      Print("update_local_time", [](P p, E e) { zrbidi_update_local_time(p, 946684800, e); }),
      Print("update_circulation", [](P p, E e) { zrbidi_update_circulation_schedule(p, kCirculation, e); }),
      Print("update_humidify", [](P p, E e) { zrbidi_update_humidify_schedule(p, kHumidify, e); }),
      Print("update_humidify_extension", [](P p, E e) { zrbidi_update_humidify_extension(p, 3, e); }),
      Print("push_button", [](P p, E e) { zrbidi_emulate_pressing_push_button(p, 0x102, e); }),
      Print("platen_height", [](P p, E e) { zrbidi_adjust_platen_height(p, 3, 1, e); }),
      Print("platen_unit", [](P p, E e) { zrbidi_drive_platen_unit(p, 2, e); }),
      Print("update_polyester",
            [](P p, E e) { zrbidi_update_polyester_printing_expiration_time(p, 946684801, 946684802, e); }),
      Control("ctrl_realtime", [](P p, E e) { Text(zrbidictrl_fetch_realtime_status(p, e)); }),
      Control("ctrl_realtime_ex", [](P p, E e) { Text(zrbidictrl_fetch_realtime_status_ex(p, e)); }),
      Control("ctrl_realtime_pym6", [](P p, E e) { Text(zrbidictrl_fetch_realtime_status_pym6(p, e)); }),
      Control("ctrl_live", [](P p, E e) { Text(zrbidictrl_fetch_live_status(p, e)); }),
      Control("ctrl_live_pym6", [](P p, E e) { Text(zrbidictrl_fetch_live_status_pym6(p, e)); }),
      Control("ctrl_realtime_raw", [](P p, E e) { Raw(zrbidictrl_fetch_realtime_status_raw(p, e)); }),
      Control("ctrl_realtime_ex_raw", [](P p, E e) { Raw(zrbidictrl_fetch_realtime_status_ex_raw(p, e)); }),
      Control("ctrl_realtime_pym6_raw", [](P p, E e) { Raw(zrbidictrl_fetch_realtime_status_pym6_raw(p, e)); }),
      Control("ctrl_ink", [](P p, E e) { Text(zrbidictrl_fetch_ink_cartridge_status(p, e)); }),
      Control("ctrl_parts_log", [](P p, E e) { Text(zrbidictrl_fetch_parts_log(p, 0, 0, Ignore, nullptr, e)); },
              Form::Pieces),
  };
  return operations;
}

constexpr std::int32_t kTimeout = 1005;
constexpr std::int32_t kIncorrect = 1006;
constexpr std::int32_t kControlTimeout = -1;  // the control port passes time-outs on as unknown

struct Fault {
  const char* name;
  Port port;
  JobFault job;
  ControlFault control;
  std::int32_t code;          // for a collected reply
  std::int32_t streamedCode;  // for a log handed on as it comes
  double atMostSeconds;
};

// A read wait is 0.2 s and an exchange ends after 0.6 s; the bounds leave room for a
// loaded machine and the sanitizers, and stay far below the real 10 s and 30 s.
const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults{
      {"none", Port::Print, JobFault::None, ControlFault::None, 0, 0, 2},
      {"other_job_id", Port::Print, JobFault::OtherJobIdFirst, ControlFault::None, 0, 0, 2},
      {"stray_bytes", Port::Print, JobFault::StrayBytesBeforeEnvelope, ControlFault::None, 0, 0, 2},
      {"truncated", Port::Print, JobFault::TruncatedPayload, ControlFault::None, kIncorrect, kIncorrect, 2},
      {"early_close", Port::Print, JobFault::EarlyClose, ControlFault::None, kIncorrect, kIncorrect, 2},
      {"refused", Port::Print, JobFault::RefusedPort, ControlFault::None, kTimeout, kTimeout, 2},
      {"silence", Port::Print, JobFault::Silence, ControlFault::None, kTimeout, kTimeout, 3},
      // A collected reply skips a damaged job; a walked one cannot.
      {"damaged_job", Port::Print, JobFault::DamagedJobFirst, ControlFault::None, 0, kIncorrect, 2},
      {"trickle", Port::Print, JobFault::Trickle, ControlFault::None, kTimeout, kTimeout, 3},
      {"flood", Port::Print, JobFault::Flood, ControlFault::None, kIncorrect, kIncorrect, 3},
      {"none", Port::Control, JobFault::None, ControlFault::None, 0, 0, 2},
      {"stray_bytes", Port::Control, JobFault::None, ControlFault::StrayBytesBeforeFrame, 0, 0, 2},
      {"truncated", Port::Control, JobFault::None, ControlFault::TruncatedPayload, kIncorrect, kIncorrect, 2},
      {"early_close", Port::Control, JobFault::None, ControlFault::EarlyClose, kIncorrect, kIncorrect, 2},
      {"refused", Port::Control, JobFault::None, ControlFault::RefusedPort, kControlTimeout, kControlTimeout, 2},
      {"silence", Port::Control, JobFault::None, ControlFault::Silence, kControlTimeout, kControlTimeout, 3},
      {"wrong_reply_id", Port::Control, JobFault::None, ControlFault::WrongReplyId, kIncorrect, 0, 2},
      {"trickle", Port::Control, JobFault::None, ControlFault::Trickle, kControlTimeout, kControlTimeout, 3},
      {"flood", Port::Control, JobFault::None, ControlFault::Flood, kIncorrect, kIncorrect, 3},
  };
  return faults;
}

struct Case {
  const Operation* operation;
  const Fault* fault;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Operation& operation : Operations())
    for (const Fault& fault : Faults())
      if (fault.port == operation.port) cases.push_back({&operation, &fault});
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.operation->name << " with " << c.fault->name; }

class FaultMatrix : public ::testing::TestWithParam<Case> {};

TEST_P(FaultMatrix, EndsWithItsCodeInTime) {
  ASSERT_TRUE(kShortWaits);
  const Operation& operation = *GetParam().operation;
  const Fault& fault = *GetParam().fault;
  SimulatorOptions options;
  options.jobFault = fault.job;
  options.controlFault = fault.control;
  options.trickleInterval = std::chrono::milliseconds(20);
  options.floodBytes = 1u << 20;  // the memory a flood would cost is the Flood test's
  PrinterSimulator printer(options);
  zrbidi_error_tag err{-7, nullptr};
  zrbidi_printer_tag* handle = zrbidi_open_network_printer(printer.address().c_str(), &err);
  ASSERT_NE(handle, nullptr);

  const auto start = std::chrono::steady_clock::now();
  operation.call(handle, &err);
  const double seconds = pymtest::SecondsSince(start);
  zrbidi_close_printer(handle);

  const bool streamed = operation.form != Form::Collected;
  EXPECT_EQ(err.code, streamed ? fault.streamedCode : fault.code);
  EXPECT_LE(seconds, fault.atMostSeconds);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FaultMatrix, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.operation->name) + "_" + info.param.fault->name;
});

}  // namespace

namespace {

struct Counted {
  std::size_t bytes = 0;
  bool ended = false;
};

bool Count(void* user, const uint8_t* data, size_t length) {
  auto& counted = *static_cast<Counted*>(user);
  counted.bytes += length;
  counted.ended = data == nullptr && length == 0;
  return true;
}

// A log longer in all than one exchange deadline, each of its pieces well within it.
SimulatorOptions SlowButSteady() {
  SimulatorOptions options;
  options.jobFault = JobFault::Trickle;
  options.controlFault = ControlFault::Trickle;
  options.trickleInterval = std::chrono::milliseconds(100);
  options.trickleBytes = 16 * 1024;
  return options;
}

constexpr std::size_t kLongLog = 3 * pym::simulator::kLogPieceData;

}  // namespace

TEST(LogDeadline, EachPieceOfALongLogGetsADeadlineOfItsOwn) {
  ASSERT_TRUE(kShortWaits);
  PrinterSimulator printer(SlowButSteady());
  printer.set_log_size(kLongLog);
  zrbidi_error_tag err{-7, nullptr};
  zrbidi_printer_tag* handle = zrbidi_open_network_printer(printer.address().c_str(), &err);

  Counted log;
  const auto start = std::chrono::steady_clock::now();
  zrbidi_fetch_log(handle, Count, &log, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(log.bytes, kLongLog);
  EXPECT_GT(pymtest::SecondsSince(start), 0.6);  // longer than one exchange may last

  Counted parts;
  zrbidi_free_string(zrbidictrl_fetch_parts_log(handle, 0, 0, Count, &parts, &err));
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(parts.bytes, kLongLog);
  EXPECT_TRUE(parts.ended);
  zrbidi_close_printer(handle);
}

// A log announces no size: a printer that trickles one ends with the time-out once the
// log falls behind 16 KiB an exchange deadline, long before the whole log is through.
TEST(LogDeadline, ATrickledLogEndsWithTheTimeOutWithinItsBound) {
  ASSERT_TRUE(kShortWaits);
  const double exchange = std::chrono::duration<double>(ZrBidi::communications::ExchangeDeadline()).count();
  SimulatorOptions options;
  options.jobFault = JobFault::Trickle;
  options.controlFault = ControlFault::Trickle;
  options.trickleInterval = std::chrono::milliseconds(20);
  options.trickleBytes = 64;
  const struct {
    const char* name;
    std::function<void(P, Counted&, E)> fetch;
    std::int32_t code;
  } logs[] = {
      {"log", [](P p, Counted& c, E e) { zrbidi_fetch_log(p, Count, &c, e); }, kTimeout},
      {"parts log", [](P p, Counted& c, E e) { zrbidi_free_string(zrbidi_fetch_parts_log(p, 0, 0, Count, &c, e)); },
       kTimeout},
      {"control parts log",
       [](P p, Counted& c, E e) { zrbidi_free_string(zrbidictrl_fetch_parts_log(p, 0, 0, Count, &c, e)); },
       kControlTimeout},
  };
  for (const auto& log : logs) {
    SCOPED_TRACE(log.name);
    PrinterSimulator printer(options);
    printer.set_log_size(30000);
    zrbidi_error_tag err{-7, nullptr};
    zrbidi_printer_tag* handle = zrbidi_open_network_printer(printer.address().c_str(), &err);
    ASSERT_NE(handle, nullptr);
    Counted received;
    const auto start = std::chrono::steady_clock::now();
    log.fetch(handle, received, &err);
    const double seconds = pymtest::SecondsSince(start);
    zrbidi_close_printer(handle);
    EXPECT_EQ(err.code, log.code);
    EXPECT_LT(received.bytes, 30000u);
    // The request's own deadline, the log's bound, and room for a loaded machine.
    EXPECT_LE(seconds, exchange + exchange * (1 + received.bytes / 16384.0) + 1.0);
  }
}

// Both limits of a log's deadline: the whole grows by one exchange deadline per 16 KiB
// received, and each 16 KiB must come within one exchange deadline of the last.
TEST(LogDeadline, GrowsWithWhatArrivedAndEndsWhenTheLogStalls) {
  using ZrBidi::communications::LogDeadline;
  const auto d = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      ZrBidi::communications::ExchangeDeadline());
  const auto t0 = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  LogDeadline deadline(t0);
  EXPECT_EQ(deadline.Current(), t0 + d);
  EXPECT_EQ(deadline.Received(8192, t0 + d / 2), t0 + d);  // half a step: no new window
  EXPECT_EQ(deadline.Received(8192, t0 + d / 2), t0 + d / 2 + d);
  // Steps that each come just in time keep it going, never past the whole's bound.
  auto now = t0 + d / 2;
  for (int step = 0; step < 4; ++step) deadline.Received(16384, now += d - d / 100);
  EXPECT_EQ(deadline.Current(), now + d);
  EXPECT_LE(deadline.Current(), t0 + 6 * d);
}

// A collected reply announcing 4 GB is refused at its header: the client hangs up long
// before the flood is through, instead of growing with it.
TEST(Flood, ACollectedReplyIsRefusedBeforeItsBufferGrows) {
  constexpr std::size_t kFlood = 256u << 20;
  for (const Port port : {Port::Print, Port::Control}) {
    SimulatorOptions options;
    options.jobFault = JobFault::Flood;
    options.controlFault = ControlFault::Flood;
    options.floodBytes = kFlood;
    PrinterSimulator printer(options);
    zrbidi_error_tag err{-7, nullptr};
    zrbidi_printer_tag* handle = zrbidi_open_network_printer(printer.address().c_str(), &err);
    if (port == Port::Print)
      zrbidi_free_string(zrbidi_fetch_realtime_status(handle, &err));
    else
      zrbidi_free_string(zrbidictrl_fetch_realtime_status(handle, &err));
    EXPECT_EQ(err.code, kIncorrect);
    zrbidi_close_printer(handle);
    // What the sockets of both ends buffer, far from the whole flood.
    EXPECT_LT(printer.flood_bytes_sent(), kFlood / 4);
  }
}
