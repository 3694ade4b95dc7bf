#include "jobfile/writer/preview.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <cstring>
#include <memory>
#include <vector>

#include "jobfile/writer/preview_param.h"
#include "jobfile/writer/send_cmd.h"
#include "send_recorder.h"
#include "support/job_info.h"
#include "support/job_records.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Platen {
  int width, height;
};

PRINT_INFO print_info(Platen platen, int ink, int submode = 0) {
  PRINT_INFO p = pymtest::print_info(ink);
  p.submode = submode;
  p.platen.width = platen.width;
  p.platen.height = platen.height;
  return p;
}

OUTPUT_INFO output_info(bool transparent = false, int colour = 0, int tolerance = 1) {
  OUTPUT_INFO o;
  std::memset(&o, 0, sizeof o);
  o.transparent = transparent;
  o.transparentColor = colour;
  o.tolerance = tolerance;
  return o;
}

struct FreeDeleter {
  void operator()(std::uint8_t* p) const { std::free(p); }
};

// An open preview, closed at the end.
class Preview {
 public:
  Preview(Platen platen, int ink, int submode = 0, OUTPUT_INFO output = output_info())
      : width_(platen.width),
        handle_(OpenVQMakePreViewParam(print_info(platen, ink, submode), output, platen.width)) {}
  ~Preview() { EXPECT_EQ(CloseVQMakePreViewParam(handle_), 0); }
  const _PREVIEW_PARAM& state() const { return *static_cast<_PREVIEW_PARAM*>(handle_); }
  void* handle() const { return handle_; }

  // Feeds `lines` lines of one colour (and alpha, special values) from line `first`.
  void fill(int first, int lines, std::array<std::uint8_t, 3> rgb, int alpha = -1,
            std::array<std::uint8_t, 2> special = {0, 0}, bool withSpecial = false) {
    Bytes line(static_cast<std::size_t>(width_) * 3), a(static_cast<std::size_t>(width_)),
        s(static_cast<std::size_t>(width_) * 2);
    for (int x = 0; x < width_; ++x) {
      std::copy(rgb.begin(), rgb.end(), line.begin() + 3 * x);
      a[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(alpha);
      s[2 * static_cast<std::size_t>(x)] = special[0];
      s[2 * static_cast<std::size_t>(x) + 1] = special[1];
    }
    for (int y = first; y < first + lines; ++y)
      VQMakePreviewX(handle_, line.data(), alpha < 0 ? nullptr : a.data(),
                     withSpecial ? s.data() : nullptr, nullptr, y);
  }
  Bytes raw() const {
    int size = 0;
    std::uint8_t* rgb = nullptr;
    EXPECT_EQ(VQGetPreviewRAW(handle_, &size, &rgb), 0);
    std::unique_ptr<std::uint8_t, FreeDeleter> owned(rgb);
    return Bytes(rgb, rgb + size);
  }

 private:
  int width_;
  void* handle_;
};

std::array<int, 3> pixel(const Bytes& raw, const _PREVIEW_PARAM& p, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * p.previewWidth + x) * 3;
  return {raw[i], raw[i + 1], raw[i + 2]};
}

TEST(Preview, GridAndPreviewSizeByPlaten) {
  struct Case {
    Platen platen;
    int gridW, gridH, previewW, previewH, step;
  };
  const Case cases[] = {
      {{8400, 9600}, 280, 320, 138, 159, 3},   // a = 900: a multiple of 9, not of 16
      {{9600, 10800}, 240, 270, 138, 155, 4},  // a = 1600
      {{4200, 4800}, 280, 320, 138, 157, 3},   // 40 %
      {{6000, 6000}, 80, 80, 138, 163, 3},     // not in the table: cells of 75, a = 5625
      {{7601, 1500}, 101, 20, 138, 163, 2},    // a = 5644
      {{7603, 1500}, 101, 20, 138, 163, 1},    // a = 5645
  };
  for (const auto& c : cases) {
    Preview p(c.platen, 0);
    EXPECT_EQ(p.state().gridWidth, c.gridW) << c.platen.width;
    EXPECT_EQ(p.state().gridHeight, c.gridH);
    EXPECT_EQ(p.state().previewWidth, c.previewW);
    EXPECT_EQ(p.state().previewHeight, c.previewH);
    EXPECT_EQ(p.state().step(), c.step);
  }
}

TEST(Preview, AllWhitePageShowsOnlyTheBackground) {
  const Platen platen{4200, 4800};
  struct Case {
    int ink;
    bool checker;
  };
  for (const Case c : {Case{3, false}, Case{0, false}, Case{1, true}, Case{2, true}}) {
    Preview p(platen, c.ink);
    p.fill(0, platen.height, {255, 255, 255});
    const Bytes raw = p.raw();
    ASSERT_EQ(raw.size(), 138u * 157 * 3);
    for (int y = 0; y < 157; y += 7) {
      for (int x = 0; x < 138; x += 5) {
        const int v = !c.checker ? 255 : ((y / 3 + x / 3) % 2 ? 190 : 240);
        EXPECT_EQ(pixel(raw, p.state(), x, y), (std::array<int, 3>{v, v, v})) << c.ink << " " << x << "," << y;
      }
    }
  }
}

TEST(Preview, SpecialInksColourTheirPixelsEvenOnWhite) {
  const Platen platen{4200, 4800};
  struct Case {
    int submode;
    std::array<std::uint8_t, 2> special;
    std::array<int, 3> colour;
  };
  const Case cases[] = {{1, {255, 0}, {233, 163, 38}}, {1, {0, 255}, {71, 126, 29}},
                        {2, {255, 9}, {255, 20, 147}}, {2, {0, 255}, {204, 255, 0}},
                        {1, {0, 0}, {255, 255, 255}}};
  for (const auto& c : cases) {
    Preview p(platen, 0, c.submode);
    p.fill(0, platen.height, {255, 255, 255}, -1, c.special, true);
    EXPECT_EQ(pixel(p.raw(), p.state(), 60, 60), c.colour) << c.submode;
  }
  Preview normal(platen, 0, 0);  // special values count only with special inks
  normal.fill(0, platen.height, {255, 255, 255}, -1, {255, 0}, true);
  EXPECT_EQ(pixel(normal.raw(), normal.state(), 60, 60), (std::array<int, 3>{255, 255, 255}));
}

TEST(Preview, BackgroundsBlendTheColourByItsAlpha) {
  const Platen platen{4200, 4800};
  struct Case {
    int ink;
    std::array<std::uint8_t, 3> rgb;
    int alpha;
    std::array<int, 3> expected;
  };
  // Grey of (200, 100, 50): (77*200 + 150*100 + 29*50) >> 8 = 124.
  const Case cases[] = {
      {0, {200, 100, 50}, 255, {200, 100, 50}},
      {0, {200, 100, 50}, 60, {255, 255, 245}},  // above the alpha: clamped, not wrapped
      {3, {200, 100, 50}, 255, {124, 124, 124}},
      {3, {200, 100, 50}, 51, {228, 228, 228}},  // (124*51 + 204*255) / 255
      {2, {200, 100, 50}, 255, {200, 100, 50}},
      {1, {200, 100, 50}, 255, {247, 247, 247}},  // (124*255 + 131*240) / 255 at checker 240
  };
  for (const auto& c : cases) {
    Preview p(platen, c.ink);
    p.fill(0, platen.height, c.rgb, c.alpha);
    EXPECT_EQ(pixel(p.raw(), p.state(), 60, 60), c.expected) << c.ink << " " << c.alpha;
  }
}

TEST(Preview, TransparentColourIsKnockedOut) {
  const Platen platen{4200, 4800};
  Preview exact(platen, 0, 0, output_info(true, 0x00326496, 10));  // (150, 100, 50)
  exact.fill(0, platen.height, {150, 100, 50});
  EXPECT_EQ(pixel(exact.raw(), exact.state(), 60, 60), (std::array<int, 3>{255, 255, 255}));
  Preview far(platen, 0, 0, output_info(true, 0x00326496, 10));
  far.fill(0, platen.height, {150, 111, 50});  // distance 121 >= 100: kept
  EXPECT_EQ(pixel(far.raw(), far.state(), 60, 60), (std::array<int, 3>{150, 111, 50}));
}

TEST(Preview, LinesOutsideThePlatenAreIgnored) {
  const Platen platen{4200, 4800};
  Preview p(platen, 0);
  const Bytes before = p.raw();
  p.fill(platen.height, 300, {0, 0, 0});
  p.fill(-9, 3, {0, 0, 0});
  EXPECT_EQ(p.raw(), before);
  p.fill(0, 3, {0, 0, 0});
  EXPECT_NE(p.raw(), before);
}

TEST(Preview, BandsSampleEveryStepthLineAndPixel) {
  const Platen platen{4200, 4800};  // step 3, cells of 15 x 15 pixels
  Preview p(platen, 0);
  const int width = platen.width, lines = 6;
  Bytes rgb(static_cast<std::size_t>(width) * 3 * lines, 255);
  for (int i = 0; i < lines; ++i) rgb[static_cast<std::size_t>(i) * width * 3] = 0;  // x = 0
  VQMakePreview(p.handle(), rgb.data(), nullptr, nullptr, 0, lines);
  // Lines 2 and 5 (next line 3 and 6) are sampled; pixel 0 of each is (0, 255, 255).
  const auto& grid = p.state().grid;
  EXPECT_EQ(grid[0], 0);
  EXPECT_EQ(grid[1], 2 * 255);
  EXPECT_EQ(grid[3], 2 * 255);
  EXPECT_EQ(std::accumulate(grid.begin() + 4, grid.end(), 0), 0);
  EXPECT_EQ(VQMakePreview(nullptr, rgb.data(), nullptr, nullptr, 0, 1), 0);
  EXPECT_EQ(VQMakePreview(p.handle(), nullptr, nullptr, nullptr, 0, 1), 0);
}

TEST(Preview, BilinearBlendsNeighboursAndKeepsTheEdgeCell) {
  // 2 x 2 grid to 4 x 4: output x maps to grid x / 2.
  std::vector<int> grid(16, 0);
  grid[0] = 0;     // (0, 0) red
  grid[4] = 100;   // (1, 0)
  grid[8] = 200;   // (0, 1)
  grid[12] = 40;   // (1, 1)
  std::vector<std::uint8_t> out(4 * 4 * 4, 7);
  Bilinear(grid.data(), 2, 2, out.data(), 4, 4);
  const auto red = [&](int x, int y) { return out[static_cast<std::size_t>(y * 4 + x) * 4]; };
  EXPECT_EQ(red(0, 0), 0);
  EXPECT_EQ(red(1, 0), 50);   // half of 100, + 0.5 truncated
  EXPECT_EQ(red(1, 1), 85);   // (0 + 100 + 200 + 40) / 4
  EXPECT_EQ(red(0, 1), 100);
  EXPECT_EQ(red(2, 0), 100);  // last column: the edge cell
  EXPECT_EQ(red(3, 3), 40);
}

// Decodes a PNG held in memory with libpng.
struct Decoded {
  png_uint_32 width = 0, height = 0;
  int depth = 0, type = 0, interlace = 0;
  Bytes rgb;
};

Decoded decode_png(const Bytes& png) {
  Decoded d;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  d.width = image.width;
  d.height = image.height;
  d.type = (image.format & PNG_FORMAT_FLAG_COLOR) ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
  if (image.format & PNG_FORMAT_FLAG_ALPHA) d.type = -1;
  image.format = PNG_FORMAT_RGB;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr));
  d.depth = png.size() > 24 ? png[24] : 0;  // IHDR bit depth
  d.interlace = png.size() > 28 ? png[28] : -1;
  return d;
}

TEST(Preview, PngDecodesToTheRenderedPicture) {
  const Platen platen{9600, 10800};
  Preview p(platen, 2);
  p.fill(0, 5000, {10, 200, 30}, 255);
  p.fill(5000, 100, {255, 0, 0}, 128);
  int size = 0;
  std::uint8_t* png = nullptr;
  ASSERT_EQ(VQGetPreviewPNG(p.handle(), &size, &png), 0);
  std::unique_ptr<std::uint8_t, FreeDeleter> owned(png);
  const Decoded d = decode_png(Bytes(png, png + size));
  EXPECT_EQ(d.width, 138u);
  EXPECT_EQ(d.height, 155u);
  EXPECT_EQ(d.type, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(d.depth, 8);
  EXPECT_EQ(d.interlace, 0);
  EXPECT_EQ(d.rgb, p.raw());  // a second rendering gives the same picture
}

TEST(Preview, PreviewCommandCarriesThePngAndItsWrittenSize) {
  const Platen platen{8400, 9600};
  Preview p(platen, 0);
  p.fill(100, 2000, {0, 0, 255});
  pymtest::SendRecorder rec;
  void* w = OpenVQSendCmd(&rec, &pymtest::SendRecorder::proc, 0, 0, 0, nullptr);
  std::uint32_t size = 0;
  ASSERT_EQ(VQSendPreviewCmd(w, p.handle(), &size), 0);
  const auto records = pymtest::split_job(rec.streams[0]);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].code, 0x0065);
  EXPECT_EQ(size, records[0].size);
  EXPECT_EQ(size % 4, 0u);
  EXPECT_EQ(decode_png(records[0].payload).rgb, p.raw());
  EXPECT_EQ(VQSendPreviewCmd(w, nullptr, &size), -489);
  rec.refuse = static_cast<int>(rec.calls.size());
  EXPECT_EQ(VQSendPreviewCmd(w, p.handle(), &size), -490);
  CloseVQSendCmd(w);
}

}  // namespace
