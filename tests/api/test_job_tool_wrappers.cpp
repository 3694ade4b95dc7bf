// Job-tool wrappers: code mapping, outputs removed on failure, the print-time text and
// the job information with its thumbnail.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "api/job_tools.h"
#include "imaging/png_image.h"
#include "support/file_size_limit.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"

namespace {

using pym::api::map_one_input_result;
using pym::api::map_two_input_result;
using pym::api::TwoInputTool;
namespace fs = std::filesystem;

// One raw engine result and the code each of the three tools must return for it. The tools
// disagree on just two rows: Merge has no code of its own for -401, and StackMmb has none for
// -403, so each falls back to -2800 there.
struct TwoInputRow {
  int result, stack, merge, stackMmb;
};

TEST(JobToolCodes, TwoInputToolsMapEveryBlock) {
  // Both ends of each range are probed, so a boundary shifted by one fails: -201 and -250 give
  // -2804, while -251 already gives -2805. Results outside the ranges, such as -104 and -1, fall
  // to the general -2800. A positive result such as 5 counts as success and becomes 0.
  const TwoInputRow rows[] = {
      {-101, -2801, -2801, -2801}, {-102, -2802, -2802, -2802}, {-103, -2803, -2803, -2803},
      {-201, -2804, -2804, -2804}, {-250, -2804, -2804, -2804}, {-251, -2805, -2805, -2805},
      {-300, -2805, -2805, -2805}, {-301, -2806, -2806, -2806}, {-350, -2806, -2806, -2806},
      {-351, -2807, -2807, -2807}, {-400, -2807, -2807, -2807}, {-401, -2808, -2800, -2808},
      {-402, -2809, -2809, -2809}, {-403, -2810, -2810, -2800}, {-404, -2800, -2800, -2800},
      {-104, -2800, -2800, -2800}, {-1, -2800, -2800, -2800},   {0, 0, 0, 0},
      {5, 0, 0, 0},
  };
  for (const TwoInputRow& row : rows) {
    SCOPED_TRACE(row.result);
    EXPECT_EQ(map_two_input_result(TwoInputTool::Stack, row.result), row.stack);
    EXPECT_EQ(map_two_input_result(TwoInputTool::Merge, row.result), row.merge);
    EXPECT_EQ(map_two_input_result(TwoInputTool::StackMmb, row.result), row.stackMmb);
  }
}

TEST(JobToolCodes, OneInputToolsMapEveryBlock) {
  // The ranges are wider than those of the two-input tools: -201 to -300 share offset -4, and -301
  // to -400 share -5. With base -3100, a result of -301 must become -3105. A result without a
  // block gives the base itself, as -401 and -1 do here.
  const struct {
    int result, offset;  // expected = base + offset, or 0 for success
  } rows[] = {{-101, -1}, {-102, -2}, {-103, -3}, {-201, -4}, {-250, -4}, {-300, -4}, {-301, -5},
              {-400, -5}, {-401, 0},  {-409, 0},  {-104, 0},  {-1, 0}};
  // The later tests meet these bases again: -2900 in split, -3000 in divide, -3100 in ZRPolyEData
  // and -3400 in reversal.
  for (const int base : {-2900, -3000, -3100, -3400}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::Message() << base << " " << row.result);
      EXPECT_EQ(map_one_input_result(base, row.result), base + row.offset);
    }
    // Success is checked apart from the table because it does not depend on the base: 0 and
    // positive results must both give 0.
    EXPECT_EQ(map_one_input_result(base, 0), 0);
    EXPECT_EQ(map_one_input_result(base, 5), 0);
  }
}

TEST(JobToolCodes, ThumbnailFitsTheBoxWithTheAspectRatio) {
  // The smaller of the two scale factors decides. For 1000 x 400 in a 200 x 200 box they are 0.2
  // and 0.5, so the result is 200 x 80. The last row shows that small images are enlarged as well:
  // 100 x 100 grows to 200 x 200 in a 300 x 200 box.
  const struct {
    int w0, h0, boxW, boxH, w, h;
  } rows[] = {{1000, 400, 200, 200, 200, 80}, {400, 1000, 200, 200, 80, 200}, {500, 400, 500, 400, 500, 400},
              {500, 400, 1000, 400, 500, 400}, {100, 100, 300, 200, 200, 200}};
  for (const auto& row : rows) {
    const auto fitted = pym::api::fit_thumbnail(row.w0, row.h0, {row.boxW, row.boxH});
    EXPECT_EQ(fitted.width, row.w);
    EXPECT_EQ(fitted.height, row.h);
  }
}

// Builds the smallest useful job: one graphic with a single line that holds one raster record of
// one byte. Its title is read back by the extract tests, and no time stamp is set, which is why
// jobTime is expected to be empty.
pymtest::JobSpec colour_job() {
  pymtest::JobSpec s;
  s.mode = 0x10;
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  s.title = "wrapper job";
  pymtest::GraphicSpec g;
  g.lines.push_back({0, {{0x0057, {0xFF}}}});
  s.graphics.push_back(g);
  return s;
}

// Each test gets its own temporary folder, so the fixed file names cannot collide between tests.
// The helpers return strings by value; calling c_str() on such a temporary inside a call is fine
// because it lives until the full expression ends.
class WrapperFiles : public ::testing::Test {
 protected:
  std::string job() { return dir.write("job.ovk6", pymtest::build_job(colour_job())).string(); }
  // The file exists and can be read but holds no job, so a tool gets past the missing-input check
  // and fails on the content.
  std::string garbage() { return dir.write("bad.ovk6", std::string(4096, 'x')).string(); }
  // Only names a file in the folder. The tests rely on this both for outputs and for inputs that
  // must not exist.
  std::string path(const char* name) { return (dir / name).string(); }
  pymtest::TempDir dir;
};

// The code tells which input was missing: -2801 for the first and -2802 for the second. The valid
// job is therefore passed first to the stack tools and second to the merge.
TEST_F(WrapperFiles, StackWithoutSecondInputLeavesNoOutput) {
  const std::string output = path("out.ovk6");
  EXPECT_EQ(ZRStackData(job().c_str(), path("missing.ovk6").c_str(), 0, output.c_str()), -2802);
  EXPECT_FALSE(fs::exists(output));
  EXPECT_EQ(ZRStackData_MMB(job().c_str(), path("missing.ovk6").c_str(), 0, 0, output.c_str()), -2802);
  EXPECT_EQ(ZRMergeData(path("missing.ovk6").c_str(), job().c_str(), output.c_str()), -2801);
  EXPECT_FALSE(fs::exists(output));
}

TEST_F(WrapperFiles, FailedEditingToolsRemoveTheirOutputs) {
  const std::string bad = garbage();
  const std::string first = path("first.ovk6");
  const std::string second = path("second.ovk6");
  // Which code of the block garbage produces is left open. The accepted range -2900 to -2905 is
  // the whole set that the one-input mapping can give for this base, so a raw unmapped result
  // would still fail.
  const int split = ZRSplitData(bad.c_str(), first.c_str(), second.c_str());
  EXPECT_LE(split, -2900);
  EXPECT_GE(split, -2905);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));

  const std::string output = path("out.ovk6");
  // The tools from here on share one output path. Its absence is checked after each call, so a
  // leftover is blamed on the tool that made it.
  const int poly = ZRPolyEData(bad.c_str(), output.c_str(), 0);
  EXPECT_LE(poly, -3100);
  EXPECT_GE(poly, -3105);
  EXPECT_FALSE(fs::exists(output));
  const int reversal = ZRReversalData(bad.c_str(), output.c_str(), 0);
  EXPECT_LE(reversal, -3400);
  EXPECT_GE(reversal, -3405);
  EXPECT_FALSE(fs::exists(output));
  // The second input is a valid job, so the failure has to come from the first one. The range
  // covers the full two-input block.
  const int stack = ZRStackData(bad.c_str(), job().c_str(), 0, output.c_str());
  EXPECT_LE(stack, -2800);
  EXPECT_GE(stack, -2810);
  EXPECT_FALSE(fs::exists(output));
}

// Like the other tools, a failed divide leaves no half-written job behind.
TEST_F(WrapperFiles, FailedDivideLeavesNoOutput) {
  const std::string output = path("out.ovk6");
  // The input is readable garbage, so the failure comes from the content and not from a missing
  // file.
  const int result = ZRModifyDivide2(garbage().c_str(), output.c_str(), 1, 1);
  EXPECT_LE(result, -3000);
  EXPECT_GE(result, -3005);
  EXPECT_FALSE(fs::exists(output));
}

// A raw -101 maps to the base minus one, so a missing input gives -2901, -3001, -3101 or -3401
// depending on the tool.
TEST_F(WrapperFiles, MissingInputsGiveTheFirstCodeOfEachBlock) {
  const std::string missing = path("missing.ovk6");
  const std::string output = path("out.ovk6");
  EXPECT_EQ(ZRSplitData(missing.c_str(), output.c_str(), path("b").c_str()), -2901);
  EXPECT_EQ(ZRModifyDivide2(missing.c_str(), output.c_str(), 0, 0), -3001);
  EXPECT_EQ(ZRPolyEData(missing.c_str(), output.c_str(), 0), -3101);
  EXPECT_EQ(ZRReversalData(missing.c_str(), output.c_str(), 0), -3401);
}

TEST_F(WrapperFiles, PrintTimeIsWrittenAsDecimalText) {
  const std::string text = path("time.txt");
  ASSERT_EQ(ZRPrintTime(job().c_str(), text.c_str()), 0);
  const std::string written = pymtest::read_file(text);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.find('\n'), std::string::npos);
  // The round trip through a number rejects anything but plain decimal digits with an optional
  // minus sign. A text such as "007" or "12 " would come back as "7" or "12" and differ.
  EXPECT_EQ(std::to_string(std::stoll(written)), written);
  // Unlike the job tools above, ZRPrintTime returns its codes without moving them into a block:
  // -101 for a missing job, and -1 when the text file cannot be created.
  EXPECT_EQ(ZRPrintTime(path("missing.ovk6").c_str(), text.c_str()), -101);
  EXPECT_EQ(ZRPrintTime(job().c_str(), path("no/such/folder.txt").c_str()), -1);
}

TEST_F(WrapperFiles, PrintTimeToStandardOutputLeavesItOpen) {
  testing::internal::CaptureStdout();
  // An empty path selects standard output in place of a file.
  ASSERT_EQ(ZRPrintTime(job().c_str(), ""), 0);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(printed.empty());
  EXPECT_EQ(printed.find('\n'), std::string::npos);
  EXPECT_GE(std::fputs("", stdout), 0);  // still open
}

TEST_F(WrapperFiles, ExtractDataFillsTheRecordWithoutThumbnail) {
  EXTRACT_INFO info;
  // The record is filled with a pattern first, so the zero and empty values expected below prove
  // that the call wrote them. An untouched one-byte field would read 0x5A, which is 90.
  std::memset(&info, 0x5A, sizeof info);
  ASSERT_EQ(ZRExtractData(job().c_str(), &info, nullptr, 0), 0);
  EXPECT_STREQ(info.jobName, "wrapper job");
  EXPECT_STREQ(info.jobTime, "");  // no time stamp
  EXPECT_EQ(info.inkSet, 0);
  EXPECT_EQ(info.specialInk, 0);
  const int printCount = info.printCount;  // packed: no reference to the field
  EXPECT_EQ(printCount, 0);
  EXPECT_EQ(ZRExtractData(path("missing.ovk6").c_str(), &info, nullptr, 0), EXTRACT_LOAD_FAILED);
}

TEST_F(WrapperFiles, ExtractDataTakesTheDriverSettings) {
  // In POSIX notation JST-9 means nine hours ahead of UTC, so 01:00 UTC is shown as 10:00 on the
  // same day. Fixing the zone keeps the expected text independent of the machine.
  pymtest::ScopedTimeZone zone("JST-9");
  pymtest::JobSpec wanted = colour_job();
  wanted.mode = 0x14;  // colour and white
  auto& ds = wanted.ds;
  const std::uint32_t time = 86400 + 3600;  // 1970-01-02 01:00 UTC
  // The time is stored low byte first in bytes 2 to 5. The value 90000 is 0x00015F90, so the bytes
  // are 0x90, 0x5F, 0x01 and 0x00.
  for (int i = 0; i < 4; ++i) ds[2 + i] = static_cast<std::uint8_t>(time >> (8 * i));
  // Neighbouring settings mostly get different values, so a field read from the byte next to its
  // own shows up as a wrong number.
  ds[6] = 11, ds[7] = 12, ds[8] = 13, ds[10] = 1, ds[11] = 0, ds[13] = 3, ds[15] = 4, ds[16] = 1;
  ds[17] = 0x12, ds[18] = 0x34, ds[19] = 0x56, ds[20] = 5, ds[21] = 6, ds[23] = 0x01, ds[24] = 0x02;
  ds[25] = 0xFF, ds[28] = 7, ds[29] = 8, ds[30] = 6, ds[31] = 2;
  const std::string source = dir.write("settings.ovk6", pymtest::build_job(wanted)).string();
  EXTRACT_INFO info;
  ASSERT_EQ(ZRExtractData(source.c_str(), &info, nullptr, 0), 0);
  EXPECT_STREQ(info.jobTime, "02/01/1970 10:00");
  EXPECT_EQ(info.inkSet, 2);
  EXPECT_EQ(info.saturation, 11);
  EXPECT_EQ(info.contrast, 12);
  EXPECT_EQ(info.colorVolume, 13);
  EXPECT_EQ(info.uniDirection, 1);
  EXPECT_EQ(info.blackInk, 1);
  EXPECT_EQ(info.mask, 3);
  EXPECT_EQ(info.highlight, 4);
  EXPECT_EQ(info.transparent, 1);
  const std::uint32_t colour = info.transparentColor;
  // The three colour bytes 0x12, 0x34 and 0x56 are combined with the first as the lowest.
  EXPECT_EQ(colour, 0x563412u);
  EXPECT_EQ(info.tolerance, 5);
  EXPECT_EQ(info.choke, 6);
  const int whiteMax = info.whiteMax;
  // Here the high byte comes first, the opposite of the time stamp and the colour: bytes 0x01 and
  // 0x02 make 258.
  EXPECT_EQ(whiteMax, 0x0102);
  const int cyan = info.balance[0];
  const int black = info.balance[3];
  // Balance values are signed, so the stored byte 0xFF must arrive as -1 and not as 255.
  EXPECT_EQ(cyan, -1);
  EXPECT_EQ(black, 2);
  EXPECT_EQ(info.brightness, 7);
  EXPECT_EQ(info.whiteMin, 8);
  EXPECT_EQ(info.ecoMode, 1);
  EXPECT_EQ(info.nonBleed, 1);
}

TEST_F(WrapperFiles, ThumbnailNeedsAPngExtension) {
  EXTRACT_INFO info;
  const std::string source = job();
  for (const char* name : {"thumb.jpg", "thumb"}) {
    EXPECT_EQ(ZRExtractData(source.c_str(), &info, path(name).c_str(), 0), EXTRACT_NOT_PNG) << name;
    EXPECT_STREQ(info.jobName, "wrapper job");  // complete before the thumbnail fails
  }
  // The extension is accepted this time, but the folder does not exist, so the failure moves from
  // the name check to the writing of the image.
  EXPECT_EQ(ZRExtractData(source.c_str(), &info, path("no/such/thumb.png").c_str(), 0), EXTRACT_PNG_FAILED);
}

TEST_F(WrapperFiles, ThumbnailOfTheNaturalSizeOrFittedToTheBox) {
  EXTRACT_INFO info;
  const std::string source = job();
  // The upper-case extension is deliberate: the check for a PNG name must ignore case.
  const std::string full = path("full.PNG");
  // A box of 0 asks for the natural size.
  ASSERT_EQ(ZRExtractData(source.c_str(), &info, full.c_str(), 0), 0);
  IMAGE_DATA natural{};
  ASSERT_TRUE(LoadPNG(full.c_str(), &natural));
  // LoadPNG hands over a malloc'ed pixel buffer that the caller has to free. The size fields stay
  // usable afterwards.
  std::free(natural.pixels);
  // With a natural width of 1 the box below would not shrink anything and the test would prove
  // nothing.
  ASSERT_GT(natural.width, 1);

  const std::string boxed = path("boxed.png");
  // The box packs the height into the upper 32 bits and the width into the lower ones. The cast
  // must come before the shift, because a plain int cannot be shifted by 32.
  const THUMBNAIL_SIZE box = (static_cast<THUMBNAIL_SIZE>(1000) << 32) | 1;  // width 1, height 1000
  ASSERT_EQ(ZRExtractData(source.c_str(), &info, boxed.c_str(), box), 0);
  IMAGE_DATA small{};
  ASSERT_TRUE(LoadPNG(boxed.c_str(), &small));
  std::free(small.pixels);
  EXPECT_EQ(small.width, 1);
  // The width limits the scale, so the height is the natural height divided by the natural width,
  // rounded down. The product is formed in long long to rule out overflow.
  EXPECT_EQ(small.height, static_cast<int>(static_cast<long long>(natural.height) * 1 / natural.width));
}

TEST_F(WrapperFiles, ThumbnailOnAFullDiskLeavesTheOldOne) {
  EXTRACT_INFO info;
  const std::string source = job();
  const std::string thumb = path("thumb.png");
  ASSERT_EQ(ZRExtractData(source.c_str(), &info, thumb.c_str(), 0), 0);
  const std::string before = pymtest::read_file(thumb);
  ASSERT_GT(before.size(), 2u);
  // Half the size of a finished thumbnail is certain to be too small, so the second write breaks
  // off partway. The limit plays the part of the full disk.
  EXPECT_TRUE(pymtest::passes_with_file_size_limit(before.size() / 2, [&] {
    return ZRExtractData(source.c_str(), &info, thumb.c_str(), 0) == EXTRACT_PNG_FAILED;
  }));
  // Identical bytes show that the old thumbnail is not touched until a new one has been written
  // completely.
  EXPECT_EQ(pymtest::read_file(thumb), before);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);  // the job and its thumbnail: nothing half written beside them
}

TEST(ExtractInfoLayout, FieldsLieAtTheirOffsets) {
  // The record is packed: printCount starts at 230 and its four bytes end the record at 234, with
  // no padding behind it. Adding or resizing a field in the middle moves all later offsets, which
  // these checks are meant to catch.
  EXPECT_EQ(sizeof(EXTRACT_INFO), 234u);
  EXPECT_EQ(offsetof(EXTRACT_INFO, inkSet), 158u);
  EXPECT_EQ(offsetof(EXTRACT_INFO, resolution), 162u);
  EXPECT_EQ(offsetof(EXTRACT_INFO, printTime), 167u);
  EXPECT_EQ(offsetof(EXTRACT_INFO, transparentColor), 182u);
  EXPECT_EQ(offsetof(EXTRACT_INFO, printCount), 230u);
}

}  // namespace
