// Status, number, control and log-download functions against the printer simulator.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "api/log_api.h"
#include "api/network_printer.h"
#include "api/status_api.h"
#include "api/status_items.h"
#include "platform/print_queues.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "tools/printer_simulator/printer_simulator.h"

namespace {

using pym::simulator::Bytes;
using pym::simulator::CommandReply;
using pym::simulator::PrinterSimulator;
namespace fs = std::filesystem;

constexpr std::uint16_t kStatusRequest = 0x13;
constexpr std::uint16_t kStartPrintRequest = 0x89;
constexpr std::uint16_t kStartPrintReply = 0x59;
constexpr std::uint16_t kIdentifiersRequest = 0x6C;
constexpr std::uint16_t kIdentifiersReply = 0x3C;

pym::platform::PrintQueue queue(const std::string& name, const std::string& uri) {
  pym::platform::PrintQueue q;
  q.name = name;
  q.options["device-uri"] = uri;
  q.options["printer-make-and-model"] = "ZR-PYM6SP";
  return q;
}

class PrinterApi : public ::testing::Test {
 protected:
  PrinterApi()
      : queues_({queue("ZR_Net", "socket://" + sim.address()), queue("ZR_Usb", "usb://Tessary/ZR-PYM6SP?serial=1")}) {}
  std::string path(const char* name) { return (dir / name).string(); }
  std::vector<std::uint16_t> control_ids() const {
    std::vector<std::uint16_t> ids;
    for (const auto& request : sim.received_control_requests()) ids.push_back(request.identifier);
    return ids;
  }

  PrinterSimulator sim;
  pymtest::TempDir dir;

 private:
  pym::platform::ScopedPrintQueues queues_;
  pymtest::ScopedTimeZone zone_{"UTC0"};
};

Bytes status_reply() {
  Bytes payload(STATUS_NETWORK_PAYLOAD_SIZE, 0);
  payload[7] = 0x21;                   // printer status
  payload[564 + 3] = 0x09;             // current job id
  payload[700 + 3] = 60;               // circulation start time
  payload[708] = 0x80;                 // print end time, negative
  payload[340] = payload[341] = 0xFF;  // remaining K
  payload[296] = 10, payload[299] = 7;
  return payload;
}

std::string zero_elements(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += ",0000";
  return text;
}

TEST_F(PrinterApi, StatusOverTheControlPortFillsEveryRow) {
  sim.set_control_reply(kStatusRequest, status_reply());
  const std::string status = path("status.csv");
  const std::string option = path("option.csv");
  const std::string maint = path("maint.csv");
  ASSERT_EQ(ZRGetStatus("ZR_Net", status.c_str(), option.c_str(), maint.c_str()), 0);
  EXPECT_EQ(pymtest::read_file(status), "\"Printer Status\",00000021\n\"Platen Status\",00000000\n"
                                        "\"Fatal Error\"" + zero_elements(20) + "\n\"Fatal Error2\"" +
                                            zero_elements(20) + "\n\"Usal Error\"" + zero_elements(20) +
                                            "\n\"Wait OK\"" + zero_elements(20) + "\n\"Wait OK2\"" +
                                            zero_elements(20) + "\n\"Warning\"" + zero_elements(20) +
                                            "\n\"Current File\",\"\"\n\"Current JobID\",00000009\n"
                                            "\"Circulation Start Time\",60\n\"Cleaning End Time\",0\n"
                                            "\"Print End Time\",-2147483648\n");
  const std::string options = pymtest::read_file(option);
  EXPECT_NE(options.find("\"IP Address\",10.0.0.7\n"), std::string::npos);
  const std::string maintenance = pymtest::read_file(maint);
  EXPECT_NE(maintenance.find("\"Remaining Ink (K)\",-\n"), std::string::npos);
  EXPECT_NE(maintenance.find("\"Auto Cleaning (Last Date)\",01/01/2000 00:00:00\n"), std::string::npos);
  ASSERT_EQ(sim.received_control_requests().size(), 1u);
  EXPECT_EQ(sim.received_control_requests()[0].identifier, kStatusRequest);
  EXPECT_EQ(sim.received_control_requests()[0].payload, Bytes(4, 0));
}

TEST_F(PrinterApi, StatusWithoutFilesStillAsks) {
  EXPECT_EQ(ZRGetStatus("ZR_Net", nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(ZRGetStatus("ZR_Net", "", "", ""), 0);
  EXPECT_EQ(control_ids(), (std::vector<std::uint16_t>{kStatusRequest, kStatusRequest}));
}

TEST_F(PrinterApi, StatusFailuresByStep) {
  Bytes refused(STATUS_NETWORK_PAYLOAD_SIZE, 0);
  refused[3] = 1;
  sim.set_control_reply(kStatusRequest, refused);
  EXPECT_EQ(ZRGetStatus("ZR_Net", nullptr, nullptr, nullptr), ZR_STATUS_BAD_REPLY);
  sim.set_control_reply(kStatusRequest, Bytes(100, 0));
  EXPECT_EQ(ZRGetStatus("ZR_Net", nullptr, nullptr, nullptr), ZR_STATUS_BAD_REPLY);
  sim.set_control_reply(kStatusRequest, Bytes(STATUS_NETWORK_PAYLOAD_SIZE, 0));
  const std::string bad = path("no/folder.csv");
  const std::string good = path("ok.csv");
  EXPECT_EQ(ZRGetStatus("ZR_Net", bad.c_str(), good.c_str(), good.c_str()), ZR_STATUS_CSV_FAILED);
  EXPECT_FALSE(fs::exists(good));
  EXPECT_EQ(ZRGetStatus("ZR_Net", good.c_str(), bad.c_str(), good.c_str()), ZR_OPTION_CSV_FAILED);
  EXPECT_EQ(ZRGetStatus("ZR_Net", good.c_str(), good.c_str(), bad.c_str()), ZR_MAINT_CSV_FAILED);
  EXPECT_EQ(ZRGetStatus(nullptr, nullptr, nullptr, nullptr), ZR_STATUS_NO_CONNECTION);
  // The library opens a queue lazily: an unknown one fails at the request.
  EXPECT_EQ(ZRGetStatus("NoSuchQueue", nullptr, nullptr, nullptr), ZR_STATUS_REQUEST_FAILED);
}

TEST_F(PrinterApi, StatusOfAnAddressWithoutPrinter) {
  pym::platform::ScopedPrintQueues queues({queue("ZR_Gone", "socket://127.0.0.254")});
  EXPECT_EQ(ZRGetStatus("ZR_Gone", nullptr, nullptr, nullptr), ZR_STATUS_NO_CONNECTION);
}

TEST_F(PrinterApi, ConfigureRequestsAndTheirReplies) {
  EXPECT_EQ(ZRControlPrinter("ZR_Net", 8, 0, 0), ZR_CONFIGURE_BAD_INDEX);
  EXPECT_EQ(ZRControlPrinter("ZR_Net", -1, 0, 0), ZR_CONFIGURE_BAD_INDEX);
  EXPECT_TRUE(sim.received_control_requests().empty());
  // The simulator's defaults are the printer's: request 7 answers with its 428 bytes.
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(ZRControlPrinter("ZR_Net", index, 99, 0), 0) << index;
  EXPECT_EQ(control_ids(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  Bytes refused(4, 0);
  refused[3] = 2;
  sim.set_control_reply(1, refused);
  EXPECT_EQ(ZRConfigurePrinter("ZR_Net", 0), ZR_CONFIGURE_BAD_REPLY);
  sim.set_control_reply(7, Bytes(4, 0));  // too short for request 7
  EXPECT_EQ(ZRConfigurePrinter("ZR_Net", 6), ZR_CONFIGURE_BAD_REPLY);
  EXPECT_EQ(ZRConfigurePrinter("ZR_Usb", 0), ZR_CONFIGURE_NO_CONNECTION);
  EXPECT_EQ(ZRConfigurePrinter("NoSuchQueue", 0), ZR_CONFIGURE_NO_CONNECTION);
}

TEST_F(PrinterApi, StartPrintWritesItsResultInHexadecimal) {
  Bytes reply(16, 0);
  reply[7] = 42;
  sim.set_reply(kStartPrintRequest, CommandReply{kStartPrintReply, reply});
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZRControlPrinter("ZR_Net", ZR_OPERATION_START_PRINT, 0, ZR_SELECTOR_PYM6), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "0000002A");
}

TEST_F(PrinterApi, OperationsAndTheirFailures) {
  EXPECT_EQ(ZROperatePrinter("ZR_Net", 104, 0), ZR_OPERATE_BAD_OPERATION);
  EXPECT_TRUE(sim.received_jobs().empty());
  EXPECT_EQ(ZROperatePrinter(nullptr, ZR_OPERATION_PUSH_BUTTON, 1), ZR_OPERATE_NO_PRINTER);
  EXPECT_EQ(ZROperatePrinter("NoSuchQueue", ZR_OPERATION_PUSH_BUTTON, 1), ZR_OPERATE_FAILED);
  for (int operation : {ZR_OPERATION_PLATEN_HEIGHT, ZR_OPERATION_PLATEN_DRIVE, ZR_OPERATION_PUSH_BUTTON})
    EXPECT_EQ(ZROperatePrinter("ZR_Net", operation, 1), 0) << operation;
  EXPECT_EQ(ZROperatePrinter(sim.address().c_str(), ZR_OPERATION_PUSH_BUTTON, 1), 0);  // by address
  sim.set_result_code(kStartPrintRequest, 1);
  EXPECT_EQ(ZROperatePrinter("ZR_Net", ZR_OPERATION_START_PRINT, 0), ZR_OPERATE_FAILED_CODE_1);
  sim.set_result_code(kStartPrintRequest, 3);
  EXPECT_EQ(ZROperatePrinter("ZR_Net", ZR_OPERATION_START_PRINT, 0), ZR_OPERATE_FAILED);
}

Bytes identifiers_reply() {
  Bytes payload(48, 0);
  const std::string digits = "123456789012345678";
  const std::string serial = "SER123";
  std::copy(digits.begin(), digits.end(), payload.begin() + 4);
  std::copy(serial.begin(), serial.end(), payload.begin() + 22);
  const std::uint8_t mac[] = {0x00, 0x1b, 0x2c, 0xaa, 0xbb, 0x0f};
  std::copy(std::begin(mac), std::end(mac), payload.begin() + 40);
  return payload;
}

TEST_F(PrinterApi, NumbersIntoTheirFiles) {
  sim.set_reply(kIdentifiersRequest, CommandReply{kIdentifiersReply, identifiers_reply()});
  const std::string digits = path("digits.txt");
  const std::string serial = path("serial.txt");
  const std::string mac = path("mac.txt");
  ASSERT_EQ(ZRGetNumber("ZR_Net", nullptr, serial.c_str(), nullptr), 0);
  EXPECT_EQ(pymtest::read_file(serial), "SER123");
  EXPECT_FALSE(fs::exists(digits));
  ASSERT_EQ(ZRGetNumber("ZR_Net", digits.c_str(), serial.c_str(), mac.c_str()), 0);
  EXPECT_EQ(pymtest::read_file(digits), "123456789012345678");
  EXPECT_EQ(pymtest::read_file(mac), "00:1b:2c:aa:bb:0f");
  const std::string bad = path("no/file.txt");
  EXPECT_EQ(ZRGetNumber("ZR_Net", bad.c_str(), nullptr, nullptr), ZR_NUMBER_DIGITS_FAILED);
  EXPECT_EQ(ZRGetNumber("ZR_Net", nullptr, bad.c_str(), nullptr), ZR_NUMBER_SERIAL_FAILED);
  EXPECT_EQ(ZRGetNumber("ZR_Net", nullptr, nullptr, bad.c_str()), ZR_NUMBER_MAC_FAILED);
  EXPECT_EQ(ZRGetNumber(nullptr, digits.c_str(), nullptr, nullptr), ZR_NUMBER_NO_PRINTER);
  EXPECT_EQ(ZRGetNumber("NoSuchQueue", digits.c_str(), nullptr, nullptr), ZR_NUMBER_FETCH_FAILED);
  sim.set_result_code(kIdentifiersRequest, 5);
  EXPECT_EQ(ZRGetNumber("ZR_Net", digits.c_str(), nullptr, nullptr), ZR_NUMBER_FETCH_FAILED);
}

TEST_F(PrinterApi, LogDownloadStoresTheStream) {
  const std::string log = path("raw.log");
  ASSERT_EQ(ZRGetLog("ZR_Net", log.c_str()), 0);
  EXPECT_EQ(pymtest::read_file(log), pym::simulator::kSimulatedLog);
  EXPECT_EQ(ZRGetLog(nullptr, log.c_str()), ZR_LOG_NO_PRINTER);
  EXPECT_EQ(ZRGetLog("NoSuchQueue", log.c_str()), ZR_LOG_TRANSFER_FAILED);
  EXPECT_EQ(ZRGetLog("ZR_Net", path("no/raw.log").c_str()), ZR_LOG_FILE_FAILED);
}

TEST_F(PrinterApi, TransferErrorKeepsThePartialLog) {
  sim.set_job_fault(pym::simulator::JobFault::EarlyClose);
  const std::string log = path("raw.log");
  EXPECT_EQ(ZRGetLog("ZR_Net", log.c_str()), ZR_LOG_TRANSFER_FAILED);
  EXPECT_TRUE(fs::exists(log));
}

// The file may not grow past a few bytes: the write fails, the download fails and the
// piece already stored goes too.
TEST_F(PrinterApi, FailedWriteFailsTheDownloadAndRemovesTheFile) {
  const std::string log = path("raw.log");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = ZRGetLog("ZR_Net", log.c_str());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(result, ZR_LOG_TRANSFER_FAILED);
  EXPECT_FALSE(fs::exists(log));
}

// A reply that comes in pieces is read whole: header first, the payload later.
TEST_F(PrinterApi, ReplySplitAcrossSegmentsIsReadWhole) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, sim.address().c_str(), &local.sin_addr);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t size = sizeof local;
  getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);

  Bytes frame = {'@', '@', 0x01, 0x13, 0x00, 0x00, 0x02, 0xD4};
  Bytes payload(STATUS_NETWORK_PAYLOAD_SIZE, 0);
  payload[723] = 0x5A;
  frame.insert(frame.end(), payload.begin(), payload.end());
  std::thread printer([&] {
    const int fd = accept(listener, nullptr, nullptr);
    std::uint8_t request[12];
    recv(fd, request, sizeof request, MSG_WAITALL);
    send(fd, frame.data(), 8, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send(fd, frame.data() + 8, 300, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send(fd, frame.data() + 308, frame.size() - 308, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    close(fd);
  });
  pym::api::CNetworkPrinter connection;
  ASSERT_EQ(connection.Open(sim.address().c_str(), ntohs(local.sin_port)), 0);
  const auto request = pym::api::control_request(kStatusRequest);
  ASSERT_EQ(connection.Write(request.bytes, sizeof request.bytes), 0);
  Bytes reply(frame.size() + 16, 0);
  std::size_t received = reply.size();
  EXPECT_EQ(connection.Read(reply.data(), &received), 0);
  printer.join();
  close(listener);
  EXPECT_EQ(received, frame.size());
  EXPECT_EQ(reply[8 + 723], 0x5A);
}


// A reply cut short is refused even when the buffer still holds an earlier good reply.
TEST(ControlReplyCheck, LooksOnlyAtTheBytesThatArrived) {
  const auto expected = pym::api::control_reply_header(kStatusRequest, 4);
  Bytes buffer(expected.bytes, expected.bytes + sizeof expected.bytes);
  buffer.insert(buffer.end(), {0, 0, 0, 0});
  const struct {
    std::size_t received;
    int result;
  } rows[] = {{0, -12}, {8, -12}, {11, -12}, {12, 0}};
  for (const auto& row : rows)
    EXPECT_EQ(pym::api::check_reply(expected.bytes, sizeof expected.bytes, buffer.data(), row.received), row.result)
        << row.received;
  buffer[11] = 7;
  EXPECT_EQ(pym::api::check_reply(expected.bytes, sizeof expected.bytes, buffer.data(), 12), -13);
  buffer[2] ^= 1;
  EXPECT_EQ(pym::api::check_reply(expected.bytes, sizeof expected.bytes, buffer.data(), 12), -12);
}

}  // namespace
