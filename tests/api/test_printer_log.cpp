// The raw printer log reader and the three CSV files it turns into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "api/log_api.h"
#include "api/log_data.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "platform/byte_order.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using pym::api::CLogData;

using pym::put_be32;
using pym::put_le32;

// Grows the payload only when the text would not fit and writes no terminating zero; the callers
// rely on the zeros already there.
void put_text(Bytes& bytes, std::size_t at, const std::string& text) {
  if (bytes.size() < at + text.size()) bytes.resize(at + text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(at));
}

// Two big-endian words, always 8 bytes, so a record with one parameter still carries a second one
// of zero.
Bytes params(std::uint32_t p1, std::uint32_t p2 = 0) {
  Bytes payload;
  put_be32(payload, 0, p1);
  put_be32(payload, 4, p2);
  return payload;
}

constexpr std::uint8_t kInfo = 4;  // flags of a record that is no error

// A raw log record by record: marker, header, payload padded to whole words.
class RawLog {
 public:
  // Builds a 4-byte marker and a 12-byte header: clock at 0, payload size at 6, flags at 7, code
  // at 8. The size is that of the payload before padding, so a reader has to find the next word
  // boundary itself: 255 bytes of payload end at 271, and the next record starts at 272.
  RawLog& record(std::uint32_t clock, std::uint32_t code, const Bytes& payload = {}, std::uint8_t flags = kInfo) {
    bytes_.insert(bytes_.end(), {'E', 'd', 'G', 'e'});
    Bytes header(12, 0);
    put_be32(header, 0, clock);
    // One byte holds the size, so a payload of more than 255 bytes would be recorded with a wrong
    // length.
    header[6] = static_cast<std::uint8_t>(payload.size());
    header[7] = flags;
    put_be32(header, 8, code);
    bytes_.insert(bytes_.end(), header.begin(), header.end());
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    return *this;
  }
  // Adds bytes without a marker or padding, which lets a test shift what follows off the word
  // boundary.
  RawLog& raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }
  std::string str() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  Bytes bytes_;
};

const Bytes kId = {1, 2, 3, 4, 5, 6, 7, 8};

// The short form of the settings. Most values differ, so that a mixed-up column shows: bytes 162
// to 164 come out as saturation 10, contrast 11 and volume 12, bytes 169 and 171 as mask 3 and
// highlight 4.
Bytes job_settings() {
  Bytes p(196, 0);
  std::copy(kId.begin(), kId.end(), p.begin());
  p[10] = 1;  // colour used
  p[11] = 1;  // white used
  put_text(p, 52, "16x18");
  put_be32(p, 60, 100000000);
  // The creation time is little-endian, unlike the words around it, and counts from 1970:
  // 1700000000 is 15/11/2023 07:13:20 at nine hours east of UTC.
  put_le32(p, 158, 1700000000);
  p[162] = 10, p[163] = 11, p[164] = 12, p[166] = 0, p[167] = 0, p[169] = 3, p[171] = 4;
  p[172] = 1, p[173] = 0x12, p[174] = 0x34, p[175] = 0x56, p[177] = 5, p[178] = 1;
  p[184] = 6, p[185] = 7, p[186] = 6;
  put_be32(p, 188, 250);  // white ink, hundredths
  return p;
}

Bytes layer_entry(std::uint32_t entry, std::uint8_t pauseSpan = 30) {
  // Entries of 16 bytes follow a 16-byte head. Entry 15 would need 272 bytes, but the size field
  // stops at 255; its values at 240 to 246 still fit.
  Bytes p(std::min<std::size_t>(255, 32 + 16 * std::min<std::uint32_t>(entry, 15)), 0);
  put_be32(p, 4, entry);
  // A number outside 1 to 15 puts the values where entry 1 lies, so a reader that fell back to the
  // first entry would be caught.
  const std::size_t at = 16 + 16 * (entry >= 1 && entry <= 15 ? entry - 1 : 0);
  p[at] = 0x04, p[at + 1] = 0xB0;  // 1200 dpi
  p[at + 4] = 1;                   // multipass
  p[at + 5] = 1;                   // pause
  p[at + 6] = pauseSpan;
  return p;
}

Bytes job_name(const std::string& name) {
  Bytes p(36, 0);
  put_text(p, 4, name);
  return p;
}

Bytes print_end(std::int32_t temperature, std::int32_t humidity) {
  Bytes p(16, 0);
  put_be32(p, 8, static_cast<std::uint32_t>(temperature));
  put_be32(p, 12, static_cast<std::uint32_t>(humidity));
  return p;
}

// One job (start, settings, layer entry, name), then prints that refer to it by identifier, then
// errors and maintenance. The first print runs from 1000 to 4725; the second has an identifier
// that belongs to no job; the third is stopped, not ended. Of these only the first gives a row in
// the print file, while the operations file shows all three.
RawLog whole_log() {
  RawLog log;
  Bytes start(16, 0);
  start[14] = 1;  // reversal
  start[15] = 1;  // colour mode
  Bytes unknown = kId;
  // One changed byte is enough for the look-up to fail, and the operation is then listed as a test
  // print without a name.
  unknown[0] = 9;
  Bytes text(8, 0);
  put_text(text, 0, "v1.2");
  log.record(100, 0x00010000)
      .record(200, 0x90140000, start)
      .record(201, 0x90110000, job_settings())
      .record(202, 0x90120000, layer_entry(1))
      .record(203, 0x90080000, job_name("shirt \"A\""))
      .record(1000, 0x91000000, kId)
      .record(1500, 0x92000000, params(4, 1))
      .record(4725, 0x91010000, print_end(25, 40))
      .record(6000, 0x91000000, unknown)
      .record(6100, 0x91010000, print_end(20, 30))
      .record(7000, 0x91000000, kId)
      .record(7100, 0x91020000)
      .record(8000, 0x13000000, {}, 0)
      .record(8100, 0xABCD0000, {}, 3)
      .record(9000, 0x92010000, params(1, 7))
      .record(9001, 0x92010000, params(16, 1))
      .record(9002, 0x30000000, params(0x00010000))
      .record(9003, 0x30000000, params(0x00030000))
      .record(9004, 0x12050000)
      .record(9005, 0x30600000, params(0x01010000, 0xFE000000))
      .record(9006, 0x30630000, params(0x0000FF02))
      .record(9007, 0x30660000, Bytes{0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 7})
      .record(9008, 0x14600000, params(0xC0A80001))
      .record(9009, 0x12620000, text)
      .record(9010, 0x30300000, params(0))
      .record(9011, 0x13420000, params(2))
      .record(9012, 0x13350000);
  return log;
}

// Local time nine hours east of UTC, without a zone database.
class PrinterLog : public ::testing::Test {
 protected:
  std::string path(const char* name) { return (dir / name).string(); }
  std::string write(const RawLog& log) { return dir.write("raw.log", log.str()).string(); }
  // In POSIX notation the sign counts westward, so -9 means nine hours ahead of UTC. Clock 0
  // therefore reads 01/01/2000 09:00:00.
  pymtest::ScopedTimeZone zone{"JST-9"};
  pymtest::TempDir dir;
};

// Compared byte for byte with the file, spelling and column order included.
const char kPrintHeader[] =
    "#clock,name,time,purgeColor,purgeWhite,purgeORGR,inkColor,inkWhite,inkAll,machine,platen,select ink,subink,"
    "resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,brightness,constrast,"
    "volume,double,colormode,ecomode,nonbleed,uni-direction,reversal,temperture,humidity,create\n";

TEST_F(PrinterLog, ThreeFilesOfTheWholeLog) {
  const std::string raw = write(whole_log());
  const std::string prints = path("print.csv");
  const std::string operations = path("oper.csv");
  const std::string maintenance = path("maint.csv");
  // Zero for both ends of the range sets no limit.
  ASSERT_EQ(ZRPickLog(raw.c_str(), prints.c_str(), operations.c_str(), maintenance.c_str(), 0, 0), 0);
  // The row is dated with the end of the print: 4725 seconds after 09:00:00 is 10:18:45. The
  // duration is 4725 - 1000 = 3725 seconds, or 01:02:05, and the ink total is 1.66 + 2.50 = 4.16.
  // Quotes inside the name are doubled.
  EXPECT_EQ(pymtest::read_file(prints),
            std::string(kPrintHeader) +
                "01/01/2000 10:18:45,\"shirt \"\"A\"\"\",01:02:05,1,1,1,1.660000,2.500000,4.160000,PYM-611,16x18,"
                "Color+White,-,1200,4,3,ON,ON,7,0x123456,5,ON,10,6,11,12,2,Natural,ON,ON,OFF,ON,25,40,"
                "15/11/2023 07:13:20\n");
  // Flags decide the last two rows: 0 gives an error and 3 a warning, even for a code that is
  // otherwise unknown.
  EXPECT_EQ(pymtest::read_file(operations),
            "#clock,status,parameter\n"
            "01/01/2000 09:01:40,Power ON,-\n"
            "01/01/2000 09:16:40,Print,\"shirt \"\"A\"\"\"\n"
            "01/01/2000 10:18:45,Idle,End\n"
            "01/01/2000 10:40:00,Test Print,-\n"
            "01/01/2000 10:41:40,Idle,End\n"
            "01/01/2000 10:56:40,Print,\"shirt \"\"A\"\"\"\n"
            "01/01/2000 10:58:20,Idle,Stop\n"
            "01/01/2000 11:13:20,Error,13000000\n"
            "01/01/2000 11:15:00,Warning,ABCD0000\n");
  // The record at clock 8000 appears here as well as among the operations. Those at 9001 and 9002
  // leave no row although their codes do at 9000 and 9003, so the parameters count too.
  // Adjustments are signed bytes: 0xFE reads -2 and 0xFF reads -1.
  EXPECT_EQ(pymtest::read_file(maintenance),
            "#clock,status,parameter1,parameter2\n"
            "01/01/2000 11:13:20,Temperture,Fahr,-\n"
            "01/01/2000 11:30:00,Normal Cleaning,unknown,-\n"
            "01/01/2000 11:30:03,Print Enable,ON,-\n"
            "01/01/2000 11:30:04,Head Replacement,White A,Done\n"
            "01/01/2000 11:30:05,Firing adjusted,White1200,-2\n"
            "01/01/2000 11:30:06,White/Color Aligned,-1,2\n"
            "01/01/2000 11:30:07,V-rating assigned,White,7\n"
            "01/01/2000 11:30:08,IP Address (Menu),192.168.0.1,-\n"
            "01/01/2000 11:30:09,Firmware Update (USB),v1.2,-\n"
            "01/01/2000 11:30:10,RTC Date,01/01/2000 09:00:00,-\n"
            "01/01/2000 11:30:11,Flushing Volume,normal,-\n"
            "01/01/2000 11:30:12,Auto Screen Erase Time,10,-\n");
}

TEST_F(PrinterLog, RangeLeavesOutPrintsThatStartedBefore) {
  const std::string raw = write(whole_log());
  const std::string prints = path("print.csv");
  const std::string operations = path("oper.csv");
  // The print began at 1000, one second before the range, so its row is missing although its end
  // at 4725 still counts as an operation. The upper end is inclusive: the event at 6000 is listed.
  ASSERT_EQ(ZRPickLog(raw.c_str(), prints.c_str(), operations.c_str(), nullptr, 1001, 6000), 0);
  EXPECT_EQ(pymtest::read_file(prints), kPrintHeader);
  EXPECT_EQ(pymtest::read_file(operations),
            "#clock,status,parameter\n"
            "01/01/2000 10:18:45,Idle,End\n"
            "01/01/2000 10:40:00,Test Print,-\n");
}

TEST_F(PrinterLog, ConversionFailuresByStep) {
  EXPECT_EQ(ZRPickLog(path("missing.log").c_str(), nullptr, nullptr, nullptr, 0, 0), ZR_PICK_NO_LOG);
  // A readable file without a marker is told apart from one that cannot be opened.
  const std::string empty = dir.write("empty.log", std::string(64, '\x01')).string();
  EXPECT_EQ(ZRPickLog(empty.c_str(), nullptr, nullptr, nullptr, 0, 0), ZR_PICK_NO_RECORD);
  const std::string raw = write(whole_log());
  const std::string bad = path("no/file.csv");
  const std::string good = path("good.csv");
  // The files are written in the order print, operations, maintenance, and the first failure ends
  // the call, so the two later files are not created.
  EXPECT_EQ(ZRPickLog(raw.c_str(), bad.c_str(), good.c_str(), good.c_str(), 0, 0), ZR_PICK_PRINT_FAILED);
  EXPECT_FALSE(std::filesystem::exists(good));
  // An empty path skips a file just as null does; otherwise the print step would have failed
  // first.
  EXPECT_EQ(ZRPickLog(raw.c_str(), "", bad.c_str(), good.c_str(), 0, 0), ZR_PICK_OPERATION_FAILED);
  EXPECT_EQ(ZRPickLog(raw.c_str(), nullptr, good.c_str(), bad.c_str(), 0, 0), ZR_PICK_MAINTENANCE_FAILED);
  // A file finished before the failing step is left in place.
  EXPECT_EQ(pymtest::read_file(good).rfind("#clock,status,parameter\n", 0), 0u);
}

// Opens the bytes and then reads the records, in that order, since countEdge fills the lists from
// what openMemory was given. Its result is dropped because the tests look at the lists.
std::unique_ptr<CLogData> read_log(const RawLog& log) {
  auto data = std::make_unique<CLogData>();
  data->openMemory(log.bytes().data(), log.bytes().size());
  data->countEdge();
  return data;
}

TEST(LogRecords, MarkersCountOnlyOnWordBoundaries) {
  RawLog shifted;
  shifted.raw({0, 0}).record(1, 0x00010000);  // marker two bytes off
  CLogData data;
  data.openMemory(shifted.bytes().data(), shifted.bytes().size());
  EXPECT_FALSE(data.countEdge());

  RawLog padded;
  // The first marker sits at byte 4. Its record ends at 20, four stray bytes follow, and the
  // second marker at 24 must still be found.
  padded.raw({0xEE, 0xEE, 0xEE, 0xEE}).record(1, 0x00010000).raw({1, 2, 3, 4}).record(2, 0x00020000);
  CLogData later;
  later.openMemory(padded.bytes().data(), padded.bytes().size());
  EXPECT_TRUE(later.countEdge());
  ASSERT_EQ(later.operations().size(), 2u);
  EXPECT_EQ(later.operations()[1].kind, 0x00020000u);
}

TEST(LogRecords, CutRecordsEndTheReading) {
  RawLog log;
  log.record(1, 0x00010000);
  Bytes cut = log.bytes();
  RawLog whole;
  whole.record(2, 0x13300000, params(7));
  // The header announces 8 bytes of payload and only 6 are there. The record is dropped, but the
  // one before it still counts and the reading succeeds.
  cut.insert(cut.end(), whole.bytes().begin(), whole.bytes().end() - 2);  // payload cut
  CLogData data;
  data.openMemory(cut.data(), cut.size());
  EXPECT_TRUE(data.countEdge());
  EXPECT_EQ(data.operations().size(), 1u);
  EXPECT_TRUE(data.maintenance().empty());

  // A header cut short is read with zeros: code 0, flags 0, an error event of code 0.
  Bytes shortHeader = {'E', 'd', 'G', 'e', 0, 0, 0, 5};
  CLogData headerOnly;
  headerOnly.openMemory(shortHeader.data(), shortHeader.size());
  EXPECT_TRUE(headerOnly.countEdge());
  ASSERT_EQ(headerOnly.operations().size(), 1u);
  EXPECT_EQ(headerOnly.operations()[0].clock, 5);
  EXPECT_EQ(headerOnly.operations()[0].kind, 0u);

  // An empty log holds no records at all.
  CLogData empty;
  empty.openMemory(nullptr, 0);
  empty.countEdge();
  EXPECT_TRUE(empty.operations().empty());
  EXPECT_TRUE(empty.maintenance().empty());
}

TEST(LogRecords, LayerEntriesOutsideOneToFifteenChangeNothing) {
  // The two numbers just outside the valid range. The job is still completed by its name record,
  // with the layer values left at zero.
  for (const std::uint32_t entry : {0u, 16u}) {
    RawLog log;
    log.record(1, 0x90110000, job_settings()).record(2, 0x90120000, layer_entry(entry)).record(3, 0x90080000, job_name("j"));
    const auto owner = read_log(log);
    const CLogData& data = *owner;
    ASSERT_EQ(data.jobs().size(), 1u);
    EXPECT_EQ(data.jobs()[0].resolution, 0u) << entry;
    EXPECT_EQ(data.jobs()[0].doubleLevel, 0u);
  }
  // Both sides of each step: a pause span up to 25 gives level 1, up to 45 level 2, up to 70 level
  // 3, and anything above that level 4.
  const struct {
    std::uint8_t span, level;
  } levels[] = {{25, 1}, {26, 2}, {45, 2}, {46, 3}, {70, 3}, {71, 4}};
  for (const auto& row : levels) {
    RawLog log;
    log.record(1, 0x90110000, job_settings()).record(2, 0x90120000, layer_entry(15, row.span)).record(3, 0x90080000, job_name("j"));
    const auto owner = read_log(log);
    const CLogData& data = *owner;
    ASSERT_EQ(data.jobs().size(), 1u);
    EXPECT_EQ(data.jobs()[0].resolution, 1200u);
    EXPECT_EQ(data.jobs()[0].doubleLevel, row.level) << int(row.span);
  }
}

TEST(LogRecords, JobsAndPrintsUnderConstruction) {
  // The longer settings record holds the same kind of data at other offsets: the creation time is
  // at 182 instead of 158.
  Bytes longForm(220, 0);
  std::copy(kId.begin(), kId.end(), longForm.begin());
  put_le32(longForm, 182, 12345);
  longForm[202] = 2;  // machine
  // With the first half of the identifier zero no print is begun, and findJob likewise finds
  // nothing for a first half of zero.
  Bytes zeroId = kId;
  zeroId[0] = zeroId[1] = zeroId[2] = zeroId[3] = 0;
  Bytes subInk(172, 0);
  put_be32(subInk, 168, 2);
  RawLog log;
  // A job is added only when its name record arrives. The settings at clock 1 are replaced by
  // those at clock 2 before that, so one job results, with the values of the long form.
  log.record(1, 0x90110000, job_settings())  // discarded by the next settings record
      .record(2, 0x90160000, longForm)
      .record(3, 0x90080000, job_name("long"))
      .record(4, 0x91000000, zeroId)  // no print, still an operation event
      .record(5, 0x91010000, print_end(1, 1))
      .record(6, 0x91000000, kId)
      .record(7, 0x92000000, params(4, 20))
      .record(8, 0x92000000, params(3, 3))  // not a purge
      .record(9, 0x91030000, subInk);
  const auto owner = read_log(log);
    const CLogData& data = *owner;
  ASSERT_EQ(data.jobs().size(), 1u);
  EXPECT_EQ(data.jobs()[0].created, 12345u);
  EXPECT_EQ(data.jobs()[0].machine, 2u);
  EXPECT_EQ(data.jobs()[0].reversal, 0u);  // no job start before it
  ASSERT_EQ(data.prints().size(), 1u);
  EXPECT_EQ(data.prints()[0].start, 6);
  // The purge at clock 7 counts for the special ink alone, whereas the one with second word 1 in
  // the whole log counts for three inks. The record at clock 8 has another first word and adds
  // nothing.
  EXPECT_EQ(data.prints()[0].purgeSpecial, 1u);
  EXPECT_EQ(data.prints()[0].purgeWhite, 0u);
  EXPECT_EQ(data.prints()[0].subInk, 2u);
  // The records at clocks 4, 5, 6 and 9; settings, names and purges are no operations.
  EXPECT_EQ(data.operations().size(), 4u);
  EXPECT_NE(data.findJob(data.prints()[0].id1, data.prints()[0].id2), nullptr);
  EXPECT_EQ(data.findJob(0, data.prints()[0].id2), nullptr);
}

TEST(LogRecords, EveryMaintenanceCodeIsKnownAndOthersAreNot) {
  int count = 0;
  // Tries 5 * 256 = 1280 codes whose lower 16 bits are zero. Adding or removing a known code
  // changes the total below.
  for (std::uint32_t high : {0x12u, 0x13u, 0x14u, 0x30u, 0x92u})
    for (std::uint32_t low = 0; low < 256; ++low) count += pym::api::is_maintenance_code(high << 24 | low << 16);
  EXPECT_EQ(count, 69);
  // The whole code has to match: 0x13000000 is known, but the same code with its lowest bit set is
  // not.
  EXPECT_FALSE(pym::api::is_maintenance_code(0x13000001));
  EXPECT_FALSE(pym::api::is_maintenance_code(0x91000000));
}

}  // namespace
