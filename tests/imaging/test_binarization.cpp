/*
 * Tests the halftoning stage, which turns lines of 16-bit ink values into packed dots for a chosen
 * range of planes. The first tests cover opening, handle codes, flags and the refusal of lines
 * that do not fit. The later ones halftone whole lines and pages and compare the dots. One handle
 * keeps the state that runs from line to line, so the lines of a plane must be fed in page order,
 * while separate plane groups may run on separate threads. The page test rests on that: any
 * banding or threading must give the dots of one plain pass.
 */
#include "imaging/binarization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "imaging/stage_handle.h"

namespace {

using pym::LineOrderingBuffer;

// Opens a handle for one test and closes it afterwards. A refused open leaves a special failed
// handle rather than null, so the destructor asks is_usable_handle instead of comparing with null.
struct Binarization {
  VQBinarizationParam* handle;
  int err = 0;
  Binarization(BINARIZATION_TYPE type, int horizontal, int width, int planes, int colourPlanes,
               bool doubledWidth = false) {
    handle = OpenVQBinarizationParam(type, RESOLUTION{horizontal, 0}, doubledWidth, width, planes,
                                     colourPlanes, false, nullptr, 0, nullptr, &err);
  }
  ~Binarization() {
    if (pym::is_usable_handle(handle)) CloseVQBinarizationParam(handle);
  }
};

// Bytes of one output plane: one bit a pixel rounded up to whole bytes, twice that for
// BINARIZATION_CASE, and twice again when the width is doubled. A width of 40 gives 5, or 20 for a
// doubled BINARIZATION_CASE line.
int bytes_for(BINARIZATION_TYPE type, int width, bool isDouble) {
  const int base = (width + 7) / 8 * (type == BINARIZATION_CASE ? 2 : 1);
  return isDouble ? base * 2 : base;
}

TEST(Binarization, OpensTheFourMethodsAndRefusesOtherTypes) {
  for (BINARIZATION_TYPE type : {BINARIZATION_DITHER, BINARIZATION_DIFFUSION, BINARIZATION_CASE,
                                 BINARIZATION_DIFFUSION_VARIABLE}) {
    // At 1200 across the stage doubles the line itself, and a new handle starts in the reset
    // state.
    Binarization b(type, RESOLUTION_KIND_1200, 64, 5, 4);
    ASSERT_TRUE(pym::is_usable_handle(b.handle)) << type;
    EXPECT_EQ(b.err, 0);
    EXPECT_TRUE(b.handle->isDouble);
    EXPECT_TRUE(b.handle->resetDone);
  }
  for (int type : {2, 3, 5, 7, -1}) {
    Binarization b(static_cast<BINARIZATION_TYPE>(type), 0, 64, 5, 4);
    EXPECT_EQ(b.handle, pym::failed_handle<VQBinarizationParam>()) << type;
    EXPECT_EQ(b.err, kBinarizationOpenFailed);
  }
  // Eight planes are refused; the tests below open seven with the same six colours.
  Binarization tooMany(BINARIZATION_DIFFUSION, 0, 64, 8, 6);
  EXPECT_EQ(tooMany.err, kBinarizationOpenFailed);
  // isDouble stays false when the caller says the width is already doubled, and also at 900
  // across.
  Binarization doubledWidth(BINARIZATION_DITHER, RESOLUTION_KIND_1200, 64, 5, 4, true);
  EXPECT_FALSE(doubledWidth.handle->isDouble);
  Binarization at900(BINARIZATION_DITHER, RESOLUTION_KIND_900, 64, 5, 4);
  EXPECT_FALSE(at900.handle->isDouble);
}

TEST(Binarization, LayersSetTheBandProcessingFlags) {
  // The same two layers are opened twice. With a count of 1 the second is not read and both flags
  // stay false; with a count of 2 it sets both.
  LAYER_INFO layers[2] = {{0, 6, -1, 0, 1, 0}, {1, -1, 6, 2, 1, 0}};
  int err = 0;
  VQBinarizationParam* b = OpenVQBinarizationParam(BINARIZATION_DITHER, RESOLUTION{0, 0}, false, 8, 5, 4,
                                                   false, nullptr, 1, layers, &err);
  EXPECT_FALSE(b->anyLayerFlag);
  EXPECT_FALSE(b->anySecondPlane);
  CloseVQBinarizationParam(b);
  b = OpenVQBinarizationParam(BINARIZATION_DITHER, RESOLUTION{0, 0}, false, 8, 5, 4, false, nullptr, 2,
                              layers, &err);
  EXPECT_TRUE(b->anyLayerFlag);
  EXPECT_TRUE(b->anySecondPlane);
  CloseVQBinarizationParam(b);
}

TEST(Binarization, InvalidHandlesGetTheirCodes) {
  // Null and the failed handle must be treated alike. Closing and resetting report codes of their
  // own, but halftoning returns 0 and still passes the line's flags on.
  for (VQBinarizationParam* h : {static_cast<VQBinarizationParam*>(nullptr), pym::failed_handle<VQBinarizationParam>()}) {
    EXPECT_EQ(CloseVQBinarizationParam(h), kBinarizationCloseInvalid);
    EXPECT_EQ(VQResetBinarizationParam(h), kBinarizationResetInvalid);
    LineOrderingBuffer in(1, 8, 5, 4, true), out(1, 1, 5, 4, false);
    in[0].isInvalid = 1;
    EXPECT_EQ(VQBinarization(h, &in[0], &out[0], 0, 4), 0);
    EXPECT_EQ(out[0].isInvalid, 1);
    EXPECT_EQ(VQBinarization_Rest(h, &in[0], &out[0], 0, 4), 0);
  }
}

TEST(Binarization, NullLinesPassTheirFlagsAndHalftoneNothing) {
  Binarization b(BINARIZATION_DIFFUSION, 0, 16, 5, 4);
  LineOrderingBuffer in(1, 16, 5, 4, true), out(1, 2, 5, 4, false);
  // A marker byte: it must survive the null line, which shows that no dots were written.
  out[0].bytePlanes[0][0] = 0x5A;
  in[0].isNull = 1;
  in[0].isInvalid = 1;
  ASSERT_EQ(VQBinarization(b.handle, &in[0], &out[0], 0, 3), 0);
  EXPECT_EQ(out[0].isNull, 1);
  EXPECT_EQ(out[0].isInvalid, 1);
  EXPECT_EQ(out[0].bytePlanes[0][0], 0x5A);
  EXPECT_TRUE(b.handle->resetDone);  // a null line does not count as halftoning
  // isInvalid is still set for this call, yet the line is halftoned and resetDone turns false. A
  // null line is what skips the work; an invalid one just passes its flag on.
  in[0].isNull = 0;
  ASSERT_EQ(VQBinarization(b.handle, &in[0], &out[0], 0, 3), 0);
  EXPECT_EQ(out[0].isNull, 0);
  EXPECT_FALSE(b.handle->resetDone);
  EXPECT_EQ(VQResetBinarizationParam(b.handle), 0);
  EXPECT_TRUE(b.handle->resetDone);
}

TEST(Binarization, RefusesLinesThatDoNotFit) {
  Binarization b(BINARIZATION_DITHER, 0, 16, 5, 4);
  // The handle expects 16 word values in and 2 bytes out a plane. The calls below break one
  // condition each: byte input, 24 pixels, 1 output byte, a last plane of 5 when 4 is the highest,
  // and a first plane of -1. The final call fits and must succeed.
  LineOrderingBuffer words(1, 16, 5, 4, true), bytes(1, 2, 5, 4, false), wide(1, 24, 5, 4, true),
      shortOut(1, 1, 5, 4, false);
  EXPECT_EQ(VQBinarization(b.handle, &bytes[0], &bytes[0], 0, 4), kBinarizationBadLine);
  EXPECT_EQ(VQBinarization(b.handle, &wide[0], &bytes[0], 0, 4), kBinarizationBadLine);
  EXPECT_EQ(VQBinarization(b.handle, &words[0], &shortOut[0], 0, 4), kBinarizationBadLine);
  EXPECT_EQ(VQBinarization(b.handle, &words[0], &bytes[0], 0, 5), kBinarizationBadLine);
  EXPECT_EQ(VQBinarization(b.handle, &words[0], &bytes[0], -1, 2), kBinarizationBadLine);
  EXPECT_EQ(VQBinarization(b.handle, &words[0], &bytes[0], 0, 4), 0);
}

TEST(Binarization, RestSplitsTheRangeAtTheWhitePlane) {
  // A 7-plane job: the white plane (6) runs right to left first, but only in a call of its own.
  for (bool split : {true, false}) {
    Binarization b(BINARIZATION_DIFFUSION, 0, 40, 7, 6);
    LineOrderingBuffer in(1, 40, 7, 6, true), out(1, 5, 7, 6, false);
    ASSERT_EQ(split ? VQBinarization_Rest(b.handle, &in[0], &out[0], 0, 6)
                    : VQBinarization(b.handle, &in[0], &out[0], 0, 6),
              0);
    // The cast is valid because the handle was opened with BINARIZATION_DIFFUSION, whose state has
    // this type.
    const errdiff_f_st_tag& white = static_cast<ErrdiffCorvane*>(b.handle->state)->plane(6);
    // Zero pixels took the seeds in the order the line ran.
    const std::int32_t leftmost = white.cells[white.prev];
    // Each pixel takes the next seed as the line runs. Right to left over 40 pixels, the leftmost
    // is reached last and holds seed 39; left to right it holds seed 0. The seeds are stored
    // scaled by 65536.
    EXPECT_EQ(leftmost, pym::INITERR[split ? 39 : 0] * 65536) << split;
  }
}

// Halftones a page the way the band driver does: bands of `bandLines` input lines,
// vertical kind 0 one output line an input line, 3 two, 4 one then two by the line's
// index in its band; plane groups K-Y, C-M, S1-S2 and white, each on a thread of its
// own or all on one.
struct Band {
  LineOrderingBuffer in, out;
  // How many output lines each input line gives; halftoning and collecting both walk the output by
  // it.
  std::vector<int> outputsOf;
};

std::vector<std::vector<std::uint8_t>> halftone_page(BINARIZATION_TYPE type, int verticalKind,
                                                     const std::vector<std::vector<std::uint16_t>>& page,
                                                     int width, int planes, int colourPlanes, int bandLines,
                                                     bool threads) {
  // All groups and bands share this one handle, as the carried state belongs to the page and not
  // to a band.
  Binarization b(type, RESOLUTION_KIND_1200, width, planes, colourPlanes);
  const int bytes = bytes_for(type, width, true);
  const int lines = static_cast<int>(page.size()) / planes;
  std::vector<Band> bands;
  for (int first = 0; first < lines; first += bandLines) {
    const int count = std::min(bandLines, lines - first);
    // Two output lines for each input line is the most that a vertical kind needs; with the other
    // kinds the tail of the buffer stays unused.
    Band band{LineOrderingBuffer(count, width, planes, colourPlanes, true),
              LineOrderingBuffer(2 * count, bytes, planes, colourPlanes, false), std::vector<int>(count)};
    for (int i = 0; i < count; ++i) {
      for (int p = 0; p < planes; ++p)
        std::copy(page[(first + i) * planes + p].begin(), page[(first + i) * planes + p].end(),
                  band.in[i].wordPlanes[p]);
      band.outputsOf[i] = verticalKind == 0 ? 1 : verticalKind == 3 ? 2 : 1 + (i & 1);
    }
    bands.push_back(std::move(band));
  }
  // Takes one plane range through the whole page, band after band. The order matters because each
  // line continues from the state the line before it left in the same planes. `o` starts again
  // with each band, since each has its own output buffer.
  const auto group = [&](int lo, int hi) {
    for (Band& band : bands) {
      int o = 0;
      for (int i = 0; i < band.in.count(); ++i)
        for (int k = 0; k < band.outputsOf[i]; ++k)
          ASSERT_EQ(VQBinarization(b.handle, &band.in[i], &band.out[o++], lo, hi), 0);
    }
  };
  // Both ends are inclusive and the ranges do not overlap, so no two threads touch the same plane.
  // Five planes give 0-1, 2-3 and 4-4; seven give 0-1, 2-3, 4-5 and 6-6.
  std::vector<std::pair<int, int>> groups = {{0, 1}, {2, 3}};
  if (colourPlanes == 6) groups.push_back({4, 5});
  if (planes > colourPlanes) groups.push_back({colourPlanes, planes - 1});
  if (threads) {
    std::vector<std::thread> workers;
    for (const auto& [lo, hi] : groups) workers.emplace_back(group, lo, hi);
    // All workers must be done before the dots are collected below.
    for (auto& w : workers) w.join();
  } else {
    for (const auto& [lo, hi] : groups) group(lo, hi);
  }
  std::vector<std::vector<std::uint8_t>> dots(planes);
  for (const Band& band : bands) {
    // Copies just the lines that were produced, so the unused tail of a band's buffer does not
    // enter the comparison.
    int produced = 0;
    for (int n : band.outputsOf) produced += n;
    for (int o = 0; o < produced; ++o)
      for (int p = 0; p < planes; ++p)
        dots[p].insert(dots[p].end(), band.out[o].bytePlanes[p], band.out[o].bytePlanes[p] + bytes);
  }
  return dots;
}

TEST(Binarization, BandsAndThreadsDoNotChangeTheDots) {
  // 610 lines split into bands of 600 leave a short last band of 10.
  const int width = 40, lines = 610;
  for (int planes : {5, 7}) {
    const int colourPlanes = planes - 1;
    // A fixed seed for each plane count, so a failure can be repeated.
    std::mt19937 rng(planes);
    std::uniform_int_distribution<int> value(0, 65280);
    std::vector<std::vector<std::uint16_t>> page(lines * planes, std::vector<std::uint16_t>(width));
    for (auto& plane : page)
      for (auto& v : plane) v = static_cast<std::uint16_t>(value(rng) < 8000 ? 0 : value(rng));
    for (BINARIZATION_TYPE type : {BINARIZATION_DITHER, BINARIZATION_DIFFUSION, BINARIZATION_CASE,
                                   BINARIZATION_DIFFUSION_VARIABLE}) {
      for (int kind : {0, 3, 4}) {
        // The reference is the whole page as one band on one thread.
        const auto reference = halftone_page(type, kind, page, width, planes, colourPlanes, lines, false);
        // At kind 4 the line rule restarts with every band, so bands keep even heights.
        const std::vector<int> bands = kind == 4 ? std::vector<int>{2, 8, 600} : std::vector<int>{1, 7, 600};
        for (int band : bands)
          EXPECT_EQ(halftone_page(type, kind, page, width, planes, colourPlanes, band, true), reference)
              << "type " << type << " kind " << kind << " band " << band << " planes " << planes;
      }
    }
  }
}

TEST(Binarization, FlatLinesOfNoneAndFullInk) {
  for (BINARIZATION_TYPE type : {BINARIZATION_DITHER, BINARIZATION_DIFFUSION, BINARIZATION_CASE,
                                 BINARIZATION_DIFFUSION_VARIABLE}) {
    Binarization b(type, 0, 64, 5, 4);
    const int bytes = bytes_for(type, 64, false);
    LineOrderingBuffer none(1, 64, 5, 4, true), full(1, 64, 5, 4, true), out(1, bytes, 5, 4, false);
    // 65280, which is 255 * 256, is full ink here; `none` is left at the zeros the buffer starts
    // with.
    for (int p = 0; p < 5; ++p) std::fill_n(full[0].wordPlanes[p], 64, 65280);
    // BINARIZATION_CASE fills a byte of full ink with 15, the other methods with 0xFF.
    const std::uint8_t fullByte = type == BINARIZATION_CASE ? 15 : 0xFF;
    // Empty and full lines alternate on one handle, so anything carried over from a full line that
    // put a dot in the next empty one, or the reverse, would show from the second round on.
    for (int line = 0; line < 4; ++line) {
      ASSERT_EQ(VQBinarization_Rest(b.handle, &none[0], &out[0], 0, 4), 0);
      for (int p = 0; p < 5; ++p)
        for (int k = 0; k < bytes; ++k) ASSERT_EQ(out[0].bytePlanes[p][k], 0) << type;
      ASSERT_EQ(VQBinarization_Rest(b.handle, &full[0], &out[0], 0, 4), 0);
      for (int p = 0; p < 5; ++p)
        for (int k = 0; k < bytes; ++k) ASSERT_EQ(out[0].bytePlanes[p][k], fullByte) << type;
    }
  }
}

}  // namespace
