// Where the preview, its rulers and labels go, in the window's y-up points.
#include <gtest/gtest.h>

#include <algorithm>

#include "viewer/my_window_view.h"
#include "viewer/preview_layout.h"

namespace {

using namespace pym::viewer;

// Pins the window geometry with numbers worked out by hand: the platen's scale and box, the ruler
// ticks, the range and zero labels, and the conversion to Qt's y-down rectangles. The layout tests
// share one frame and one label size, so each expected offset comes from these two constants and
// fixed gaps. The ruler tests feed a scroll area, a visible box and an image size to scale_rulers
// and read back positions, texts and shown flags. The last test covers which dropped files are
// accepted.
constexpr Box kFrame{0, 0, 1000, 720};
constexpr Size kLabel{44, 16};

Layout layout_for(int x, int y) {
  LayoutInput in;
  in.frame = kFrame;
  in.platenX = x;
  in.platenY = y;
  in.minX = in.maxX = in.minY = in.maxY = in.zoomMin = in.zoomMax = kLabel;
  return lay_out(in);
}

TEST(Layout, SmallPlatensShareTheScaleOfSixteenByEighteen) {
  const Layout small = layout_for(14, 16);
  const Layout standard = layout_for(16, 18);
  const Layout tall = layout_for(16, 21);
  // A = 1000 - 465, B = 720 - 158.
  EXPECT_DOUBLE_EQ(standard.scale, std::min(535.0 / 16, 562.0 / 18));
  // The 14 by 16 platen could be drawn larger but keeps the scale of 16 by 18, 562 / 18 or about
  // 31.2 points an inch. Only a platen taller than 18 brings the scale down, here to 562 / 21.
  EXPECT_DOUBLE_EQ(small.scale, standard.scale);
  EXPECT_DOUBLE_EQ(tall.scale, std::min(535.0 / 16, 562.0 / 21));
  // The tall platen fills the height it has.
  EXPECT_DOUBLE_EQ(tall.preview.h, 562.0);
  EXPECT_DOUBLE_EQ(tall.preview.y, 126.0);

  const double iw = 14 * small.scale, ih = 16 * small.scale;
  // Centred across the 535 points that start at 420, but held against the top of the 562 that
  // start at 126: spare height goes below the preview.
  EXPECT_EQ(small.preview, (Box{(535 - iw) / 2 + 420, 562 - ih + 126, iw, ih}));
  // With y up, y + ih is the top edge. The label is centred on the corner, 22 being half its
  // width, and stands 10 above.
  EXPECT_EQ(small.minX, (Point{small.preview.x - 22, small.preview.y + ih + 10}));
  EXPECT_EQ(small.maxX, (Point{small.preview.x + iw - 22, small.preview.y + ih + 10}));
  // 54 is the label's width of 44 and a gap of 10; 8 is half its height. The minimum is at the
  // top.
  EXPECT_EQ(small.minY, (Point{small.preview.x - 54, small.preview.y + ih - 8}));
  EXPECT_EQ(small.maxY, (Point{small.preview.x - 54, small.preview.y - 8}));
  EXPECT_EQ(small.slider, (Box{small.preview.x, small.preview.y - 36, iw, 26}));
}

TEST(Layout, YUpBoxesMapToQtRectangles) {
  const QRect r = to_qt({10, 20, 30, 40}, 100);
  // The top in Qt's terms is 100 - (20 + 40) = 40.
  EXPECT_EQ(r, QRect(10, 40, 30, 40));
  EXPECT_EQ(from_qt(r, 100), (Box{10, 20, 30, 40}));
}

struct TickCount {
  int platen;
  int ticks;
  std::vector<double> majors;  // inches from the centre
};

TEST(Ticks, EveryInchWithLongTicksAtTheCentreAndEvenEdges) {
  const double rate = 10;
  // A 15 inch platen has its edges at 7.5, between whole inches, so it gets -7 to 7 and a long
  // tick only at the centre. At 16 the edges fall on -8 and 8.
  for (const TickCount& c : {TickCount{15, 15, {0}}, TickCount{16, 17, {-8, 0, 8}}}) {
    SCOPED_TRACE(c.platen);
    const Box rect{100, 100, c.platen * rate, c.platen * rate};
    const Point centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const auto ticks = ruler_ticks(c.platen, c.platen, rate, centre, rect);
    std::vector<Tick> across, down;
    // Ticks of the horizontal ruler are 1 wide; those of the vertical one are 5 or 10.
    for (const Tick& t : ticks) (t.box.w == 1 ? across : down).push_back(t);
    ASSERT_EQ(across.size(), static_cast<std::size_t>(c.ticks));
    ASSERT_EQ(down.size(), static_cast<std::size_t>(c.ticks));
    std::vector<double> majors;
    for (const Tick& t : across) {
      EXPECT_EQ(t.box.y, rect.y + rect.h);
      EXPECT_EQ(t.box.h, t.major ? 10 : 5);
      if (t.major) majors.push_back((t.box.x - centre.x) / rate);
    }
    EXPECT_EQ(majors, c.majors);
    for (const Tick& t : down) EXPECT_EQ(t.box.x, t.major ? rect.x - 10 : rect.x - 5);
    // The integer division is meant: 15 / 2 = 7, so the first tick is 70 points left of the
    // centre.
    EXPECT_DOUBLE_EQ(across.front().box.x, centre.x - (c.platen / 2) * rate);
  }
}

TEST(Ticks, OnlyWithinTheVisibleRuler) {
  // Zoomed three times: only the inches over the preview get a tick.
  const Box rect{100, 100, 160, 180};
  // A platen height of 0 leaves the vertical ruler without ticks, so the count below is of the
  // horizontal ones alone.
  const auto ticks = ruler_ticks(16, 0, 30, {180, 190}, rect);
  for (const Tick& t : ticks) {
    EXPECT_GE(t.box.x, rect.x - 1);
    EXPECT_LE(t.box.x, rect.x + rect.w + 1);
  }
  EXPECT_EQ(ticks.size(), 5u);  // -2 to 2 inches around x 180 at 30 points
}

ScaleInput scale_input(Box visible, Size image) {
  ScaleInput in;
  in.scroll = {420, 126, 480, 540};
  in.visible = visible;
  in.image = image;
  in.imageHeight = image.h;
  in.platenY = 18;
  in.minX = in.maxX = in.minY = in.maxY = in.zeroX = in.zeroY = kLabel;
  return in;
}

TEST(Rulers, WholePlatenReadsFromEdgeToEdge) {
  const Scale s = scale_rulers(scale_input({0, 0, 480, 540}, {480, 540}));
  // 540 points for 18 inches; half the width, 240 / 30, gives the 8.0 at either side.
  EXPECT_DOUBLE_EQ(s.rate, 30);
  EXPECT_EQ(s.center, (Point{660, 396}));
  EXPECT_EQ(s.minX, "-8.0");
  EXPECT_EQ(s.maxX, "8.0");
  EXPECT_EQ(s.minY, "-9.0");  // top: y runs down from the centre
  EXPECT_EQ(s.maxY, "9.0");
  EXPECT_TRUE(s.zeroXShown && s.zeroYShown && s.minXShown && s.maxXShown && s.minYShown && s.maxYShown);
  EXPECT_EQ(s.zeroX, (Point{638, 676}));
  EXPECT_EQ(s.zeroY, (Point{366, 388}));
}

TEST(Rulers, ZeroLabelsHideWhenTheCentreLeavesTheView) {
  // Zoom 3, scrolled to the bottom left corner.
  const Scale s = scale_rulers(scale_input({0, 0, 480, 540}, {1440, 1620}));
  EXPECT_FALSE(s.zeroXShown);
  EXPECT_FALSE(s.zeroYShown);
  EXPECT_TRUE(s.minXShown && s.maxXShown && s.minYShown && s.maxYShown);
  EXPECT_EQ(s.minX, "-8.0");
  // The rate is 1620 / 18 = 90 and the image's centre is at x 720, so the right edge reads (480 -
  // 720) / 90 = -2.67.
  EXPECT_EQ(s.maxX, "-2.7");
  EXPECT_EQ(s.maxY, "9.0");
}

TEST(Rulers, RangeLabelsMakeRoomForTheZeroLabel) {
  // The centre 10 points right of the left edge and 5 below the top edge.
  const Scale s = scale_rulers(scale_input({710, 275, 480, 540}, {1440, 1620}));
  // The centre is 420 + 720 - 710 = 430 across and 126 + 810 - 275 = 661 up. Labels are 44 wide
  // and 16 high, so the zero labels would overlap those of the left and top edges, and the range
  // labels give way.
  EXPECT_EQ(s.center, (Point{430, 661}));
  EXPECT_TRUE(s.zeroXShown);
  EXPECT_FALSE(s.minXShown);
  EXPECT_TRUE(s.maxXShown);
  EXPECT_FALSE(s.minYShown);
  EXPECT_TRUE(s.maxYShown);
}

TEST(Drops, OneForeignFileRefusesTheWholeDrop) {
  EXPECT_TRUE(accepts_drop({"/a/one.ovk6", "/a/two.OVK6E", "/b/three.ovkp", "/b/four.Ovk4"}));
  EXPECT_FALSE(accepts_drop({"/a/one.ovk6", "/a/picture.png"}));
  // The name must have the extension, not merely be it.
  EXPECT_FALSE(accepts_drop({"/a/ovk6"}));
  EXPECT_FALSE(accepts_drop({}));
}

}  // namespace
