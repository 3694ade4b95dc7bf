// The printer simulator's command line: every fault and answer reaches the options, and
// what it cannot read is refused with a reason instead of starting a different printer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidi/zrbidi.h"
#include "tools/printer_simulator/command_line.h"

using namespace pym::simulator;

namespace {

CommandLine Parse(std::vector<std::string> arguments) { return parse_command_line(arguments); }

}  // namespace

TEST(SimulatorCommandLine, WithoutArgumentsItIsThePrinterToTryByHand) {
  const CommandLine line = Parse({});
  EXPECT_TRUE(line.error.empty());
  EXPECT_EQ(line.options.address, "127.0.0.2");
  EXPECT_TRUE(line.options.reuseAddress);
  EXPECT_EQ(line.options.deviceId, std::string(kDefaultDeviceId));
  EXPECT_FALSE(line.help);
}

// Numbers may be decimal or hex: "0x100" arrives as 256.
TEST(SimulatorCommandLine, FaultsModelAndAnswers) {
  const CommandLine line =
      Parse({"--address", "127.0.3.4", "--snmp-port", "1161", "--model", "ZR-PYM4", "--job-fault", "trickle",
             "--control-fault", "wrong-reply-id", "--trickle-ms", "5", "--trickle-bytes", "64", "--flood-bytes",
             "0x100", "--layout", "job-per-command", "--serial", "SHOP-1", "--firmware-version", "0x01020304",
             "--ink", "white34=900", "--ink", "black=7", "--log-size", "70000", "--result-code", "0x23=0x2001"});
  ASSERT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.options.address, "127.0.3.4");
  EXPECT_EQ(line.options.snmpPort, 1161);
  // The model name given is placed in the MDL part of the device ID, with the other parts fixed.
  EXPECT_EQ(line.options.deviceId, "MFG:Tessary;MDL:ZR-PYM4;CMD:PYM4;CLS:PRINTER;");
  EXPECT_EQ(line.options.jobFault, JobFault::Trickle);
  EXPECT_EQ(line.options.controlFault, ControlFault::WrongReplyId);
  EXPECT_EQ(line.options.trickleInterval, std::chrono::milliseconds(5));
  EXPECT_EQ(line.options.trickleBytes, 64u);
  EXPECT_EQ(line.options.floodBytes, 256u);
  EXPECT_EQ(line.options.layout, ReplyLayout::JobPerCommand);
  EXPECT_EQ(line.answers.serialNumber, "SHOP-1");
  EXPECT_EQ(line.answers.firmwareVersion, 0x01020304u);
  // Repeated --ink options add up, in the order given and not by slot: white34 is slot 5 and black
  // slot 0.
  const std::vector<std::pair<std::size_t, std::uint64_t>> ink{{5, 900}, {0, 7}};
  EXPECT_EQ(line.answers.inkRemaining, ink);
  // 70000 does not fit in 16 bits, so this also shows that the log size is held wider than that.
  EXPECT_EQ(line.answers.logSize, 70000u);
  EXPECT_EQ(line.answers.resultCodes.at(0x23), 0x2001u);
}

// The two lists differ on purpose: other-job-id and damaged-job belong to job faults alone,
// wrong-reply-id to control faults alone. The refused cases below try two of these names on the
// wrong option.
TEST(SimulatorCommandLine, EveryFaultHasItsName) {
  for (const char* name : {"none", "other-job-id", "stray-bytes", "truncated", "early-close", "refused", "silence",
                           "damaged-job", "trickle", "flood"})
    EXPECT_TRUE(Parse({"--job-fault", name}).error.empty()) << name;
  for (const char* name : {"none", "stray-bytes", "truncated", "early-close", "refused", "silence", "wrong-reply-id",
                           "trickle", "flood"})
    EXPECT_TRUE(Parse({"--control-fault", name}).error.empty()) << name;
  EXPECT_EQ(Parse({"--job-fault", "flood"}).options.jobFault, JobFault::Flood);
  EXPECT_EQ(Parse({"--control-fault", "refused"}).options.controlFault, ControlFault::RefusedPort);
  // The option leaves no device ID at all, which is not the same as an empty one.
  EXPECT_FALSE(Parse({"--no-device-id"}).options.deviceId.has_value());
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_NE(usage_text().find("--job-fault"), std::string::npos);
}

// The reason is a part of the expected message, not the whole of it.
struct RefusedCase {
  std::vector<std::string> arguments;
  const char* reason;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RefusedCase; a
// failing case is then shown by its reason instead of its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.reason; }

class SimulatorCommandLineRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SimulatorCommandLineRefuses, WithAReason) {
  const CommandLine line = Parse(GetParam().arguments);
  // Arguments wrongly accepted leave the error empty, and that fails here too because the reason
  // is not found in it.
  EXPECT_NE(line.error.find(GetParam().reason), std::string::npos) << line.error;
}

// The port cases cover a number above 65535 and one with text after its digits. "black" and "0x23"
// lack the "=value" half, and a trickle of 0 bytes would never send anything.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SimulatorCommandLineRefuses,
    ::testing::Values(RefusedCase{{"--bogus"}, "unknown option --bogus"},
                      RefusedCase{{"--address"}, "--address needs a value"},
                      RefusedCase{{"--job-fault", "wrong-reply-id"}, "bad value for --job-fault"},
                      RefusedCase{{"--control-fault", "other-job-id"}, "bad value for --control-fault"},
                      RefusedCase{{"--snmp-port", "70000"}, "bad value"}, RefusedCase{{"--snmp-port", "16x"}, "bad value"},
                      RefusedCase{{"--ink", "pink=3"}, "bad value for --ink"},
                      RefusedCase{{"--ink", "black"}, "bad value for --ink"},
                      RefusedCase{{"--result-code", "0x23"}, "bad value for --result-code"},
                      RefusedCase{{"--trickle-bytes", "0"}, "bad value"},
                      RefusedCase{{"--log-size", "-1"}, "bad value"}));

// The answers reach what the printer sends.
TEST(SimulatorAnswers, ReachTheReplyTables) {
  ReplyTable replies = default_reply_table();
  ControlReplyTable control = default_control_replies();
  set_serial_number(replies, control, "SHOP-0001");
  // The amount needs five bytes, so one cut to 32 bits would lose its leading 1 and fail the check
  // below.
  set_ink_remaining(replies, control, 2, 0x0102030405ull);
  const Bytes& ink = control.at(9);
  ASSERT_GE(ink.size(), 124u);
  // Entries of 20 bytes follow 4 leading bytes, so slot 2 covers bytes 44 to 63. Its amount is the
  // last 8 of them, high byte first.
  const std::size_t cyan = 4 + 2 * 20;
  EXPECT_EQ(ink[cyan + 3], 1);  // present
  EXPECT_EQ(Bytes(ink.begin() + cyan + 12, ink.begin() + cyan + 20), (Bytes{0, 0, 0, 1, 2, 3, 4, 5}));
  // The job reply carries the same entry at the same place, so its last byte, at 63, must be the
  // amount's lowest.
  EXPECT_EQ(replies.at(0x8E).payload[cyan + 19], 5);
  const Bytes& parts = control.at(11);
  EXPECT_EQ(std::string(parts.begin() + 24, parts.begin() + 33), "SHOP-0001");

  // One byte more than a piece holds is the smallest log that needs a second piece.
  set_log_size(replies, control, kLogPieceData + 1);
  const CommandReply& log = replies.at(0x23);
  ASSERT_EQ(log.more.size(), 1u);
  EXPECT_EQ(log.payload[12], 0);        // not the last piece
  EXPECT_EQ(log.more[0].payload[12], 1);  // the last
  EXPECT_EQ(log.more[0].payload[7], 1);   // piece number 1
  // 16 bytes of piece header, then the single byte left over.
  EXPECT_EQ(log.more[0].payload.size(), 16u + 1u);
  // The control reply is not split: the whole log follows 36 other bytes in one block.
  EXPECT_EQ(control.at(11).size(), 36u + kLogPieceData + 1);
  // The six-colour reply of the parts log travels beside the four-colour one.
  const CommandReply& partsLog = replies.at(0x97);
  ASSERT_EQ(partsLog.more.size(), 1u);
  EXPECT_EQ(partsLog.replyId, 0x61);
  EXPECT_EQ(partsLog.more[0].replyId, 0x70);
  // Both replies carry the same payload and differ in their reply id.
  EXPECT_EQ(partsLog.more[0].payload, partsLog.payload);
  EXPECT_EQ(std::string(partsLog.payload.begin() + 24, partsLog.payload.begin() + 33), "SHOP-0001");
}

// What the command line asks for is what the library reads from the running printer.
TEST(SimulatorAnswers, AppliedToARunningPrinterReachTheLibrary) {
  CommandLine line = Parse({"--serial", "SHOP-0001", "--ink", "cyan=4242", "--log-size", "100000",
                            "--result-code", "0xA2=2"});
  ASSERT_TRUE(line.error.empty()) << line.error;
  line.options.address.clear();  // a free address of the test's own
  PrinterSimulator printer(line.options);
  // The answers go to the running printer, so it must exist first, and they must be in place
  // before the library asks for anything.
  apply_answers(printer, line.answers);
  // Starting from -7 means a later 0 can only come from a library call that wrote it.
  zrbidi_error_tag err{-7, nullptr};
  zrbidi_printer_tag* handle = zrbidi_open_network_printer(printer.address().c_str(), &err);

  char* serial = zrbidi_fetch_serial_number(handle, &err);
  ASSERT_NE(serial, nullptr);
  EXPECT_NE(std::string(serial).find("SHOP-0001"), std::string::npos) << serial;
  zrbidi_free_string(serial);

  char* ink = zrbidictrl_fetch_ink_cartridge_status(handle, &err);
  ASSERT_NE(ink, nullptr);
  EXPECT_NE(std::string(ink).find("4242"), std::string::npos) << ink;
  zrbidi_free_string(ink);

  std::size_t logged = 0;
  // A lambda that captures nothing converts to the C callback type, so the running total travels
  // through the user pointer. The callback adds each length, since a log may arrive in several
  // pieces.
  zrbidi_fetch_log(
      handle,
      [](void* user, const uint8_t*, size_t length) {
        *static_cast<std::size_t*>(user) += length;
        return true;
      },
      &logged, &err);
  EXPECT_EQ(err.code, 0);
  EXPECT_EQ(logged, 100000u);

  // The "0xA2=2" from the command line must come back as this call's error code.
  zrbidi_emulate_pressing_push_button(handle, 1, &err);
  EXPECT_EQ(err.code, 2);
  zrbidi_close_printer(handle);
}
