/*
 * Pins the sixteen payload bytes that start_graphic builds for a layer, and the mode byte that
 * job_mode derives from the print settings. Job supplies a ready pair of setups, a test alters a
 * few fields, and graphic() turns one layer into a plain vector, so that a whole payload or a
 * single offset can be compared. Expected values are literal bytes, which makes a change in the
 * payload layout show up here first.
 */
#include "jobfile/writer/start_graphic.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/job_info.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using pym::writer::job_mode;
using pym::writer::start_graphic;

struct Job {
  PRINT_INFO print;
  OUTPUT_INFO output;
  Job() : print(pymtest::print_info(2)), output(pymtest::output_info_1200(0)) {
    print.compression = 1;
    output.white.passMode = 2;
  }
};

Bytes graphic(const Job& j, LAYER_INFO layer, int index = 0, bool fine = false) {
  const auto g = start_graphic(layer, j.print, j.output, index, fine);
  return Bytes(g.begin(), g.end());
}

// Bytes 6 to 9 at 1200 x 1200 dpi.
constexpr std::uint8_t kHi = 0x04, kLo = 0xB0;

TEST(StartGraphic, ColourAndWhiteLayers) {
  Job colour;
  colour.print.ink = 0;
  colour.output.white.white = 0;
  EXPECT_EQ(graphic(colour, {1, -1, -1, 0, 1, 0}),
            (Bytes{1, 0, 0, 1, 1, 0, kHi, kLo, kHi, kLo, 0, 0, 0, 0, 0, 0}));
  // Index 4 turns bytes 8 and 9 from 0x04B0 (1200) into 0x0384 (900); bytes 6 and 7 stay at 1200.
  colour.output.resolutionY = 4;
  colour.print.compression = 2;
  colour.output.binarizationType = BINARIZATION_CASE;
  EXPECT_EQ(graphic(colour, {1, 6, -1, 0, 2, 0}),  // no white in the job: kind 0
            (Bytes{1, 0, 0, 2, 0, 0, kHi, kLo, 0x03, 0x84, 0, 0, 0, 5, 0, 0}));

  Job white;
  white.output.white.passMode = 4;
  EXPECT_EQ(graphic(white, {0, 6, 6, 2, 2, 2}),  // two selectors, volume 2: mode 8
            (Bytes{0, 3, 8, 2, 1, 0, kHi, kLo, kHi, kLo, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(graphic(white, {0, 6, -1, 2, 1, 4}),  // both channels, volume 4: mode 9
            (Bytes{0, 2, 9, 1, 1, 0, kHi, kLo, kHi, kLo, 2, 0, 0, 0, 0, 0}));
  // The white factor sits one bit up: 5 << 1 is the 10 in byte 14. Bit 0 is left for the flag that
  // the double print case expects there.
  white.output.white.passMode = 3;
  EXPECT_EQ(graphic(white, {0, 6, -1, 0, 1, 1}),  // one channel; white factor 5 in bits 1-4
            (Bytes{0, 1, 0, 1, 1, 0, kHi, kLo, kHi, kLo, 0, 0, 0, 0, 10, 0}));
  EXPECT_EQ(graphic(white, {0, -1, -1, 0, 1, 1}),  // no white selector: kind 0
            (Bytes{0, 0, 0, 1, 1, 0, kHi, kLo, kHi, kLo, 0, 0, 0, 0, 0, 0}));
}

TEST(StartGraphic, HighQualityModeCodeFollowsTheSetupFlag) {
  Job j;
  j.output.white.passMode = 4;
  j.output.highQuality = 1;
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0})[2], 60);
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0}, 0, true)[2], 59);
  // The layer's last value of 1 outranks the fine flag: the code is 11, not 59.
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 1}, 0, true)[2], 11);
  // highQuality is still 1 here; passMode 2 alone brings the code down to 0.
  j.output.white.passMode = 2;
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0})[2], 0);
}

TEST(StartGraphic, SpansOfPauseDivideAndDoublePrint) {
  Job j;
  j.output.pause = 1;
  j.output.pauseSpan = 30;
  j.output.divide = 1;
  j.output.divideSpan = 12;
  j.print.multiplePass = 1;
  j.print.submode = PRINT_SUBMODE_SPECIAL;
  // Byte 11 is the flag and byte 12 the span. The colour layer takes the pause span of 30, the
  // white layers below take the divide span of 12.
  const Bytes pauseLayer = graphic(j, {1, -1, -1, 0, 1, 0}, 2);
  EXPECT_EQ(Bytes(pauseLayer.begin() + 10, pauseLayer.end()), (Bytes{2, 1, 30, 0, 0, 2}));
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0}, 1)[11], 1);  // a later white layer: divide
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0}, 1)[12], 12);
  EXPECT_EQ(graphic(j, {0, 6, -1, 0, 1, 0}, 0)[11], 0);  // the first one has none
  j.print.submode = PRINT_SUBMODE_FLUOR;
  EXPECT_EQ(graphic(j, {1, -1, -1, 0, 1, 0}, 2)[15], 3);

  Job colour;
  colour.print.ink = 0;
  colour.output.white.white = 0;
  // Indexed by doublePrint: levels 1 to 3 put 20, 45 and 70 in byte 12 and set bytes 11 and 14 to
  // 1.
  const std::uint8_t spans[] = {0, 20, 45, 70};
  for (int d = 0; d < 4; ++d) {
    colour.print.doublePrint = d;
    const Bytes g = graphic(colour, {1, -1, -1, 0, 1, 0});
    EXPECT_EQ(g[11], d ? 1 : 0) << d;
    EXPECT_EQ(g[12], spans[d]) << d;
    EXPECT_EQ(g[14], d ? 1 : 0) << d;
  }
}

TEST(StartGraphic, ForcedColourMode) {
  Job j;
  j.print.forceColour = 1;
  // The layer asks for colour, yet it is written with colour byte 0 and white kind 1.
  const Bytes g = graphic(j, {1, -1, -1, 0, 1, 0});
  EXPECT_EQ(g[0], 0);
  EXPECT_EQ(g[1], 1);
}

TEST(JobMode, ByInkSetAndInks) {
  struct Case {
    int ink, submode, force;
    std::uint8_t mode;
  };
  // Colour gives 0x10 and white 0x04; submode 1 adds 0x40 and submode 2 adds 0x60. Forcing colour
  // drops the white bit and sets the colour one, so ink 1 with submode 2 becomes 0x70.
  const Case cases[] = {{0, 0, 0, 0x10}, {3, 0, 0, 0x10}, {1, 0, 0, 0x04}, {2, 0, 0, 0x14},
                        {0, 1, 0, 0x50}, {2, 1, 0, 0x54}, {0, 2, 0, 0x70}, {2, 2, 0, 0x74},
                        {2, 0, 1, 0x10}, {2, 1, 1, 0x50}, {1, 2, 1, 0x70}};
  for (const auto& c : cases) {
    PRINT_INFO p = pymtest::print_info(c.ink);
    p.submode = c.submode;
    p.forceColour = static_cast<int8_t>(c.force);
    EXPECT_EQ(job_mode(p), c.mode) << c.ink << " " << c.submode << " " << c.force;
  }
}

}  // namespace
