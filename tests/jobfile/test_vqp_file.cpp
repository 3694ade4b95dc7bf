// Job-file reader: loading, validation codes and texts, attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "support/job_builder.h"
#include "jobfile/options/print_info.h"
#include "jobfile/reader/vqp_file.h"
#include "support/temp_dir.h"
#include "support/vqp_test_access.h"

using pymtest::Bytes;
using pymtest::JobBuilder;
using pymtest::JobSpec;
using pymtest::StartGraphic;

namespace {

// What one LoadData call left behind: its return code, the text and the background colour.
struct Loaded {
  int result;
  std::string message;
  unsigned background;
};

class VqpFileTest : public ::testing::Test {
 protected:
  // Loads with recognisable start values, so that a test can tell a message or background that was
  // written from one left alone.
  Loaded load(CVqpFile& f, bool headerOnly = false, bool takeTransparent = false,
              unsigned background = 0x123456) {
    char message[CVqpFile::kMessageSize];
    // Fills the buffer with x up to the terminator. An untouched message then reads back as
    // kMessageSize - 1 letters, which the empty-file test relies on.
    std::memset(message, 'x', sizeof message);
    message[sizeof message - 1] = 0;
    unsigned bg = background;
    const int r = f.LoadData(message, 0, &bg, headerOnly, takeTransparent);
    return {r, message, bg};
  }
  // The file name is the same each time, so a second call in one test replaces the first file. A
  // test that needs two files at once writes them under names of its own, as the two-thread one
  // does.
  std::string path(const std::string& bytes) { return dir.write("job.ovk6", bytes).string(); }
  pymtest::TempDir dir;
};

// A one-inch platen keeps the layer buffers small.
JobSpec small_job(std::uint8_t mode = 0x10) {
  JobSpec s;
  s.mode = mode;
  // The platen is given in 600ths of an inch: 600 is one inch.
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  pymtest::GraphicSpec g;
  // The low half of the mode byte stands for white and the high half for colour, so 0x14 makes a
  // graphic with both and 0x10 one with colour only.
  g.start.whiteKind = (mode & 0x0F) ? 1 : 0;
  g.start.withColour = (mode & 0xF0) ? 1 : 0;
  g.lines.push_back({0, {{0x0057, {0xFF}}}});
  s.graphics.push_back(g);
  return s;
}

// Header before any graphic: start job and head fast move.
JobBuilder started(std::uint8_t mode = 0x10) {
  JobBuilder b;
  // The job start has to come before the sharp commands, otherwise the load ends with -30.
  b.zeros(16).start(mode, 1, 1).platen_size(600, 600).head_fast_move(0);
  return b;
}

// One malformed file with the code and the text that a full load must give for it.
struct ErrorCase {
  const char* name;
  Bytes bytes;
  int code;
  const char* text;  // nullptr: message untouched
};

Bytes cat(const JobBuilder& b) { return b.bytes(); }

// Builds the malformed files. Each is as short as its fault allows, and what comes before the
// fault is well formed, so the load gets as far as the check under test.
std::vector<ErrorCase> error_cases() {
  std::vector<ErrorCase> cases;
  cases.push_back({"zeros only", Bytes(100, 0), -96, "nothing job end command"});
  cases.push_back({"version 10", cat(JobBuilder().start(0x10, 1, 1, 10)), -26, "illegal start command"});
  cases.push_back({"version 11", cat(JobBuilder().start(0x10, 1, 1, 11)), -26, "illegal start command"});
  cases.push_back({"letter", cat(JobBuilder().start(0x10, 1, 1, 12, 1, 0, 'Q')), -27, "undefine start command"});
  cases.push_back({"double start", cat(JobBuilder().start(0x10, 1, 1).start(0x10, 1, 1)), -28, "double start command"});
  cases.push_back({"illegal byte", Bytes{0, 0, 0x41}, -21, "illegal command 41"});
  cases.push_back({"lower-case hex", Bytes{0xAB}, -21, "illegal command AB"});
  cases.push_back({"short escape", Bytes{0x1B, '|', '1'}, -22, "incomplete escape command"});
  cases.push_back({"wrong escape", Bytes{0x1B, '|', '1', '1', '@'}, -23, "illegal escape command"});
  cases.push_back({"unknown job command", Bytes{0x1B, '|', '1', '0', 'X'}, -24, "illegal job command"});
  cases.push_back({"short start", Bytes{0x1B, '|', '1', '0', '@', 12, 'P'}, -25, "incomplete start command"});
  cases.push_back({"end without start", cat(JobBuilder().end(0)), -29, "end command without start command"});
  cases.push_back({"short end", Bytes{0x1B, '|', '1', '0', '$', 0}, -34, "incomplete end command"});
  cases.push_back({"sharp without start", cat(JobBuilder().head_fast_move(0)), -30, "sharp command without start command"});
  {
    // started() brings the job start with it. A sharp command without one gets -30, as the case
    // above shows, and would hide the fault meant here.
    JobBuilder b = started();
    b.raw({0x23, 0x23, 0x00});
    cases.push_back({"short sharp", b.bytes(), -31, "incomplete sharp command"});
  }
  {
    JobBuilder b = started();
    b.raw({0x23, 0x24, 0, 0, 0, 0, 0, 0});
    cases.push_back({"illegal sharp", b.bytes(), -54, "illegal sharp command"});
  }
  {
    JobBuilder b;
    b.start(0x10, 1, 1).command(0x0004, Bytes(31, 0));
    cases.push_back({"platen length", b.bytes(), -37, "illegal platen command"});
  }
  {
    JobBuilder b;
    // 32 bytes is the accepted length, so the check moves on to the contents, and an all-zero
    // payload gives -39 instead of -37.
    b.start(0x10, 1, 1).command(0x0004, Bytes(32, 0));
    cases.push_back({"platen marker", b.bytes(), -39, "undefine platen command"});
  }
  {
    JobBuilder b;
    // The length field is the right 32 but the file ends long before that, so the fault is the
    // missing data and not the length.
    b.start(0x10, 1, 1).command_with_length(0x0004, 32, Bytes{1, 0, 0});
    Bytes bytes = b.bytes();
    bytes.resize(bytes.size() - 1);  // the file ends inside the payload
    cases.push_back({"platen short", bytes, -38, "incomplete platen command"});
  }
  {
    JobBuilder b = started();
    b.command(0x0008 + 0, Bytes{2, 0, 0, 0, 0, 0, 0, 0});
    cases.push_back({"head move value", b.bytes(), -45, "undefine head move mode command"});
  }
  {
    JobBuilder b = started();
    b.compression(3);
    cases.push_back({"compression", b.bytes(), -51, "undefined compress command"});
  }
  {
    JobBuilder b = started();
    // 100 is none of the lengths that the ink amount test loads, which are 64, 128 and 136.
    b.command(0x0053, Bytes(100, 0));
    cases.push_back({"dot count length", b.bytes(), -86, "illegal dot count command"});
  }
  {
    JobBuilder b = started();
    b.command(0x0034, Bytes{'A', 0xFF, 'B'});
    cases.push_back({"platen name 0xFF", b.bytes(), -94, "incomplete platen name"});
  }
  {
    JobBuilder b = started();
    // The declared 1000 bytes run past the end of the file, where only a few are present.
    b.command_with_length(0x0099, 1000, Bytes(8, 0));
    cases.push_back({"undefined command past the end", b.bytes(), -95, "incomplete undefine command"});
  }
  {
    JobBuilder b = started();
    StartGraphic g;
    g.direction = 2;
    b.start_graphic(g);
    cases.push_back({"raster direction", b.bytes(), -44, "illegal raster direction command"});
  }
  {
    JobBuilder b = started();
    // A start graphic payload has 16 bytes; one less is refused before its fields matter.
    b.command(0x0050, Bytes(15, 0));
    cases.push_back({"start graphic length", b.bytes(), -89, "illegal graphics start command"});
  }
  {
    JobBuilder b = started();
    b.start_graphic(StartGraphic{}).command(0x0051, Bytes(12, 0));
    cases.push_back({"end graphic length", b.bytes(), -52, "illegal graphics end command"});
  }
  {
    // One line of the 1-inch platen holds 300 bytes: lead + data + trail of 301 overflows.
    JobBuilder b = started();
    // Blank count 4 and 300 data bytes make 304, over the limit of 300. compression(0) makes the
    // data raw, so its length counts as it stands.
    b.start_graphic(StartGraphic{}).compression(0).line_number(0).raster(0x0057, 4, 0, Bytes(300, 1));
    cases.push_back({"raw overflow, black", b.bytes(), -1379, "overflow raw raster. K"});
  }
  {
    JobBuilder b = started();
    // The same 304 with the blanks on the other side. The plane decides both the code and the
    // letter: 0x0057 gives -1379 and K, 0x0059 gives -1079 and C.
    b.start_graphic(StartGraphic{}).compression(0).line_number(0).raster(0x0059, 0, 4, Bytes(300, 1));
    cases.push_back({"raw overflow, cyan", b.bytes(), -1079, "overflow raw raster. C"});
  }
  {
    JobBuilder b = started();
    // Two bytes are too few for the blank counts that stand before the data.
    b.start_graphic(StartGraphic{}).command(0x0057, Bytes{0, 0});
    cases.push_back({"raster shorter than its blank counts", b.bytes(), -1332, "incomplete start commandK"});
  }
  {
    JobBuilder b = started();
    // In PackBits 0x05 announces six literal bytes, and none follow. There is no compression(0)
    // here, unlike in the raw cases.
    b.start_graphic(StartGraphic{}).line_number(0).raster(0x005D, 0, 0, Bytes{0x05});
    cases.push_back({"PackBits run past the payload", b.bytes(), -1685, "incomplete compress raw raster. W3"});
  }
  return cases;
}

}  // namespace

TEST_F(VqpFileTest, MalformedFilesGetTheirCodeAndText) {
  for (const ErrorCase& c : error_cases()) {
    // Names the case in the output of a failed check, since all rows share the same two
    // expectations.
    SCOPED_TRACE(c.name);
    CVqpFile f(path(std::string(c.bytes.begin(), c.bytes.end())).c_str());
    const Loaded r = load(f);
    EXPECT_EQ(r.result, c.code);
    EXPECT_EQ(r.message, c.text);
  }
}

TEST_F(VqpFileTest, EmptyFileAndMissingFile) {
  CVqpFile empty(path("").c_str());
  const Loaded r = load(empty);
  EXPECT_EQ(r.result, -97);
  // -97 comes without a text, so a caller cannot count on the message buffer being filled after
  // every failure.
  EXPECT_EQ(r.message, std::string(CVqpFile::kMessageSize - 1, 'x'));  // untouched

  CVqpFile missing((dir / "none.ovk6").c_str());
  EXPECT_EQ(load(missing).result, -20);
  // An empty path and a null path give the same -501, apart from the -20 of a path that names no
  // file.
  CVqpFile noPath("");
  EXPECT_EQ(load(noPath).result, -501);
  CVqpFile nullPath(nullptr);
  EXPECT_EQ(load(nullPath).result, -501);
}

TEST_F(VqpFileTest, ZerosOnlyLoadHeaderOnly) {
  // A full load of nothing but zeros ends with -96 for the absent job end; the header-only load
  // accepts it.
  CVqpFile f(path(std::string(64, '\0')).c_str());
  EXPECT_EQ(load(f, true).result, 0);
}

TEST_F(VqpFileTest, AttributesComeFromTheirCommands) {
  JobSpec s = small_job(0x14);
  // The lowest byte comes first: 10 32 54 60 is read as 0x60543210 seconds.
  s.ds[2] = 0x10, s.ds[3] = 0x32, s.ds[4] = 0x54, s.ds[5] = 0x60;  // little-endian time
  s.ds[6] = 3, s.ds[7] = 4, s.ds[8] = 5, s.ds[10] = 1, s.ds[11] = 1, s.ds[12] = 3, s.ds[13] = 7;
  s.ds[14] = 21, s.ds[15] = 9, s.ds[16] = 1, s.ds[17] = 0x11, s.ds[18] = 0x22, s.ds[19] = 0x33;
  // Bytes 23 and 24 are big-endian, unlike the time: 0x0190 is the 400 expected of GetWhiteMax.
  s.ds[20] = 8, s.ds[21] = 2, s.ds[23] = 0x01, s.ds[24] = 0x90;
  // The balances are signed bytes: 0xFE is -2, 0x81 is -127 and 0xFF is -1.
  s.ds[25] = 0xFE, s.ds[26] = 2, s.ds[27] = 0x81, s.ds[28] = 6, s.ds[29] = 12, s.ds[30] = 7, s.ds[31] = 0xFF;
  s.withDs2 = true;
  s.ds2.fill(0xFE);
  s.ds2[7] = 0xFD, s.ds2[8] = 3, s.ds2[15] = 1;
  s.title = "Shirt";
  s.graphics[0].start.dpiY = 900;
  std::string bytes = pymtest::build_job(s);
  // Print count, platen name, platen height and a comment, inserted after the job start.
  JobBuilder extra;
  // 0x01 0x2C is the print count of 300.
  extra.command(0x0005, Bytes{0x01, 0x2C, 0, 0, 0, 0, 0, 0})
      .command(0x0034, Bytes{'1', '6', 'x', '1', '8'})
      .command(0x00B5, Bytes{5, 0, 0, 0, 0, 0, 0, 0})
      .command(0x0006, Bytes(200, 'c'));
  // The job start sits at offset 2432 and is 32 bytes long, so the extra commands land right
  // behind it, after the start they depend on.
  bytes.insert(2432 + 32, extra.str());

  CVqpFile f(path(bytes).c_str());
  const Loaded r = load(f, false, true);
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(f.GetJobMode(), 0x14);
  EXPECT_EQ(f.GetInkKind(), 2);
  EXPECT_EQ(f.GetChannelCount(), 4);
  EXPECT_STREQ(f.GetJobName(), "Shirt");
  // The comment was written with 200 characters; 128 of them are kept.
  EXPECT_EQ(std::string(f.GetJobComment()), std::string(128, 'c'));
  EXPECT_EQ(f.GetPlatenWidth(), 1.0f);
  EXPECT_EQ(f.GetPlatenHeight(), 1.0f);
  EXPECT_STREQ(f.GetPlatenName(), "16x18");
  EXPECT_EQ(f.HasPlatenHeight(), 1);
  EXPECT_EQ(f.GetPlatenHeightIndex(), 5);
  EXPECT_EQ(f.GetPrintCount(), 300);
  EXPECT_EQ(f.GetSaturation(), 3);
  EXPECT_EQ(f.GetContrast(), 4);
  EXPECT_EQ(f.GetColorVolume(), 5);
  EXPECT_EQ(f.GetUniDirection(), 1);
  EXPECT_EQ(f.GetNoBlackInk(), 1);
  EXPECT_EQ(f.GetNoBlackSubstitution(), 1);
  EXPECT_EQ(f.GetBlackOnly(), 2);
  EXPECT_EQ(f.GetMask(), 7);
  EXPECT_EQ(f.GetPrintTimeBase(), 21);
  EXPECT_EQ(f.GetHighlight(), 9);
  EXPECT_EQ(f.HasTransparentColor(), 1);
  // The three colour bytes 11 22 33 are put together with the first one lowest.
  EXPECT_EQ(f.GetTransparentColor(), 0x332211u);
  EXPECT_EQ(r.background, 0x332211u);  // the job has white: its transparent colour
  EXPECT_EQ(f.GetTolerance(), 8);
  EXPECT_EQ(f.GetChoke(), 2);
  EXPECT_EQ(f.GetWhiteMax(), 400);
  EXPECT_EQ(f.GetCyanBalance(), -2);
  EXPECT_EQ(f.GetMagentaBalance(), 2);
  EXPECT_EQ(f.GetYellowBalance(), -127);
  EXPECT_EQ(f.GetBlackBalance(), -1);
  EXPECT_EQ(f.GetBrightness(), 6);
  EXPECT_EQ(f.GetWhiteMin(), 12);
  // These three answers add up to the 7 stored in ds[30]: each getter returns its bit in place, so
  // a set flag is not necessarily 1.
  EXPECT_EQ(f.GetWhiteBoost(), 1);
  EXPECT_EQ(f.GetEcoMode(), 2);
  EXPECT_EQ(f.GetNonBleed(), 4);
  EXPECT_EQ(f.GetSpecial1Balance(), -3);
  EXPECT_EQ(f.GetSpecial2Balance(), 3);
  EXPECT_EQ(f.GetColorMode(), 1);
  EXPECT_EQ(f.GetResolutionIndex(), 2);  // 1200 x 900
  const std::tm t = f.GetJobTime();
  // The expected time goes through localtime_r too, so the comparison holds in whatever time zone
  // the test runs.
  std::time_t expected = 0x60543210;
  std::tm local{};
  localtime_r(&expected, &local);
  EXPECT_EQ(t.tm_year, local.tm_year);
  EXPECT_EQ(t.tm_min, local.tm_min);
  EXPECT_EQ(t.tm_sec, local.tm_sec);
}

TEST_F(VqpFileTest, JobWithoutWhiteAlwaysGetsWhiteBackground) {
  JobSpec s = small_job(0x10);
  // A transparent colour is set and asked for, but the job mode has no white, so the background
  // comes out white all the same.
  s.ds[16] = 1, s.ds[17] = 0x80;
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  EXPECT_EQ(load(f, false, true).background, 0xFFFFFFu);
  // Even when the load fails.
  JobBuilder b;
  b.start(0x10, 1, 1).command(0x0004, Bytes(32, 0));
  CVqpFile bad(path(b.str()).c_str());
  const Loaded r = load(bad);
  EXPECT_EQ(r.result, -39);
  EXPECT_EQ(r.background, 0xFFFFFFu);
}

TEST_F(VqpFileTest, HeaderOnlyStopsAtTheFirstGraphic) {
  JobSpec s = small_job(0x14);
  s.title = "Head";
  s.graphics[0].start.passes = 2;
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  ASSERT_EQ(load(f, true).result, 0);
  EXPECT_STREQ(f.GetJobName(), "Head");
  EXPECT_EQ(f.GetLayerCount(), 1);  // two entries of the first graphic, no total layer
  EXPECT_EQ(f.GetLayerInfo(0), 3);
  EXPECT_EQ(f.GetLayerInfo(1), 3);
  // Without layer data there is nothing to show: the bitmap stays null and ReShow answers false,
  // even for layer 0. Callers have to expect both after a header-only load.
  EXPECT_EQ(f.GetDisplayBitmap(), nullptr);
  EXPECT_FALSE(CVqpFileTestAccess::entry(f, 0).present);
  EXPECT_FALSE(f.ReShow(0, false, false, 0));
}

TEST_F(VqpFileTest, OneGraphicGivesOneLayerAndTheTotal) {
  JobSpec s = small_job(0x54);
  s.graphics[0].start.inkFamily = 2;
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  ASSERT_EQ(load(f).result, 0);
  EXPECT_EQ(f.GetChannelCount(), 6);
  EXPECT_EQ(f.GetLayerCount(), 1);
  // The ink family 2 fills the high half, and colour plus white gives the 3 in the low half.
  EXPECT_EQ(f.GetLayerInfo(0), 0x23);
  // Total layer: (0x54 >> 1) with the low bits cleared, plus 3 for colour and white.
  EXPECT_EQ(f.GetLayerInfo(1), 0x23);
  // In numbers: 0x54 >> 1 is 0x2A, clearing the low half leaves 0x20, and the 3 makes 0x23, whose
  // high half is 2.
  EXPECT_EQ(f.GetLayerInfo(1) >> 4, 0x54 >> 5);
}

TEST_F(VqpFileTest, MoreGraphicsThanTheStartAnnouncesStillLoad) {
  // The stack tool announces the sum of layers in bytes 8 and 9 while the graphics carry
  // more passes; the arrays follow what the file holds.
  JobSpec s = small_job(0x10);
  for (int i = 0; i < 4; ++i) {
    pymtest::GraphicSpec g = s.graphics[0];
    g.start.passes = 5;
    s.graphics.push_back(g);
  }
  std::string bytes = pymtest::build_job(s);
  // The start record now announces a single layer with a single pass, far less than the five
  // graphics need.
  bytes[2432 + 13] = 1;  // layer count
  bytes[2432 + 14] = 1;  // passes
  CVqpFile f(path(bytes).c_str());
  ASSERT_EQ(load(f).result, 0);
  // One pass from the first graphic and four times five from the others. The total layer is not
  // counted, and the index equal to the count selects it.
  EXPECT_EQ(f.GetLayerCount(), 21);
  EXPECT_TRUE(f.ReShow(f.GetLayerCount(), false, false, 0));
}

TEST_F(VqpFileTest, Command0x52IsAcceptedAndItsPayloadReadAsCommands) {
  JobBuilder b = started();
  b.command(0x0052, Bytes{0x41, 0, 0, 0});
  CVqpFile f(path(b.str()).c_str());
  const Loaded r = load(f);
  // The payload is not stepped over, so its first byte 0x41 gives the same result as a stray 0x41
  // in the table of malformed files.
  EXPECT_EQ(r.result, -21);
  EXPECT_EQ(r.message, "illegal command 41");
}

TEST_F(VqpFileTest, ChecksumRecordsAreSkippedWhole) {
  JobSpec s = small_job();
  std::string bytes = pymtest::build_job(s);
  // A checksum record after the job start: 16 bytes with a 16-bit length of 8.
  const Bytes record = {0x23, 0x23, 0x00, 0x31, 0x00, 0x08, 0, 0, 0, 1, 0x12, 0x34, 0x56, 0x78, 0, 0};
  // Read as the 32-bit length of other commands, the bytes 00 08 00 00 would mean 524288 and run
  // past the end of this small file. The load succeeds only if the record is passed over as 16
  // bytes.
  bytes.insert(2432 + 32, std::string(record.begin(), record.end()));
  CVqpFile f(path(bytes).c_str());
  EXPECT_EQ(load(f).result, 0);
}

TEST_F(VqpFileTest, AllocationLimitGivesTheAllocationCode) {
  JobSpec s = small_job();
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  EXPECT_EQ(f.GetAllocationLimit(), CVqpFile::kDefaultAllocationLimit);
  // 10000 bytes are too few even for the bitmap of a one-inch platen.
  f.SetAllocationLimit(10000);
  const Loaded r = load(f);
  EXPECT_EQ(r.result, -71);
  EXPECT_EQ(r.message, "alloc DIB memory");
  f.SetAllocationLimit(CVqpFile::kDefaultAllocationLimit);
  EXPECT_EQ(load(f).result, 0);  // a second load starts afresh
}

TEST_F(VqpFileTest, HugePlatenIsRefusedNotAllocated) {
  JobSpec s = small_job();
  s.platenWidth600 = 0xFFFF;  // 109 inches
  s.platenHeight600 = 0xFFFF;
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  f.SetAllocationLimit(64u << 20);
  // The code is the platen's -37 and not the allocation's -71: the size is refused before memory
  // is asked for.
  EXPECT_EQ(load(f).result, -37);
}

// The platen is bounded by the largest one of the platen table.
TEST_F(VqpFileTest, PlatenBeyondTheLargestIsRefusedWithThePlatenCode) {
  int largest = 0;
  for (const PLATEN_INFO& p : PlatenTbl) largest = std::max({largest, p.width / 600, p.height / 600});
  // Ties the constant to the table. Adding a larger platen to PlatenTbl fails here until
  // kLargestPlatenInches follows.
  EXPECT_EQ(largest, CVqpFile::kLargestPlatenInches);
  // Whole inches decide: 14999 / 600 is 24 and passes, 15000 / 600 is 25 and is refused. Width and
  // height are checked separately, so one side over the limit is enough.
  const struct {
    std::uint16_t width, height;
    int result;
  } rows[] = {{14400, 14400, 0}, {14999, 600, 0}, {15000, 600, -37}, {600, 15000, -37}, {0xFFFF, 600, -37}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    JobSpec s = small_job();
    s.platenWidth600 = row.width;
    s.platenHeight600 = row.height;
    CVqpFile f(path(pymtest::build_job(s)).c_str());
    char message[CVqpFile::kMessageSize] = {};
    // Header only, because the platen is judged before any graphic; the 24-inch rows then need no
    // layer buffers.
    EXPECT_EQ(f.LoadData(message, 0, nullptr, true, false), row.result) << message;
  }
}

TEST_F(VqpFileTest, TwoObjectsLoadOnTwoThreads) {
  JobSpec s = small_job(0x14);
  s.graphics[0].lines.push_back({8, {{0x0057, Bytes(200, 0xAA)}, {0x005D, Bytes(100, 0x55)}}});
  const std::string a = dir.write("a.ovk6", pymtest::build_job(s)).string();
  s.title = "second";
  const std::string b = dir.write("b.ovk6", pymtest::build_job(s)).string();
  // Starting at 1 keeps a load that did not run from passing as a success.
  int ra = 1, rb = 1;
  CVqpFile fa(a.c_str()), fb(b.c_str());
  // The same two objects load again in each round, so leftovers of an earlier load would show as
  // well.
  for (int round = 0; round < 3; ++round) {
    std::thread ta([&] { ra = fa.LoadData(nullptr, 0, nullptr, false, false); });
    std::thread tb([&] { rb = fb.LoadData(nullptr, 0, nullptr, false, false); });
    // Both threads must have ended before the results and the objects are read.
    ta.join();
    tb.join();
    EXPECT_EQ(ra, 0);
    EXPECT_EQ(rb, 0);
    EXPECT_STREQ(fb.GetJobName(), "second");
    // The four dots of value 2 add up to 8, and 512 * 8 / 3 is 1365 in integer arithmetic.
    EXPECT_EQ(CVqpFileTestAccess::entry(fa, 1).c(148, 10, 3), 512 * 8 / 3);  // 0xAA: four dots of 2
  }
}

TEST_F(VqpFileTest, PrintTimeAndMessageCategories) {
  JobSpec s = small_job(0x14);
  s.ds[14] = 20;
  s.ds[10] = 1;
  s.graphics[0].start.modeCode = '#';
  s.graphics[0].start.whiteMode = 1;  // multi-pass value
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  ASSERT_EQ(load(f).result, 0);
  EXPECT_EQ(f.GetMultiPass(), 1);
  EXPECT_EQ(f.GetResolutionIndex(), 4);
  // Time base 20 gives 12 * 12 + 80 = 224, and the factors 2 and 2.5 make it 1120.
  EXPECT_EQ(f.GetPrintTime(), static_cast<int>((12 * (20 - 8) + 80) * 2 * 2.5));

  // Zero and positive codes are category 0. The negative ones do not fall into simple ranges: -601
  // is category 2 while its neighbour -602 is 4.
  const std::pair<int, int> categories[] = {{0, 0}, {5, 0}, {-90, 4}, {-91, 4}, {-602, 4},
                                            {-501, 2}, {-503, 2}, {-600, 2}, {-601, 2},
                                            {-97, 5}, {-20, 3}, {-21, 1}, {-1379, 1}};
  for (auto [code, category] : categories) EXPECT_EQ(CVqpFile::ErrMsg(code), category) << code;
}

TEST_F(VqpFileTest, PauseDivideAndPauseLevel) {
  JobSpec s = small_job(0x14);
  // Mode 0x14 gave the graphic colour and white; without the colour it is a white layer, and the
  // copies below start from that.
  s.graphics[0].start.withColour = 0;  // white layer
  pymtest::GraphicSpec second = s.graphics[0];
  second.start.hasSpan = 1;
  second.start.span = 40;
  second.start.scanFlags = 1 | (3 << 1);
  s.graphics.push_back(second);  // white after white: divide
  pymtest::GraphicSpec colour = s.graphics[0];
  colour.start.withColour = 1;
  colour.start.whiteKind = 0;
  // The same two fields carry both kinds of span. The layer decides the meaning: 40 on a white
  // layer after a white one is a divide, 70 on a colour layer is a pause.
  colour.start.hasSpan = 1;
  colour.start.span = 70;
  s.graphics.push_back(colour);  // colour: pause
  CVqpFile f(path(pymtest::build_job(s)).c_str());
  ASSERT_EQ(load(f).result, 0);
  EXPECT_EQ(f.HasDivide(), 1);
  EXPECT_EQ(f.GetDivideValue(), 40);
  EXPECT_EQ(f.HasPause(), 1);
  EXPECT_EQ(f.GetPauseValue(), 70);
  EXPECT_EQ(f.GetPauseLevel(), 2);
  EXPECT_EQ(f.GetDivideSpan(), 40);
  EXPECT_EQ(f.GetPauseSpan(), 70);
}

// Ink amounts from the three forms of the dot-count command.
TEST_F(VqpFileTest, InkAmounts) {
  // Loads a job with one graphic and the given dot counts. dpiY and dotBits go into the start
  // graphic command, which precedes the counts because they are converted with its values.
  auto load_with_dots = [&](const Bytes& payload, std::uint16_t dpiY, std::uint8_t dotBits,
                            Loaded* out = nullptr) {
    JobBuilder b = started(0x14);
    StartGraphic g;
    g.whiteKind = 1;
    g.dpiY = dpiY;
    g.dotBits = dotBits;
    b.start_graphic(g).end_graphic(0).command(0x0053, payload).end(0);
    auto f = std::make_unique<CVqpFile>(path(b.str()).c_str());
    const Loaded r = load(*f);
    // A caller that passes out takes over checking the result; for the others the load has to
    // succeed.
    if (out) *out = r;
    else EXPECT_EQ(r.result, 0) << r.message;
    return f;
  };
  // Stores a value with its highest byte first, as the dot counts are laid out.
  auto be32 = [](Bytes& p, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  {  // 136 bytes: the figures as they are.
    Bytes p(136, 0);
    // White stands at offset 128 and colour at 132, behind the 128 bytes that the shorter form
    // also has.
    be32(p, 128, 1234);
    be32(p, 132, 567);
    auto f = load_with_dots(p, 1200, 5);
    EXPECT_EQ(f->GetWhiteInkVolume(), 1234);
    EXPECT_EQ(f->GetColorInkVolume(), 567);
  }
  {  // 128 bytes at 1200 dpi, 2-bit: L x 0.00002 + M x 0.00001 + S x 0.000004 + 200.
    Bytes p(128, 0);
    // A channel takes 16 bytes: its number in the first one, then three big-endian counts at
    // offsets 4, 8 and 12.
    p[0] = 0;  // white channel
    be32(p, 4, 10000000);
    be32(p, 8, 1000000);
    be32(p, 12, 1000000);
    p[16] = 4;  // K
    be32(p, 20, 1000000);
    auto f = load_with_dots(p, 1200, 5);
    // 200 + 10 + 4 + 200 is 414, and adding 5 before the division by 10 rounds it to 41.
    EXPECT_EQ(f->GetWhiteInkVolume(), (int(10000000 * 0.00002 + 1000000 * 0.00001 + 1000000 * 0.000004 + 200) + 5) / 10);
    // Colour has its own factor and a base of 60: 16 + 60 is 76, which rounds to 8.
    EXPECT_EQ(f->GetColorInkVolume(), (int(1000000 * 0.000016 + 60) + 5) / 10);
  }
  {  // 64 bytes at 600 dpi: dots and amounts in thousandths.
    Bytes p(64, 0);
    // Entries are 8 bytes long in this form, with the value at offset 4 of each.
    p[0] = 1;  // white dots
    be32(p, 4, 1000000);
    p[8] = 5, p[9] = 1;  // colour amount
    be32(p, 12, 100);
    auto f = load_with_dots(p, 600, 0);
    EXPECT_EQ(f->GetWhiteInkVolume(), (int(1000000 * 0.000038 + 200) + 5) / 10);
    // An amount takes neither a dot factor nor the base of 60: 105 / 10 is 10.
    EXPECT_EQ(f->GetColorInkVolume(), (100 + 5) / 10);
  }
  {  // Sums of four channels beyond 32 bits do not wrap.
    Bytes p(128, 0);
    for (int i = 0; i < 4; ++i) {
      // Channels 4 to 7 are all colour, so the four counts go into one sum.
      p[16 * i] = static_cast<std::uint8_t>(4 + i);
      be32(p, 16 * i + 4, 0xF0000000u);
    }
    auto f = load_with_dots(p, 1200, 0);
    // The sum is 16106127360, which a float holds exactly. Wrapped to 32 bits it would be
    // 3221225472 and give a much smaller amount.
    const double sum = static_cast<float>(4.0 * 0xF0000000u);
    EXPECT_EQ(f->GetColorInkVolume(), static_cast<int>((static_cast<long long>(sum * 0.000016 + 60) + 5) / 10));
  }
  {  // An unknown channel: the amounts are summed, then the code.
    Bytes p(128, 0);
    // The unknown channel comes first, yet the K count behind it still reaches the colour amount.
    // A failed load can therefore leave usable figures in the object.
    p[0] = 9;
    p[16] = 4;
    be32(p, 20, 1000000);
    Loaded r{};
    auto f = load_with_dots(p, 1200, 5, &r);
    EXPECT_EQ(r.result, -35);
    EXPECT_EQ(r.message, "undefine dot count mode command");
    EXPECT_EQ(f->GetColorInkVolume(), (int(1000000 * 0.000016 + 60) + 5) / 10);
  }
  {  // Special-ink figure.
    JobBuilder b = started(0x54);
    Bytes sp(40, 0);
    // The figure is the last four bytes of the 40-byte payload, and this job loads without any
    // graphic.
    be32(sp, 36, 77);
    b.command(0x00A6, sp).end(0);
    CVqpFile f(path(b.str()).c_str());
    ASSERT_EQ(load(f).result, 0);
    EXPECT_EQ(f.GetSpecialInkVolume(), 77);
  }
}

TEST_F(VqpFileTest, HighlightPastTheTableTakesItsLastFactor) {
  // Highlight 13: the white sums are scaled by the last factor (1.5), no read past the table.
  JobBuilder b = started(0x14);
  std::array<std::uint8_t, 32> ds{};
  ds[15] = 13;
  StartGraphic g;
  g.whiteKind = 1;
  g.modeCode = 11;
  b.driver_settings(ds).start_graphic(g).end_graphic(0);
  Bytes p(128, 0);
  p[3] = 0;
  // 0x000F4240 is 1,000,000.
  p[4] = 0, p[5] = 0x0F, p[6] = 0x42, p[7] = 0x40;  // 1,000,000 large white dots
  b.command(0x0053, p).end(0);
  CVqpFile f(path(b.str()).c_str());
  ASSERT_EQ(load(f).result, 0);
  // Scaled by 1.5 the dots give 30 + 200 = 230, rounded to 23; without the factor it would be 220
  // and 22, so the result tells the two apart.
  EXPECT_EQ(f.GetWhiteInkVolume(), (int(1500000 * 0.00002 + 200) + 5) / 10);
}
