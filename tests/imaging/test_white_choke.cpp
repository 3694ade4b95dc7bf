/*
 * Tests the white-plane choke against models simple enough to check by eye. The bitmap's offset
 * lists are compared with point sets built from the ellipse inequality, and the row-rotating flag
 * store is checked on its own. For the choke itself, a page of samples goes through the cutter
 * with a delay of r lines and through a direct per-pixel erosion, and both results must agree
 * exactly. Small hand-made pages then pin down the borders, the as-a-base mode, an empty line in
 * mid-page and the choice of implementation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "imaging/white_choke.h"
#include "imaging/cut_flags.h"
#include "imaging/ellipse_bitmap.h"

namespace {

using pym::LineOrderingBuffer;

// The ellipse equation is multiplied out so that it stays in integers, and points on the boundary
// count as inside. With rx 2 and ry 1, (2, 0) gives 4 <= 4 and is in, while (1, 1) gives 4 + 1 = 5
// and is out. A zero radius puts no limit on the other axis, so callers must keep dx and dy within
// the radii themselves.
bool in_ellipse(int rx, int ry, int dx, int dy) {
  const long a = long{rx} * rx, b = long{ry} * ry;
  return a * dy * dy + b * dx * dx <= a * b;
}

// Order and repeats are lost here, so comparisons through this helper say nothing about either.
std::set<std::pair<int, int>> as_set(const std::vector<Point2>& points) {
  std::set<std::pair<int, int>> s;
  for (const Point2& p : points) s.insert({p.x, p.y});
  return s;
}

// The shift is added after the test, so the shape is always judged around its own centre.
std::set<std::pair<int, int>> ellipse_set(int rx, int ry, int shiftX, int shiftY) {
  std::set<std::pair<int, int>> s;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (in_ellipse(rx, ry, x, y)) s.insert({x + shiftX, y + shiftY});
  return s;
}

// The first set is taken by value, so the caller's copy survives; erasing a point that is not
// there does nothing.
std::set<std::pair<int, int>> minus(std::set<std::pair<int, int>> a, const std::set<std::pair<int, int>>& b) {
  for (const auto& p : b) a.erase(p);
  return a;
}

TEST(EllipseBitmap, SmallShapes) {
  // Vectors are compared here, not sets, so the order counts too: top row first, left to right.
  // The diagonals are absent because 1 + 1 exceeds 1.
  const std::vector<Point2> plus = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
  EXPECT_EQ(EllipseBitmap(1).Points(), plus);
  const std::vector<Point2> row = {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(EllipseBitmap(2, 0).Points(), row);
  const std::vector<Point2> column = {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}};
  EXPECT_EQ(EllipseBitmap(0, 2).Points(), column);
  EXPECT_EQ(EllipseBitmap(0, 0).Points(), (std::vector<Point2>{Point2{0, 0}}));
  EXPECT_NE((Point2{1, 2}), (Point2{2, 1}));
}

// Each difference list holds what the neighbours' ellipses leave unmarked.
TEST(EllipseBitmap, DifferenceListsCoverWhatTheNeighboursLeave) {
  for (int rx = 0; rx <= 14; ++rx) {
    // The last ry follows rx and comes out as 2, 7 or 12: rx 5 gives 27 % 15 = 12. This adds
    // shapes that the fixed heights lack.
    for (int ry : {0, 1, 3, 7, 14, (rx * 5 + 2) % 15}) {
      const EllipseBitmap e(rx, ry);
      const auto self = ellipse_set(rx, ry, 0, 0);
      ASSERT_EQ(as_set(e.Points()), self) << rx << "," << ry;
      // For radius 1 the left neighbour covers (-1, 0) and (0, 0) of this ellipse, which leaves
      // (0, -1), (1, 0) and (0, 1) as the left difference.
      const auto left = ellipse_set(rx, ry, -1, 0), above = ellipse_set(rx, ry, 0, -1);
      EXPECT_EQ(as_set(e.PointsOfLeftEllipseDifference()), minus(self, left)) << rx << "," << ry;
      EXPECT_EQ(as_set(e.PointsOfUpperEllipseDifference()), minus(self, above)) << rx << "," << ry;
      const auto corner = as_set(e.PointsOfLeftAndUpperEllipseDifference());
      // The corner list is held between two bounds only: it must contain what neither neighbour
      // covers and must stay within the ellipse, but it may hold further points.
      for (const auto& p : minus(minus(self, left), above)) EXPECT_TRUE(corner.count(p)) << rx << "," << ry;
      for (const auto& p : corner) EXPECT_TRUE(self.count(p));
    }
  }
}

TEST(CutFlags, RotateRecyclesRowZeroAsTheBackRow) {
  CutFlags flags(3, 6);
  EXPECT_EQ(flags.stride(), 8u);
  flags.Rotate();
  // Rotation shows up as a changed mapping: logical row 0 is now physical row 1, and physical row
  // 0 has become the last logical row.
  EXPECT_EQ(flags.physical_row(0), 1u);
  EXPECT_EQ(flags.physical_row(2), 0u);
  // Value 1 goes into three columns from column 2; the expected zeros around it show that the rest
  // of the row is untouched.
  flags.CopyToBack(1, 2, 3);
  const std::uint8_t* back = flags.row(2);
  EXPECT_EQ(std::vector<int>(back, back + 6), (std::vector<int>{0, 0, 1, 1, 1, 0}));
  flags.FlagAll();
  EXPECT_EQ(flags.row(1)[5], 1);
  // Everything was flagged just before, so a 0 in row 2 beside a 1 in row 1 proves that only the
  // back row is filled.
  flags.CopyToBack(0);
  EXPECT_EQ(flags.row(2)[0], 0);
  EXPECT_EQ(flags.row(1)[0], 1);
}

// A page of lines with a colour plane and a white plane, fed through the choke the
// way the band driver does: each line added, the line r lines earlier cut, and r
// empty lines at the end of the page.
struct Page {
  // Both planes are indexed [line][pixel], and a white sample of 0 is a hole.
  int width, height;
  std::vector<std::vector<std::uint16_t>> white, colour;
};

Page choke(const Page& page, int rx, int ry, bool asBase) {
  WHITEDATA_TYPE settings{};
  settings.white = 1;
  settings.chokeX = rx;
  settings.chokeY = ry;
  settings.asBase = asBase ? 1 : 0;
  auto cut = CutWhiteOutline2::Create(settings, page.width);
  // The delay is the larger radius even when that is the horizontal one, so a choke with ry 0
  // still runs r lines behind.
  const int r = std::max(rx, ry);
  LineOrderingBuffer lines(page.height, page.width, 2, 1, true);
  for (int k = 0; k < page.height; ++k) {
    std::copy(page.colour[k].begin(), page.colour[k].end(), lines[k].wordPlanes[0]);
    std::copy(page.white[k].begin(), page.white[k].end(), lines[k].wordPlanes[1]);
  }
  for (int k = 0; k < page.height; ++k) {
    cut->AddLine(&lines[k]);
    if (k >= r) cut->Cut(&lines[k - r]);
  }
  // These are the r lines the loop above left uncut, so each line is cut exactly once. The page
  // must have at least r lines, or k would start below zero.
  for (int k = page.height - r; k < page.height; ++k) {
    cut->AddLine(nullptr);
    cut->Cut(&lines[k]);
  }
  Page out = page;
  for (int k = 0; k < page.height; ++k)
    out.white[k].assign(lines[k].wordPlanes[1], lines[k].wordPlanes[1] + page.width);
  return out;
}

// Erosion by definition: white stays where no pixel without white and no point off
// the page lies in the ellipse; the first and last r lines are wholly flagged.
Page brute_force(const Page& page, int rx, int ry, bool asBase) {
  const int r = std::max(rx, ry);
  Page out = page;
  for (int k = 0; k < page.height; ++k) {
    for (int i = 0; i < page.width; ++i) {
      if (page.white[k][i] == 0) continue;
      // Settling the border lines first also keeps the scan inside the page: for the others, k +
      // dy cannot leave it because ry <= r. That is why only x is range-checked below.
      bool flagged = k < r || k >= page.height - r;
      for (int dy = -ry; dy <= ry && !flagged; ++dy)
        for (int dx = -rx; dx <= rx && !flagged; ++dx) {
          if (!in_ellipse(rx, ry, dx, dy)) continue;
          const int x = i + dx, y = k + dy;
          flagged = x < 0 || x >= page.width || page.white[y][x] == 0;
        }
      // Holes are looked up in the input page and written to the copy, so a removed pixel never
      // causes further removals.
      if (flagged && (!asBase || page.colour[k][i] != 0)) out.white[k][i] = 0;
    }
  }
  return out;
}

Page random_page(std::mt19937& rng, int width, int height, double holes) {
  Page page{width, height, {}, {}};
  std::bernoulli_distribution hole(holes), colour(0.8);
  // Values start at 1, so a zero can only come from the hole or colour draw.
  std::uniform_int_distribution<int> value(1, 65280);
  for (int k = 0; k < height; ++k) {
    page.white.emplace_back(width);
    page.colour.emplace_back(width);
    for (int i = 0; i < width; ++i) {
      page.white[k][i] = hole(rng) ? 0 : static_cast<std::uint16_t>(value(rng));
      page.colour[k][i] = colour(rng) ? static_cast<std::uint16_t>(value(rng)) : 0;
    }
  }
  return page;
}

TEST(CutWhiteOutline2, MatchesABruteForceEllipticErosion) {
  // The seed is fixed and one generator runs through all cases, so adding or moving a radius pair
  // changes the pages of those after it.
  std::mt19937 rng(2024);
  const std::pair<int, int> radii[] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {0, 5}, {5, 0}, {2, 5},
                                       {3, 7}, {7, 3}, {4, 9}, {9, 4}, {6, 11}, {10, 2}, {12, 13},
                                       {13, 8}, {14, 9}, {9, 14}, {0, 14}, {14, 0}, {14, 13}, {1, 1},
                                       {5, 5}};
  for (const auto& [rx, ry] : radii) {
    const int r = std::max(rx, ry);
    // Two densities are needed because a 14 by 13 ellipse covers roughly 570 pixels: at 0.02 it
    // nearly always meets a hole, while at 0.002 it meets about one, so some white survives.
    for (double holes : {0.002, 0.02}) {
      // Whatever the radius, 23 lines remain between the flagged first and last r.
      const Page page = random_page(rng, 61, 2 * r + 23, holes);
      for (bool asBase : {true, false}) {
        const Page got = choke(page, rx, ry, asBase), want = brute_force(page, rx, ry, asBase);
        for (int k = 0; k < page.height; ++k)
          ASSERT_EQ(got.white[k], want.white[k]) << "rx " << rx << " ry " << ry << " holes " << holes
                                                 << " base " << asBase << " line " << k;
      }
    }
  }
}

Page flat_page(int width, int height, std::uint16_t white, std::uint16_t colour) {
  Page page{width, height, {}, {}};
  for (int k = 0; k < height; ++k) {
    page.white.emplace_back(width, white);
    page.colour.emplace_back(width, colour);
  }
  return page;
}

TEST(CutWhiteOutline2, RadiusOneRemovesTheFourNeighboursOfAHole) {
  Page page = flat_page(9, 9, 1000, 500);
  page.white[4][4] = 0;
  page.colour[3][4] = 0;  // white alone above the hole: kept in as-a-base mode
  const Page out = choke(page, 1, 1, true);
  EXPECT_EQ(out.white[4][3], 0);
  EXPECT_EQ(out.white[4][5], 0);
  EXPECT_EQ(out.white[5][4], 0);
  EXPECT_EQ(out.white[3][4], 1000);
  // Diagonal neighbours lie outside a radius of one and keep their white.
  EXPECT_EQ(out.white[3][3], 1000);
  EXPECT_EQ(out.white[5][5], 1000);
  EXPECT_EQ(choke(page, 1, 1, false).white[3][4], 0);
}

TEST(CutWhiteOutline2, HorizontalOnlyStillFlagsTheFirstAndLastTwoLines) {
  const Page out = choke(flat_page(12, 8, 1000, 500), 2, 0, true);
  for (int k : {0, 1, 6, 7}) EXPECT_EQ(out.white[k], std::vector<std::uint16_t>(12, 0)) << k;
  for (int k = 2; k < 6; ++k) {
    // Column 1 reaches two to the left, to -1, and is cut; column 2 stops at 0 and stays. On the
    // right, column 9 stops at 11, the last column, and column 10 goes past it.
    EXPECT_EQ(out.white[k][1], 0);
    EXPECT_EQ(out.white[k][2], 1000);
    EXPECT_EQ(out.white[k][9], 1000);
    EXPECT_EQ(out.white[k][10], 0);
  }
}

TEST(CutWhiteOutline2, WhiteWithoutColourKeepsAllItsWhiteAsABase) {
  const Page page = flat_page(10, 12, 1000, 0);
  // Not even the first and last three lines lose white here, since no pixel has colour over it.
  EXPECT_EQ(choke(page, 3, 3, true).white, page.white);
  const Page plain = choke(page, 3, 3, false);
  EXPECT_EQ(plain.white[0][5], 0);
  EXPECT_EQ(plain.white[6][5], 1000);
}

TEST(CutWhiteOutline2, AnEmptyLineEnteringFlagsTheWholeWindow) {
  Page page = flat_page(10, 20, 1000, 500);
  WHITEDATA_TYPE settings{};
  settings.white = 1;
  settings.chokeX = settings.chokeY = 2;
  settings.asBase = 1;
  auto cut = CutWhiteOutline2::Create(settings, page.width);
  LineOrderingBuffer lines(page.height, page.width, 2, 1, true);
  for (int k = 0; k < page.height; ++k) {
    std::fill_n(lines[k].wordPlanes[0], page.width, 500);
    std::fill_n(lines[k].wordPlanes[1], page.width, 1000);
  }
  for (int k = 0; k < 10; ++k) {
    cut->AddLine(k == 7 ? nullptr : &lines[k]);
    if (k >= 2) cut->Cut(&lines[k - 2]);
  }
  // Lines 2 to 4 were cut while no empty line was in their window; 5 to 7 were not.
  EXPECT_EQ(lines[4].wordPlanes[1][5], 1000);
  EXPECT_EQ(lines[5].wordPlanes[1][5], 0);
  EXPECT_EQ(lines[7].wordPlanes[1][5], 0);
}

TEST(CutWhiteOutline2, CreateChoosesTheNullChokeWithoutWhiteOrRadius) {
  WHITEDATA_TYPE settings{};
  settings.chokeX = 3;
  EXPECT_NE(dynamic_cast<NullCutWhiteOutline2*>(CutWhiteOutline2::Create(settings, 8).get()), nullptr);
  settings.white = 1;
  // Either condition alone is enough for the null choke: a radius without white above, white
  // without a radius here. A single non-zero radius then brings in the real one.
  settings.chokeX = 0;
  EXPECT_NE(dynamic_cast<NullCutWhiteOutline2*>(CutWhiteOutline2::Create(settings, 8).get()), nullptr);
  settings.chokeY = 1;
  EXPECT_NE(dynamic_cast<CutWhiteOutline2Impl*>(CutWhiteOutline2::Create(settings, 8).get()), nullptr);
}

}  // namespace
