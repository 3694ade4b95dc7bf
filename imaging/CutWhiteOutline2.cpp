/*
 * Trims the white plane back from areas that have no white. AddLine marks, in a rotating window of
 * 2 * r_ + 1 flag rows, an ellipse around the pixels without white of the line it gets; Cut then
 * clears white where row 0 is marked. The line added last sits at row r_, so a line is cut after
 * r_ further AddLine calls, empty lines included.
 */
#include "imaging/CutWhiteOutline2.h"

#include <algorithm>

namespace {

int radius(int value) { return value < 0 ? 0 : value; }

}  // namespace

std::unique_ptr<CutWhiteOutline2> CutWhiteOutline2::Create(WHITEDATA_TYPE const& white, int width) {
  if (white.white && (white.chokeX | white.chokeY) != 0)
    return std::make_unique<CutWhiteOutline2Impl>(white, width);
  return std::make_unique<NullCutWhiteOutline2>();
}

CutWhiteOutline2Impl::CutWhiteOutline2Impl(WHITEDATA_TYPE const& white, int width)
    : width_(std::max(width, 0)), rx_(radius(white.chokeX)), ry_(radius(white.chokeY)),
      ellipse_(rx_, ry_), allPoints_(ellipse_.Points()),
      rightEdgePoints_(ellipse_.PointsOfLeftEllipseDifference()),
      lowerEdgePoints_(ellipse_.PointsOfUpperEllipseDifference()),
      cornerPoints_(ellipse_.PointsOfLeftAndUpperEllipseDifference()), r_(std::max(rx_, ry_)),
      flags_(2 * r_ + 1, width_ + 2 * rx_), noWhite_(static_cast<std::size_t>(width_) + 2, 1),
      asBase_(white.asBase != 0) {
  // Set like noWhite_: the line above the page counts as having no white, and the shortened point
  // lists used on the first line rely on its ellipses being marked already.
  flags_.FlagAll();
}

std::vector<std::size_t> CutWhiteOutline2Impl::PointToIndex(std::vector<Point2> const& points) const {
  std::vector<std::size_t> offsets;
  offsets.reserve(points.size());
  for (const Point2& p : points)
    offsets.push_back(flags_.stride() * flags_.physical_row(r_ + p.y) + static_cast<std::size_t>(p.x + rx_));
  return offsets;
}

bool CutWhiteOutline2Impl::fits(const _LINE_ORDERING_DATA& line) const {
  return line.is16bit && line.wordPlanes && line.inkNum >= 1 && line.dataSize >= width_;
}

void CutWhiteOutline2Impl::AddLine(_LINE_ORDERING_DATA* line) {
  flags_.Rotate();
  flags_.CopyToBack(0);
  // Pixels within rx of the left and right page edges (flag column c is pixel c - rx).
  flags_.CopyToBack(1, 0, 2 * static_cast<std::size_t>(rx_));
  // The strip starts at column width_: with width_ 100 and rx_ 3, columns 100 to 105 are pixels 97
  // to 102.
  flags_.CopyToBack(1, static_cast<std::size_t>(width_), 2 * static_cast<std::size_t>(rx_));
  if (!line || !fits(*line)) {  // an empty line has no white anywhere
    // noWhite_ may stay as it was: with the whole window marked, the full and the shortened lists
    // serve the next line equally.
    flags_.FlagAll();
    return;
  }
  mark(line->wordPlanes[line->inkNum - 1]);
}

// Marks the ellipse around every pixel without white; where the left or upper
// neighbour had none either, only what its ellipse has not marked already.
void CutWhiteOutline2Impl::mark(const std::uint16_t* white) {
  // Built anew for each line, because Rotate changes the physical rows the offsets point to.
  const std::vector<std::size_t> all = PointToIndex(allPoints_);
  const std::vector<std::size_t> rightEdge = PointToIndex(rightEdgePoints_);
  const std::vector<std::size_t> lowerEdge = PointToIndex(lowerEdgePoints_);
  const std::vector<std::size_t> corner = PointToIndex(cornerPoints_);
  std::uint8_t* flags = flags_.data();
  std::uint8_t* state = noWhite_.data();
  for (int i = 0; i < width_; ++i) {
    if (white[i] != 0) {
      state[i + 1] = 0;
      continue;
    }
    // state[i + 1] still holds the line above while state[i] is already rewritten for this line,
    // so one array serves both neighbours.
    const bool above = state[i + 1] != 0, left = state[i] != 0;
    const std::vector<std::size_t>& list = above && left ? corner : above ? lowerEdge : left ? rightEdge : all;
    std::uint8_t* base = flags + i;
    for (const std::size_t offset : list) base[offset] = 1;
    state[i + 1] = 1;
  }
}

void CutWhiteOutline2Impl::Cut(_LINE_ORDERING_DATA* line) {
  if (!line || line->isNull || !fits(*line)) return;
  const std::uint8_t* flags = flags_.row(0) + rx_;
  std::uint16_t* white = line->wordPlanes[line->inkNum - 1];
  const int colourPlanes = line->inkNum - 1;
  for (int i = 0; i < width_; ++i) {
    if (white[i] == 0 || !flags[i]) continue;
    // With asBase_, white that has no colour in its pixel stays even where it is marked.
    if (asBase_) {
      bool colour = false;
      for (int p = 0; p < colourPlanes && !colour; ++p) colour = line->wordPlanes[p][i] != 0;
      if (!colour) continue;
    }
    white[i] = 0;
  }
}
