// Status, option and maintenance CSV files from a status block, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "api/status_items.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"

namespace {

// Local time nine hours east of UTC, without a zone database.
class FixedZone : public ::testing::Test {
 protected:
  std::string path(const char* name) { return (dir / name).string(); }
  pymtest::ScopedTimeZone zone{"JST-9"};
  pymtest::TempDir dir;
};

void put_be(std::vector<std::uint8_t>& block, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

std::string repeat(const std::string& element, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += element;
  return text;
}

TEST_F(FixedZone, StatusRowsOfTheWholeReply) {
  std::vector<std::uint8_t> block(STATUS_NETWORK_PAYLOAD_SIZE, 0);
  put_be(block, 4, 0x12, 4);
  put_be(block, 432, 0xABCDEF01, 4);
  put_be(block, 8, 0xABCD, 2);
  put_be(block, 246, 0x0001, 2);  // last warning element
  const std::string name = "job \"one\".ovk6";
  std::copy(name.begin(), name.end(), block.begin() + 436);
  put_be(block, 564, 0x01020304, 4);
  put_be(block, 700, 0xFFFFFFFF, 4);
  put_be(block, 704, 5, 4);
  const std::string out = path("status.csv");
  ASSERT_EQ(WriteStatFile(out.c_str(), block.data(), block.size()), 0);
  const std::string expected = "\"Printer Status\",00000012\n"
                               "\"Platen Status\",ABCDEF01\n"
                               "\"Fatal Error\",ABCD" + repeat(",0000", 19) + "\n"
                               "\"Fatal Error2\"" + repeat(",0000", 20) + "\n"
                               "\"Usal Error\"" + repeat(",0000", 20) + "\n"
                               "\"Wait OK\"" + repeat(",0000", 20) + "\n"
                               "\"Wait OK2\"" + repeat(",0000", 20) + "\n"
                               "\"Warning\"" + repeat(",0000", 19) + ",0001\n"
                               "\"Current File\",\"job \"\"one\"\".ovk6\"\n"
                               "\"Current JobID\",01020304\n"
                               "\"Circulation Start Time\",-1\n"
                               "\"Cleaning End Time\",5\n"
                               "\"Print End Time\",0\n";
  EXPECT_EQ(pymtest::read_file(out), expected);
}

// Rows of a CSV file read as RFC 4180 puts them.
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool inQuotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[++i];
      else if (c == '"') inQuotes = false;
      else rows.back().back() += c;
    } else if (c == '"') {
      inQuotes = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\n') {
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

TEST_F(FixedZone, PrinterTextsStayInTheirCell) {
  for (const std::string name : {"a,b.ovk6", "line\nbreak\r\n.ovk6", "q\"uote\".ovk6", "\"\"", ",\"\n\","}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> block(STATUS_NETWORK_PAYLOAD_SIZE, 0);
    std::copy(name.begin(), name.end(), block.begin() + 436);
    const std::string out = path("status.csv");
    ASSERT_EQ(WriteStatFile(out.c_str(), block.data(), block.size()), 0);
    const auto rows = csv_rows(pymtest::read_file(out));
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[8], (std::vector<std::string>{"Current File", name}));
    EXPECT_EQ(rows[9][0], "Current JobID");
  }
}

TEST_F(FixedZone, ItemBeyondTheLengthEndsTheFileAfterTheRowsBefore) {
  std::vector<std::uint8_t> block(STATUS_BLOCK_SIZE, 0);
  const std::string out = path("status.csv");
  EXPECT_EQ(WriteStatFile(out.c_str(), block.data(), block.size()), -2);
  const std::string written = pymtest::read_file(out);
  EXPECT_EQ(written.substr(written.size() - 25), "\"Current JobID\",00000000\n");
  EXPECT_EQ(WriteStatFile(path("no/folder.csv").c_str(), block.data(), block.size()), -1);
}

// The status functions keep all 13 rows: a row the printer's reply did not reach is "-".
TEST_F(FixedZone, RowsBeyondAShortReplyAreDashes) {
  std::vector<std::uint8_t> block(STATUS_NETWORK_PAYLOAD_SIZE, 0);
  put_be(block, 704, 3, 4);
  put_be(block, 708, 4, 4);
  const std::string out = path("status.csv");
  ASSERT_EQ(pym::api::write_csv_file(out.c_str(), block.data(), 708, itemStatus, pym::api::RowBeyondLength::Dash), 0);
  const std::string written = pymtest::read_file(out);
  const std::string tail = "\"Circulation Start Time\",0\n\"Cleaning End Time\",3\n\"Print End Time\",-\n";
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 13);
}

TEST_F(FixedZone, OptionRows) {
  std::vector<std::uint8_t> block(STATUS_BLOCK_SIZE, 0);
  for (int i = 0; i < 16; ++i) block[248 + i] = static_cast<std::uint8_t>(i == 0 ? 255 : i);
  const std::string host = "printer-host-name-of-32-chars-xx";  // fills the field, no NUL
  std::copy(host.begin(), host.end(), block.begin() + 264);
  put_be(block, 296, 0xC0A8000A, 4);
  put_be(block, 300, 0xFFFFFF00, 4);
  put_be(block, 304, 0xC0A80001, 4);
  const std::string out = path("option.csv");
  ASSERT_EQ(WriteOptFile(out.c_str(), block.data(), block.size()), 0);
  EXPECT_EQ(pymtest::read_file(out),
            "\"Print Direction\",255\n\"Back Light\",1\n\"Auto Screen Erase Time\",2\n\"Menu TimeOut Setting\",3\n"
            "\"Speaker Volume\",4\n\"Temperature\",5\n\"Low Temperature Mode\",6\n\"Auto Cleaning Setting\",7\n"
            "\"Auto Cleaning Start Timing\",8\n\"Flushing Interval Setting\",9\n\"Flushing Volume Setting\",10\n"
            "\"Auto Job Delete\",11\n\"Rcvng Prnt Setting\",12\n\"Print Button Disable\",13\n\"Menu Lock\",14\n"
            "\"DHCP\",15\n\"Host Name\",\"printer-host-name-of-32-chars-xx\"\n\"IP Address\",192.168.0.10\n"
            "\"Subnet Mask\",255.255.255.0\n\"Default Gateway\",192.168.0.1\n");
}

TEST_F(FixedZone, MaintenanceRows) {
  std::vector<std::uint8_t> block(STATUS_BLOCK_SIZE, 0);
  put_be(block, 308, 0xFFFFFFFF, 4);
  put_be(block, 312, 0x01020003, 4);
  put_be(block, 316, 0xAB0C1234, 4);
  put_be(block, 340, 0xFFFF, 2);
  put_be(block, 342, 0x0064, 2);
  put_be(block, 356, 7, 4);
  put_be(block, 364, 86400 + 3661, 4);  // one day, one hour, one minute and a second
  const std::string out = path("maint.csv");
  ASSERT_EQ(WriteMaintFile(out.c_str(), block.data(), block.size()), 0);
  const std::string epoch = "01/01/2000 09:00:00";
  EXPECT_EQ(pymtest::read_file(out),
            "\"Total Print\",-1\n"
            "\"Firm Version (Main PCB)\",1.02.0003\n"
            "\"Firm Version (Actuator)\",ab.0C.1234\n"
            "\"Firm Version (LCD)\",0.00.0000\n"
            "\"Firm Version (Head)\",0.00.0000\n"
            "\"Firm Version (Message data)\",0.00.0000\n"
            "\"Firm Version (Font data)\",0.00.0000\n"
            "\"Firm Version (Test print data)\",0.00.0000\n"
            "\"Remaining Ink (K)\",-\n"
            "\"Remaining Ink (Y)\",100\n"
            "\"Remaining Ink (C)\",0\n\"Remaining Ink (M)\",0\n\"Remaining Ink (W)\",0\n"
            "\"Remaining Ink (CS)\",0\n\"Remaining Ink (GR)\",0\n\"Remaining Ink (OR)\",0\n"
            "\"Auto Cleaning (Start Timing)\",7\n"
            "\"Auto Cleaning (Last Date)\"," + epoch + "\n"
            "\"White Ink Circulation\",02/01/2000 10:01:01\n"
            "\"White Ink Refilling\"," + epoch + "\n"
            "\"Cap/Wiper Cleaning (Last Date)\"," + epoch + "\n"
            "\"Cap/Wiper Cleaning (Start Timing)\",0\n"
            "\"Nozzle Guards Cleaning (Last Date)\"," + epoch + "\n"
            "\"Nozzle Guards Cleaning (Start Timing)\",0\n"
            "\"Replace Wiper Cleaner (Last Date)\"," + epoch + "\n"
            "\"Replace Wiper Cleaner (Start Timing)\",0\n"
            "\"Replace Flushing Foam\",0\n"
            "\"V-rating's settings (Last Date)\"," + epoch + "\n"
            "\"Firing Adjustment (Last Date)\"," + epoch + "\n"
            "\"Platen-rolling adjustment (Last Date)\"," + epoch + "\n"
            "\"White/Color Alignment (Last Date)\"," + epoch + "\n");
}

TEST_F(FixedZone, UnknownFormatsAndSizesWriteADash) {
  std::vector<std::uint8_t> block(16, 0x41);
  const _TITEM_ table[] = {{"hex3", 0, STATUS_FORMAT_HEX, 3, 1},  {"other", 0, 9, 4, 2},
                           {"date2", 0, STATUS_FORMAT_DATE, 2, 1}, {"text", 12, STATUS_FORMAT_TEXT, 4, 1},
                           {"byte", 0, STATUS_FORMAT_DECIMAL, 1, 2}, {nullptr, 0, 0, 0, 0}};
  const std::string out = path("table.csv");
  ASSERT_EQ(WriteCsvFile(out.c_str(), block.data(), block.size(), table), 0);
  EXPECT_EQ(pymtest::read_file(out), "\"hex3\",-\n\"other\",-,-\n\"date2\",-\n\"text\",\"AAAA\"\n\"byte\",65,65\n");
}

TEST_F(FixedZone, DataFilesAndStandardOutput) {
  const std::string out = path("data.txt");
  ASSERT_EQ(WriteDataFile(out.c_str(), "abc", 3), 0);
  EXPECT_EQ(pymtest::read_file(out), "abc");
  ASSERT_EQ(WriteDataFile(out.c_str(), nullptr, 0), 0);
  EXPECT_EQ(pymtest::read_file(out), "");
  EXPECT_EQ(WriteDataFile(path("no/data.txt").c_str(), "abc", 3), -1);
  ASSERT_EQ(WriteNumberFile(out.c_str(), "00:80:92:1A"), 0);
  EXPECT_EQ(pymtest::read_file(out), "00:80:92:1A");  // no terminator, no line feed
  ASSERT_EQ(WriteNumberFile(out.c_str(), nullptr), 0);
  EXPECT_EQ(pymtest::read_file(out), "");
  testing::internal::CaptureStdout();
  ASSERT_EQ(WriteDataFile("", "xyz", 3), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "xyz");
}

}  // namespace
