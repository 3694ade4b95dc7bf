#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/maintenance_mode.h"
#include "bidi/commands/start_print.h"
#include "bidi/commands/update_firmware.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;

Bytes IdentifiersReply(const std::string& digits, const std::string& serial, const Bytes& mac) {
  Bytes reply(46, 0);
  std::copy(digits.begin(), digits.end(), reply.begin() + 4);
  std::copy(serial.begin(), serial.end(), reply.begin() + 22);
  std::copy(mac.begin(), mac.end(), reply.begin() + 40);
  return reply;
}

TEST(Identifiers, FullReply) {
  const auto parsed = ParsePayload(
      FetchIdentifiers(), IdentifiersReply("123456789012345678", "SERIAL123456", Hex("00 11 22 33 44 AA")));
  EXPECT_EQ(parsed.payload.digits18Code, "123456789012345678");  // no zero byte: all 18
  EXPECT_EQ(parsed.payload.serialNumber, "SERIAL123456");        // cut at its zero byte
  EXPECT_EQ(nlohmann::json(parsed.payload).dump(),
            R"({"digits_18_code":"123456789012345678","mac_address":"00:11:22:33:44:aa","serial_number":"SERIAL123456"})");
}

TEST(Identifiers, ShortRepliesReadMissingBytesAsZero) {
  Bytes reply = IdentifiersReply("ABC", "0123456789ABCDEFGH", {});
  reply.resize(30);
  const auto parsed = ParsePayload(FetchIdentifiers(), reply);
  EXPECT_EQ(parsed.payload.digits18Code, "ABC");
  EXPECT_EQ(parsed.payload.serialNumber, "01234567");
  EXPECT_EQ(parsed.payload.macAddress, "00:00:00:00:00:00");

  reply.resize(16);
  EXPECT_EQ(ParsePayload(FetchIdentifiers(), reply).payload.serialNumber, "");
  reply.resize(15);
  EXPECT_EQ(CodeOf([&] { ParsePayload(FetchIdentifiers(), reply); }), ErrorCode::IncorrectResponse);
}

Bytes VersionEntry(std::uint16_t id, std::uint32_t version) {
  Bytes entry(16, 0);
  entry[0] = static_cast<std::uint8_t>(id >> 8);
  entry[1] = static_cast<std::uint8_t>(id);
  PutBe32(entry, 4, version);
  return entry;
}

Bytes VersionReply(std::initializer_list<Bytes> entries) {
  Bytes reply(4, 0);
  for (const Bytes& entry : entries) reply.insert(reply.end(), entry.begin(), entry.end());
  return reply;
}

TEST(FirmwareVersions, RequestAsksForTheVersionReport) {
  EXPECT_EQ(RequestPayload(FetchFirmwareVersion()), Hex("05 00 00 00 00 00 00 00"));
  EXPECT_EQ(RequestPayload(FetchFirmwareVersionForPym6()), Hex("05 00 00 00 00 00 00 00"));
}

TEST(FirmwareVersions, ReplyLengthIsFourPlusSixteenPerEntry) {
  EXPECT_EQ(nlohmann::json(ParsePayload(FetchFirmwareVersion(), Bytes(4, 0)).payload).size(), 9u);
  for (std::size_t size : {0u, 3u, 5u, 19u, 21u})
    EXPECT_EQ(CodeOf([&] { ParsePayload(FetchFirmwareVersion(), Bytes(size, 0)); }), ErrorCode::IncorrectResponse)
        << size;
  EXPECT_EQ(ParsePayload(FetchFirmwareVersionForPym6(), Bytes(20, 0)).resultCode, 0u);
}

TEST(FirmwareVersions, BottleMemberOnlyWhenReported) {
  const auto withBottle =
      ParsePayload(FetchFirmwareVersion(), VersionReply({VersionEntry(0x0100, 0x01020304), VersionEntry(0x0800, 0x0A0B000C)}));
  const nlohmann::json json = withBottle.payload;
  EXPECT_EQ(json.size(), 10u);
  EXPECT_EQ(json["main_pcb_firmware"], "01.02.0304");
  EXPECT_EQ(json["bottle_firmware"], "0a.0b.000c");
  EXPECT_EQ(json["lcd_firmware"], "00.00.0000");

  const auto without = ParsePayload(FetchFirmwareVersion(), VersionReply({VersionEntry(0x0100, 1)}));
  EXPECT_EQ(nlohmann::json(without.payload).size(), 9u);
}

TEST(FirmwareVersions, UnknownIdsAreSkippedAndRepeatsKeepTheLast) {
  const auto parsed = ParsePayload(FetchFirmwareVersion(),
                                   VersionReply({VersionEntry(0x0202, 5), VersionEntry(0x0700, 1), VersionEntry(0x0700, 2)}));
  EXPECT_EQ(parsed.payload.lcdFirmware, 2u);
  EXPECT_EQ(parsed.payload.maintenancePcbFirmwareColor, 0u);
}

TEST(FirmwareVersions, Pym6SpecialHeadsComeAsAPair) {
  const auto parsed = ParsePayload(FetchFirmwareVersionForPym6(),
                                   VersionReply({VersionEntry(0x0605, 0x01000001), VersionEntry(0x0202, 3)}));
  const nlohmann::json json = parsed.payload;
  // Twelve components always, and both special heads once either is reported.
  EXPECT_EQ(json.size(), 14u);
  EXPECT_EQ(json["head_firmware_special_a"], "00.00.0000");
  EXPECT_EQ(json["head_firmware_special_b"], "01.00.0001");
  EXPECT_EQ(json["actuator_pcb_firmware_3"], "00.00.0003");
  EXPECT_FALSE(json.contains("bottle_firmware"));

  const nlohmann::json plain = ParsePayload(FetchFirmwareVersionForPym6(), VersionReply({VersionEntry(0x0800, 1)})).payload;
  EXPECT_EQ(plain.size(), 12u);
  EXPECT_FALSE(plain.contains("head_firmware_special_a"));
}

TEST(MaintenanceMode, IsItsOwnRequestAndAnswer) {
  const auto job = Pym4Command<ExecuteMaintenanceMode>(ExecuteMaintenanceMode()).CreateRequest(3);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  const std::vector<ZrBidi::Pym4Job> replies = {Job({ZrBidi::Command{0x30, CodeReply(7, 16)}})};
  EXPECT_EQ(Pym4Command<ExecuteMaintenanceMode>(ExecuteMaintenanceMode()).ParseResponse(replies), 7u);
  EXPECT_EQ(CodeOf([] { ExecuteMaintenanceMode().ParseResponse(CodeReply(0, 15)); }), ErrorCode::IncorrectResponse);
}

TEST(StartPrintCommand, SendsTheCallersBytes) {
  const Bytes four = Hex("AA BB CC DD");
  EXPECT_EQ(RequestPayload(StartPrint(four.data(), four.size())), Hex("AA BB CC DD 00 00 00 00"));
  const Bytes nine(9, 0x11);
  EXPECT_EQ(RequestPayload(StartPrint(nine.data(), nine.size())), nine);
  EXPECT_EQ(RequestPayload(StartPrint(nullptr, 0)), Bytes(8, 0));
  EXPECT_EQ(CodeOf([] { RequestPayload(StartPrint(nullptr, 4)); }), ErrorCode::InvalidArgument);
}

TEST(StartPrintCommand, ReturnsTheWordAfterTheResultCode) {
  Bytes reply = CodeReply(0, 16);
  PutBe32(reply, 4, 0xDEADBEEF);
  const Bytes data(1, 0);
  const auto parsed = ParsePayload(StartPrint(data.data(), data.size()), reply);
  EXPECT_EQ(parsed.payload, 0xDEADBEEFu);
  reply.resize(15);
  EXPECT_EQ(CodeOf([&] { ParsePayload(StartPrint(data.data(), data.size()), reply); }), ErrorCode::IncorrectResponse);
}

TEST(UpdateFirmware, ImagePayloadCarriesHeaderDataAndWordSum) {
  const Bytes image = Hex("01 02 03 04 05");
  const zrbidi_firmware_tag entry{0x1207, 0, 0x01020304, 5, image.data()};
  EXPECT_EQ(FirmwareImagePayload(entry), Hex("07 00 00 00 00 00 00 05 01 02 03 04 01 02 03 04 05 06 02 03 04"));
}

TEST(UpdateFirmware, AllImagesGoInOneMaintenanceJob) {
  const Bytes image(3, 0xFF);
  const zrbidi_firmware_tag entries[] = {{1, 0, 1, 3, image.data()}, {2, 0, 2, 3, image.data()}};
  const auto job = UpdateFirmwarePymCommand(entries, 2).CreateRequest(9);
  ASSERT_EQ(job.commands.size(), 3u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x1A);
  EXPECT_EQ(job.commands[2].payload[0], 2);
  EXPECT_EQ(job.RequiredResponseCount(), 1u);  // the images are not answered
  EXPECT_EQ(job.start.jobId, 9u);

  const auto alone = UpdateFirmwarePymCommand(nullptr, 0).CreateRequest(9);
  ASSERT_EQ(alone.commands.size(), 1u);
  EXPECT_EQ(alone.commands[0].id, 0x16);
}

TEST(UpdateFirmware, BadEntriesAreRefused) {
  const Bytes image(3, 0);
  const zrbidi_firmware_tag good{1, 0, 1, 3, image.data()};
  const zrbidi_firmware_tag cases[][2] = {{good, {1, 1, 1, 3, image.data()}},
                                          {good, {1, 0, 1, 0, image.data()}},
                                          {good, {1, 0, 1, 3, nullptr}}};
  for (const auto& entries : cases)
    EXPECT_EQ(CodeOf([&] { UpdateFirmwarePymCommand(entries, 2).CreateRequest(1); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(CodeOf([] { UpdateFirmwarePymCommand(nullptr, 1).CreateRequest(1); }), ErrorCode::InvalidArgument);
}

TEST(UpdateFirmware, AnswerIsTheMaintenanceModeReply) {
  const UpdateFirmwarePymCommand command(nullptr, 0);
  EXPECT_EQ(command.ParseResponse(std::vector{Job({ZrBidi::Command{0x30, CodeReply(3, 16)}})}), 3u);
  EXPECT_EQ(CodeOf([&] { command.ParseResponse(std::vector{Job({ZrBidi::Command{0x30, CodeReply(0, 15)}})}); }),
            ErrorCode::IncorrectResponse);
  EXPECT_EQ(CodeOf([&] { command.ParseResponse(std::vector{Job({ZrBidi::Command{0x31, CodeReply(0, 16)}})}); }),
            ErrorCode::IncorrectResponse);
}

}  // namespace
