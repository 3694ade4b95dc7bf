/*
 * Checks loading, saving and recognising PNG files, resizing pixel records, and the first output
 * of a random generator. Input files are built with libpng directly, so the loader is compared
 * with known samples and not with the saver's own output. A PngSpec goes through write_png into a
 * temporary folder, and Loaded reads the result back and owns the pixels until its scope ends.
 * Records hold rows bottom first with blue before red, the reverse of the file on both counts, and
 * the expected values depend on that.
 */
#include "imaging/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <memory>
#include <bit>

#include "imaging/xoshiro128.h"
#include "support/temp_dir.h"

namespace {

using pymtest::TempDir;

// A PNG written straight with libpng, rows given top row first as the file holds them.
struct PngSpec {
  // Each row holds the bytes as they go into the file: samples in red, green, blue order, palette
  // indices, or 16-bit samples with the high byte first.
  int width = 0, height = 0, colourType = PNG_COLOR_TYPE_RGB, bitDepth = 8;
  std::vector<std::vector<png_byte>> rows;
  std::vector<png_color> palette;
  bool phys = false;
  png_uint_32 xPpm = 0, yPpm = 0;
};

// Libpng reports errors with longjmp, which runs no destructors on the way. The vectors therefore
// belong to the caller, and this function keeps nothing but plain pointers and a flag.
bool write_raw(const std::string& path, PngSpec& wanted, std::vector<png_bytep>& rows) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // With null error handlers libpng uses its default one, which prints a message and jumps back to
  // the setjmp below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  bool ok = false;
  // The first pass returns 0 and writes the file. A libpng error comes back here with a non-zero
  // value, skips the block and goes on to the shared clean-up with ok still false.
  if (!setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_set_IHDR(png, info, wanted.width, wanted.height, wanted.bitDepth, wanted.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!wanted.palette.empty())
      png_set_PLTE(png, info, wanted.palette.data(), static_cast<int>(wanted.palette.size()));
    if (wanted.phys) png_set_pHYs(png, info, wanted.xPpm, wanted.yPpm, PNG_RESOLUTION_METER);
    // Libpng keeps these row pointers and reads the samples during png_write_png, so the rows must
    // stay alive and unmoved until then.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return ok;
}

// The picture is taken by value because libpng wants writable row pointers. They point into this
// copy, which lives until write_raw has returned.
std::string write_png(const TempDir& dir, const std::string& name, PngSpec wanted) {
  std::vector<png_bytep> rows;
  for (auto& row : wanted.rows) rows.push_back(row.data());
  const std::string path = (dir / name).string();
  EXPECT_TRUE(write_raw(path, wanted, rows));
  return path;
}

// Owns image.pixels and releases it with std::free, so the loader has to allocate with malloc. The
// record starts zeroed, which makes the destructor harmless after a refused load that left the
// pointer null.
struct Loaded {
  IMAGE_DATA image{};
  int result = 0;
  Loaded(const std::string& path) { result = LoadPNG(path.c_str(), &image); }
  ~Loaded() { std::free(image.pixels); }
  // Rows are packed without padding. In a picture two pixels wide with three channels, at(1, 0, 2)
  // reads byte (1 * 2 + 0) * 3 + 2 = 8.
  int at(int row, int column, int channel) const {
    return image.pixels[(row * image.width + column) * image.channels + channel];
  }
};

// Two rows of two RGB pixels; the top row red, green; the bottom row blue, white.
PngSpec two_by_two_rgb() {
  PngSpec wanted;
  wanted.width = wanted.height = 2;
  wanted.rows = {{255, 0, 0, 0, 255, 0}, {0, 0, 255, 255, 255, 255}};
  return wanted;
}

TEST(LoadPNG, StoresTheFilesBottomRowFirstInBlueGreenRedOrder) {
  TempDir dir;
  Loaded loaded(write_png(dir, "rgb.png", two_by_two_rgb()));
  ASSERT_EQ(loaded.result, 1);
  EXPECT_EQ(loaded.image.width, 2);
  EXPECT_EQ(loaded.image.height, 2);
  EXPECT_EQ(loaded.image.channels, 3);
  EXPECT_EQ(loaded.image.bitDepth, 8);
  EXPECT_EQ(loaded.image.hasDpi, 0);
  // Record row 0 is the file's bottom row: blue, white.
  EXPECT_EQ(loaded.at(0, 0, 0), 255);  // blue first
  EXPECT_EQ(loaded.at(0, 0, 2), 0);
  EXPECT_EQ(loaded.at(0, 1, 1), 255);
  // Record row 1 is the file's top row: red then green.
  EXPECT_EQ(loaded.at(1, 0, 0), 0);
  EXPECT_EQ(loaded.at(1, 0, 2), 255);  // red last
  EXPECT_EQ(loaded.at(1, 1, 1), 255);
}

TEST(LoadPNG, ReadsThePhysicalResolutionInDotsPerInch) {
  TempDir dir;
  PngSpec wanted = two_by_two_rgb();
  wanted.phys = true;
  wanted.xPpm = 11811;  // 300 dpi
  wanted.yPpm = 23622;  // 600 dpi
  Loaded loaded(write_png(dir, "dpi.png", wanted));
  ASSERT_EQ(loaded.result, 1);
  EXPECT_EQ(loaded.image.hasDpi, 1);
  // 11811 pixels per metre times 0.0254 is 299.9994, and 23622 gives 599.9988, so the loader must
  // round; cutting off the fraction would give 299 and 599.
  EXPECT_EQ(loaded.image.xDpi, 300);
  EXPECT_EQ(loaded.image.yDpi, 600);
}

TEST(LoadPNG, PaletteAndSixteenBitImagesBecomeEightBitSamples) {
  TempDir dir;
  PngSpec palette;
  palette.width = 2;
  palette.height = 1;
  palette.colourType = PNG_COLOR_TYPE_PALETTE;
  palette.palette = {{10, 20, 30}, {40, 50, 60}};
  // The first pixel uses entry 1, (40, 50, 60), so its blue 60 comes first and its red 40 last.
  // The second uses entry 0, whose green is 20.
  palette.rows = {{1, 0}};
  Loaded fromPalette(write_png(dir, "palette.png", palette));
  ASSERT_EQ(fromPalette.result, 1);
  EXPECT_EQ(fromPalette.image.channels, 3);
  EXPECT_EQ(fromPalette.at(0, 0, 0), 60);
  EXPECT_EQ(fromPalette.at(0, 0, 2), 40);
  EXPECT_EQ(fromPalette.at(0, 1, 1), 20);

  PngSpec deep;
  deep.width = 1;
  deep.height = 1;
  deep.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
  deep.bitDepth = 16;
  // Grey 0x1234 and alpha 0xABCD, high byte first. Dropping the low byte and scaling by 1/257
  // agree here: 4660 / 257 is about 18.1, which is 0x12.
  deep.rows = {{0x12, 0x34, 0xAB, 0xCD}};
  Loaded fromDeep(write_png(dir, "deep.png", deep));
  ASSERT_EQ(fromDeep.result, 1);
  EXPECT_EQ(fromDeep.image.channels, 2);
  EXPECT_EQ(fromDeep.image.bitDepth, 8);
  EXPECT_EQ(fromDeep.at(0, 0, 0), 0x12);
  EXPECT_EQ(fromDeep.at(0, 0, 1), 0xAB);
}

TEST(LoadPNG, RefusesMissingTruncatedAndForeignFiles) {
  TempDir dir;
  const std::string good = pymtest::read_file(write_png(dir, "good.png", two_by_two_rgb()));
  // Each file breaks at a different stage: opening, reading half a file, reading past a bare
  // eight-byte signature, and the signature itself.
  const std::string paths[] = {
      (dir / "missing.png").string(),
      dir.write("truncated.png", good.substr(0, good.size() / 2)).string(),
      dir.write("header-only.png", good.substr(0, 8)).string(),
      dir.write("text.png", "this is not a picture at all").string(),
  };
  for (const std::string& path : paths) {
    IMAGE_DATA image{};
    image.pixels = nullptr;
    EXPECT_EQ(LoadPNG(path.c_str(), &image), 0) << path;
    // A refused load must leave the pointer null, so that a caller can free it without asking how
    // far the load got.
    EXPECT_EQ(image.pixels, nullptr) << path;
  }
  EXPECT_EQ(LoadPNG(nullptr, nullptr), 0);
}

TEST(SavePNG, KeepsRowOrderAndResolutionThroughALoad) {
  TempDir dir;
  Loaded original(write_png(dir, "in.png", two_by_two_rgb()));
  ASSERT_EQ(original.result, 1);
  // The input has no pHYs chunk, so the resolution is set by hand. Two different values show
  // whether x and y get swapped on the way.
  original.image.xDpi = 300;
  original.image.yDpi = 150;
  original.image.hasDpi = 1;
  const std::string out = (dir / "out.png").string();
  ASSERT_EQ(SavePNG(out.c_str(), &original.image), 1);
  // The file written matches the file read, row for row.
  Loaded again(out);
  ASSERT_EQ(again.result, 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(again.image.pixels[i], original.image.pixels[i]) << i;
  EXPECT_EQ(again.image.xDpi, 300);
  // 150 dpi is 5905.5 pixels per metre. Stored as 5905 or 5906 it comes back as 149.99 or 150.01,
  // so rounding on load restores 150.
  EXPECT_EQ(again.image.yDpi, 150);
}

TEST(SavePNG, WritesAnUnknownUnitPhysicalChunkWithoutResolution) {
  TempDir dir;
  Loaded original(write_png(dir, "in.png", two_by_two_rgb()));
  const std::string out = (dir / "out.png").string();
  ASSERT_EQ(SavePNG(out.c_str(), &original.image), 1);
  const std::string bytes = pymtest::read_file(out);
  const auto at = bytes.find("pHYs");
  ASSERT_NE(at, std::string::npos);
  // The chunk data follows the four-letter type: four bytes for x, four for y and one for the
  // unit, nine in all. A unit byte of zero means unknown, and so the reload reports no resolution.
  EXPECT_EQ(bytes.substr(at + 4, 9), std::string(9, '\0'));
  Loaded again(out);
  EXPECT_EQ(again.image.hasDpi, 0);
}

TEST(SavePNG, RefusesRecordsItCannotWriteAndUncreatableFiles) {
  TempDir dir;
  unsigned char pixels[16] = {};
  // After three zero resolution fields come width 2, height 2, four channels, 8 bits and the
  // pixels: 2 * 2 * 4 = 16 bytes.
  const IMAGE_DATA good{0, 0, 0, 2, 2, 4, 8, pixels};
  const std::string path = (dir / "x.png").string();
  struct Case {
    const char* what;
    IMAGE_DATA image;
  };
  // Each copy differs from the good record in one field, so a refusal can be traced to that field.
  IMAGE_DATA noPixels = good, fiveChannels = good, sixteenBit = good, empty = good;
  noPixels.pixels = nullptr;
  fiveChannels.channels = 5;
  sixteenBit.bitDepth = 16;
  empty.width = 0;
  for (const Case& c : {Case{"no pixels", noPixels}, Case{"five channels", fiveChannels},
                        Case{"16-bit", sixteenBit}, Case{"no width", empty}})
    EXPECT_EQ(SavePNG(path.c_str(), &c.image), 0) << c.what;
  EXPECT_EQ(SavePNG((dir / "no-such-folder" / "x.png").c_str(), &good), 0);
  // Saving the unchanged record to the same path succeeds, which shows that the path was not the
  // cause of the refusals above.
  EXPECT_EQ(SavePNG(path.c_str(), &good), 1);
}

TEST(CheckPNG, NeedsTheExtensionAndTheSignature) {
  TempDir dir;
  const std::string png = pymtest::read_file(write_png(dir, "a.png", two_by_two_rgb()));
  struct Case {
    const char* name;
    std::string bytes;
    int expected;
  };
  const Case cases[] = {
      {"upper.PNG", png, 1},
      {"mixed.pNg", png, 1},
      {"wrong.jpg", png, 0},
      {"noextension", png, 0},
      {"dotted.png.bak", png, 0},
      {"fake.png", "GIF89a", 0},
      {"short.png", "\x89P", 0},
      {"start.png", "\x89PNG", 1},
  };
  // The extension is compared without regard to case and must be the last one in the name. Two
  // signature bytes are too few and four are enough, so a result of 1 does not promise that
  // LoadPNG can read the file.
  for (const Case& c : cases)
    EXPECT_EQ(CheckPNG(dir.write(c.name, c.bytes).c_str()), c.expected) << c.name;
  EXPECT_EQ(CheckPNG((dir / "missing.png").c_str()), 0);
}

TEST(ResizeImage, TwoByTwoToThreeByThreeKeepsCornersAndAveragesBetween) {
  unsigned char source[] = {0, 100, 200, 40};  // rows bottom first: (0, 100), (200, 40)
  unsigned char target[9] = {};
  IMAGE_DATA src{0, 0, 0, 2, 2, 1, 8, source};
  IMAGE_DATA dst{0, 0, 0, 3, 3, 1, 8, target};
  ASSERT_EQ(ResizeImage(&src, &dst), 1);
  // Corners are copied, edges are the mean of two corners such as (0 + 100) / 2 = 50, and the
  // centre is the mean of all four: (0 + 100 + 200 + 40) / 4 = 85.
  const unsigned char expected[9] = {0, 50, 100, 100, 85, 70, 200, 120, 40};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(target[i], expected[i]) << i;
}

TEST(ResizeImage, OneWideOrTallSourcesStayInside) {
  // Sources sized exactly, so a read past them is caught by the sanitizers.
  auto column = std::make_unique<unsigned char[]>(3);
  column[0] = 0, column[1] = 100, column[2] = 200;
  unsigned char out[10];
  IMAGE_DATA tall{0, 0, 0, 1, 3, 1, 8, column.get()};
  IMAGE_DATA wide{0, 0, 0, 3, 1, 1, 8, column.get()};
  IMAGE_DATA twoByFive{0, 0, 0, 2, 5, 1, 8, out};
  ASSERT_EQ(ResizeImage(&tall, &twoByFive), 1);
  // Five target rows cover three source rows in steps of (3 - 1) / (5 - 1) = 0.5, which gives 0,
  // 50, 100, 150, 200. The single source column has no right-hand neighbour and is repeated.
  const unsigned char tallExpected[10] = {0, 0, 50, 50, 100, 100, 150, 150, 200, 200};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], tallExpected[i]) << i;
  IMAGE_DATA fiveByTwo{0, 0, 0, 5, 2, 1, 8, out};
  ASSERT_EQ(ResizeImage(&wide, &fiveByTwo), 1);
  const unsigned char wideExpected[10] = {0, 50, 100, 150, 200, 0, 50, 100, 150, 200};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], wideExpected[i]) << i;
}

TEST(ResizeImage, ExtraTargetChannelsAreFullAndNothingIsReadPastTheSource) {
  auto pixel = std::make_unique<unsigned char[]>(3);
  pixel[0] = 1, pixel[1] = 2, pixel[2] = 3;
  unsigned char out[8];
  IMAGE_DATA src{0, 0, 0, 1, 1, 3, 8, pixel.get()};
  IMAGE_DATA dst{0, 0, 0, 2, 1, 4, 8, out};
  ASSERT_EQ(ResizeImage(&src, &dst), 1);
  // The single source pixel is repeated across the target, and the fourth channel, which the
  // source lacks, becomes 255.
  const unsigned char expected[8] = {1, 2, 3, 255, 1, 2, 3, 255};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

TEST(ResizeImage, RefusesEmptyRecords) {
  unsigned char pixels[4] = {};
  IMAGE_DATA good{0, 0, 0, 2, 2, 1, 8, pixels};
  // A width of zero is tried both as target and as source, since either one leaves nothing to map.
  IMAGE_DATA none{0, 0, 0, 0, 2, 1, 8, pixels};
  EXPECT_EQ(ResizeImage(&good, &none), 0);
  EXPECT_EQ(ResizeImage(&none, &good), 0);
  EXPECT_EQ(ResizeImage(nullptr, &good), 0);
}

TEST(Xoshiro128, FirstValueFromTheInitialState) {
  const std::uint32_t expected = std::rotl(0x8764000Bu + 0x77F2DB5Bu, 7) + 0x8764000Bu;
  // Takes no argument, so it draws on state of its own; the comparison holds as long as nothing in
  // the process has drawn from it before.
  EXPECT_EQ(next(), expected);
  // A new generator begins at the same initial state, unaffected by the draw above. Its second
  // value has to differ, which shows that the state moves on.
  pym::Xoshiro128pp generator;
  EXPECT_EQ(generator(), expected);
  EXPECT_NE(generator(), expected);
}

}  // namespace
