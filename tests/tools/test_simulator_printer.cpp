// The simulated printer as the library reads it without any reply set: a supported
// model in use, whose EEPROM, address settings and firmware versions change as the
// requests that change a printer's say, and the request log of a run by hand.
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bidi/zrbidi.h"
#include "tools/printer_simulator/command_line.h"
#include "tools/printer_simulator/request_log.h"

using namespace pym::simulator;

namespace {

// The blocks come from the library and have to go back through its own free function, not through
// delete.
struct BlockRelease {
  void operator()(zrbidi_eeprom_block_data_tag* block) const { zrbidi_free_eeprom_block_data(block); }
};
using Block = std::unique_ptr<zrbidi_eeprom_block_data_tag, BlockRelease>;

// A null text becomes an empty string. Where the result is parsed as JSON, the parser then throws,
// so a failed fetch still fails the test.
std::string Take(char* text) {
  const std::string copy = text ? text : "";
  zrbidi_free_string(text);
  return copy;
}

class SimulatedPrinter : public ::testing::Test {
 protected:
  // The library connects to sim, so sim is built first. err and printer have their initial values
  // by the time this body runs, so the open call can fill them.
  explicit SimulatedPrinter(SimulatorOptions options = {}) : sim(std::move(options)) {
    printer = zrbidi_open_network_printer(sim.address().c_str(), &err);
  }
  // The handle is closed while sim is still running, as members are destroyed after this body.
  ~SimulatedPrinter() override { zrbidi_close_printer(printer); }

  // Returns a copy, so the library's block can be freed at once. Both a failed load and a block
  // without data give an empty result; err.code tells them apart.
  Bytes Load(std::uint32_t blockId) {
    Block block(zrbidi_load_eeprom_block_data(printer, blockId, &err));
    if (!block) return {};
    EXPECT_EQ(block->block_id, blockId);
    return Bytes(block->data, block->data + block->size);
  }
  // Each byte is widened to unsigned before its shift, since 0xC0 << 24 would reach the sign bit
  // of an int. The bytes C0 A8 00 32 give 0xC0A80032. The caller makes sure that at + 3 is within
  // the data.
  static std::uint32_t Be32(const Bytes& data, std::size_t at) {
    return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 | std::uint32_t{data[at + 2]} << 8 |
           data[at + 3];
  }
  nlohmann::json Versions() { return nlohmann::json::parse(Take(zrbidi_fetch_firmware_version_for_pym6(printer, &err))); }

  PrinterSimulator sim;
  zrbidi_error_tag err{};
  zrbidi_printer_tag* printer = nullptr;
};

TEST_F(SimulatedPrinter, ByDefaultASupportedModelInUse) {
  const auto identifiers = nlohmann::json::parse(Take(zrbidi_fetch_identifiers(printer, &err)));
  EXPECT_EQ(identifiers["digits_18_code"], kSimulatedDigits);
  EXPECT_EQ(std::string(kSimulatedDigits).substr(0, 15), "QZR60SBJ2000042");  // the updater's model code
  EXPECT_EQ(identifiers["serial_number"], kSimulatedSerial);
  const auto versions = Versions();
  for (const char* part : {"main_pcb_firmware", "actuator_pcb_firmware_3", "head_firmware_special_b", "lcd_firmware"})
    EXPECT_EQ(versions[part], "01.00.0001") << part;
  // 0 is the setting that is not automatic; "--ip-assignment automatic" further down reads back as
  // 1.
  EXPECT_EQ(zrbidi_fetch_ip_address_configuration(printer, &err), 0u);

  // The blocks the maintenance pages read, long enough for every offset they read.
  const Bytes network = Load(kNetworkBlock);
  // The last address read starts at byte 68 and takes 4 bytes, hence 72.
  ASSERT_GE(network.size(), 72u);
  EXPECT_EQ(Be32(network, 60), 0xC0A80032u);
  EXPECT_EQ(Be32(network, 64), 0xFFFFFF00u);
  EXPECT_EQ(Be32(network, 68), 0xC0A80001u);
  const Bytes positions = Load(kPositionBlock);
  ASSERT_GT(positions.size(), 58u);
  for (std::size_t at : {52u, 54u, 56u, 58u}) {
    // The positions are signed bytes: 0xC6 means -58, not 198.
    const int stored = static_cast<std::int8_t>(positions[at]);
    EXPECT_TRUE(stored >= -58 && stored <= 57) << at;  // every step of -6..6 stays within -64..63
  }
  const Bytes ratings = Load(kVRatingBlock);
  // Six ratings start at byte 432, so the last one is byte 437.
  ASSERT_GE(ratings.size(), 438u);
  for (std::size_t head = 0; head < 6; ++head) EXPECT_LE(ratings[432 + head], 17) << head;
  // The load of an unknown block yields no data yet is no error, as the check of err.code after it
  // shows.
  EXPECT_TRUE(Load(0x9000).empty()) << "a block never stored";
  EXPECT_EQ(err.code, 0);
}

// The block id used here is the one the test above finds empty, so what is loaded can only come
// from this store.
TEST_F(SimulatedPrinter, AStoredBlockIsLoadedAsStored) {
  std::uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
  const zrbidi_eeprom_block_data_tag block{0x9000, 7, sizeof bytes, bytes};
  zrbidi_store_eeprom_block_data(printer, &block, &err);
  ASSERT_EQ(err.code, 0);
  EXPECT_EQ(Load(0x9000), Bytes(bytes, bytes + sizeof bytes));
  // Overwriting a block the pages read is kept too.
  const zrbidi_eeprom_block_data_tag shorter{kVRatingBlock, 0, sizeof bytes, bytes};
  zrbidi_store_eeprom_block_data(printer, &shorter, &err);
  // The new size replaces the old one; nothing of the longer default block remains behind the 6
  // bytes.
  EXPECT_EQ(Load(kVRatingBlock).size(), sizeof bytes);
  // A store the printer refuses changes nothing.
  sim.set_result_code(0x17, 2);
  // Different content and length, so a refused store that got through would show in the last
  // check.
  std::uint8_t other[] = {9, 9, 9, 9};
  const zrbidi_eeprom_block_data_tag refused{0x9000, 0, sizeof other, other};
  zrbidi_store_eeprom_block_data(printer, &refused, &err);
  EXPECT_EQ(err.code, 2);
  EXPECT_EQ(Load(0x9000), Bytes(bytes, bytes + sizeof bytes));
}

TEST_F(SimulatedPrinter, LoadFailsWithTheResultCodeSetAndAReplySetReplacesTheStore) {
  sim.set_result_code(0x1C, 5);
  EXPECT_TRUE(Load(kNetworkBlock).empty());
  EXPECT_EQ(err.code, 5);
  // Clearing the code brings the block back whole: the failure was only in the answer, and the
  // stored data was untouched.
  sim.set_result_code(0x1C, 0);
  EXPECT_EQ(Load(kNetworkBlock).size(), 72u);
  EXPECT_EQ(err.code, 0);
  // What a test sets is answered to every block.
  Bytes reply(24, 0);
  // With all other bytes zero, byte 11 comes back as the low byte of the block id and the size as
  // 0.
  reply[11] = 0x42;
  sim.set_reply(0x1C, CommandReply{0x07, reply, false, {}});
  // Load() is not used here, because it expects the id that was asked for, while this fixed reply
  // names block 0x42 whatever the request.
  Block block(zrbidi_load_eeprom_block_data(printer, kNetworkBlock, &err));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->block_id, 0x42u);
  EXPECT_EQ(block->size, 0u);
}

TEST_F(SimulatedPrinter, KeepsTheAddressSettingsAndFirmwareVersionsItIsSent) {
  zrbidi_update_ip_address_configuration(printer, 1, &err);
  EXPECT_EQ(zrbidi_fetch_ip_address_configuration(printer, &err), 1u);
  // The call takes addresses in network byte order, hence htonl. The block holds them high byte
  // first, so Be32 gives the plain numbers back: 0x0A000007 is 10.0.0.7.
  zrbidi_update_ipv4_address(printer, {htonl(0x0A000007), htonl(0xFF000000), htonl(0x0A000001)}, &err);
  const Bytes network = Load(kNetworkBlock);
  ASSERT_GE(network.size(), 72u);
  EXPECT_EQ(Be32(network, 60), 0x0A000007u);
  EXPECT_EQ(Be32(network, 64), 0xFF000000u);
  EXPECT_EQ(Be32(network, 68), 0x0A000001u);

  // Heads (kind 6) and LCD (7), each image with the version it carries.
  const std::uint8_t image[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // A version is one byte, one byte and two bytes: 0x01020003 is shown as "01.02.0003". The single
  // entry of kind 6 changes both head parts checked below.
  const zrbidi_firmware_tag entries[] = {{6, 0, 0x01020003, sizeof image, image}, {7, 0, 0x02000004, sizeof image, image}};
  zrbidi_update_firmware(printer, entries, 2, &err);
  ASSERT_EQ(err.code, 0);
  const auto versions = Versions();
  EXPECT_EQ(versions["head_firmware_color_a"], "01.02.0003");
  EXPECT_EQ(versions["head_firmware_special_b"], "01.02.0003");
  EXPECT_EQ(versions["lcd_firmware"], "02.00.0004");
  EXPECT_EQ(versions["main_pcb_firmware"], "01.00.0001") << "a part not sent keeps its version";

  // Refused by the maintenance mode: the printer takes no image.
  sim.set_result_code(0x16, 1);
  const zrbidi_firmware_tag main{1, 0, 0x03000000, sizeof image, image};
  zrbidi_update_firmware(printer, &main, 1, &err);
  // The refusal is lifted before the versions are read, so an unchanged version can be put down to
  // the update alone.
  sim.set_result_code(0x16, 0);
  EXPECT_EQ(Versions()["main_pcb_firmware"], "01.00.0001");
}

TEST(SimulatorOptions, EveryDefaultHasItsOption) {
  CommandLine line = parse_command_line({"--model-code", "QZR60SBJ9999999XYZ", "--ip-assignment", "automatic",
                                         "--ip-address", "10.1.2.3", "--gateway", "10.1.2.254", "--stored-position",
                                         "-58", "--v-rating", "17", "--firmware-version", "0x01020003"});
  ASSERT_TRUE(line.error.empty()) << line.error;
  line.options.address.clear();
  PrinterSimulator sim(line.options);
  // The firmware version is among the answers and not the simulator's options, so it reaches the
  // printer through this call.
  apply_answers(sim, line.answers);
  zrbidi_error_tag err{};
  zrbidi_printer_tag* printer = zrbidi_open_network_printer(sim.address().c_str(), &err);
  EXPECT_EQ(nlohmann::json::parse(Take(zrbidi_fetch_identifiers(printer, &err)))["digits_18_code"],
            "QZR60SBJ9999999XYZ");
  EXPECT_EQ(zrbidi_fetch_ip_address_configuration(printer, &err), 1u);
  EXPECT_EQ(nlohmann::json::parse(Take(zrbidi_fetch_firmware_version_for_pym6(printer, &err)))["lcd_firmware"],
            "01.02.0003");
  Block network(zrbidi_load_eeprom_block_data(printer, kNetworkBlock, &err));
  ASSERT_NE(network, nullptr);
  // Reads through the block by reference, so it is good only while network holds it, and only
  // after the null check above.
  const auto at = [&](std::size_t offset) { return network->data[offset]; };
  EXPECT_EQ(at(60), 10);
  EXPECT_EQ(at(63), 3);
  EXPECT_EQ(at(64), 255) << "the mask not given stays the default";
  EXPECT_EQ(at(71), 254);
  Block positions(zrbidi_load_eeprom_block_data(printer, kPositionBlock, &err));
  ASSERT_NE(positions, nullptr);
  // 58 is the last of the four position offsets, and 437 below the last of the six ratings; each
  // option takes one value, and checking the far end shows how far it is applied.
  EXPECT_EQ(static_cast<std::int8_t>(positions->data[58]), -58);
  Block ratings(zrbidi_load_eeprom_block_data(printer, kVRatingBlock, &err));
  ASSERT_NE(ratings, nullptr);
  EXPECT_EQ(ratings->data[437], 17);
  EXPECT_EQ(err.code, 0);
  zrbidi_close_printer(printer);

  // Each value misses by little: an address of three parts, one with 256, one of five parts, one
  // of letters, a word not known, 128 where a signed byte ends at 127, and 18 where 17 is accepted
  // above.
  for (const std::vector<std::string>& refused :
       std::vector<std::vector<std::string>>{{"--ip-address", "10.1.2"},
                                             {"--ip-address", "10.1.2.256"},
                                             {"--netmask", "255.255.255.0.0"},
                                             {"--gateway", "a.b.c.d"},
                                             {"--ip-assignment", "dhcp"},
                                             {"--stored-position", "128"},
                                             {"--v-rating", "18"}})
    EXPECT_NE(parse_command_line(refused).error.find("bad value for " + refused[0]), std::string::npos) << refused[1];
  EXPECT_TRUE(parse_command_line({"--log-requests"}).logRequests);
}

TEST(RequestLog, AJobLineAndAControlLine) {
  ZrBidi::Pym4Job job;
  job.start.jobId = 7;
  // The log shows the job id with eight hex digits, command ids with four, and the payload bytes
  // run together without spaces.
  job.commands = {{0x16, {0, 0, 0, 0}}, {0x1C, {0, 0, 0x80, 0x11, 0, 0, 0, 0}}};
  EXPECT_EQ(request_log_line(job), "job 0x00000007: 0x0016 00000000; 0x001c 0000801100000000");
  // A firmware image is cut after its first bytes and counted; an empty payload is no hex.
  job.commands = {{0x1A, Bytes(kLoggedPayloadBytes + 10, 0xAB)}, {0x17, {}}};
  std::string shown;
  for (std::size_t i = 0; i < kLoggedPayloadBytes; ++i) shown += "ab";
  EXPECT_EQ(request_log_line(job), "job 0x00000007: 0x001a " + shown + "... (266 bytes); 0x0017");
  EXPECT_EQ(control_log_line(0x13, {0x01, 0xFF}), "control 0x0013: 01ff");
}

TEST(RequestLog, OneLinePerRequestAsItArrives) {
  // The lock and the list are declared before sim, so they outlive it and the callback's
  // references stay valid. The lock is there because requests may arrive on another thread than
  // the test's.
  std::mutex lock;
  std::vector<std::string> lines;
  SimulatorOptions options;
  options.onRequest = [&](const std::string& line) {
    std::lock_guard guard(lock);
    lines.push_back(line);
  };
  PrinterSimulator sim(options);
  zrbidi_error_tag err{};
  zrbidi_printer_tag* printer = zrbidi_open_network_printer(sim.address().c_str(), &err);
  zrbidi_update_ip_address_configuration(printer, 1, &err);
  Take(zrbidictrl_fetch_ink_cartridge_status(printer, &err));
  zrbidi_close_printer(printer);
  std::lock_guard guard(lock);
  // Opening and closing the printer add no line: the two requests between them give one each.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("job 0x")) << lines[0];
  // The leading "; " shows that another command comes before this one in the job. The first four
  // payload bytes are the 1 passed above, high byte first.
  EXPECT_NE(lines[0].find("; 0x004c 0000000100000000"), std::string::npos) << lines[0];
  // The ink status travels as a control request, so its line has the other form.
  EXPECT_TRUE(lines[1].starts_with("control 0x0009: ")) << lines[1];
}

}  // namespace
