#include "imaging/white_choke.h"

#include <algorithm>
#include <cstring>

namespace {

int radius(int value) { return value < 0 ? 0 : value; }

// Every row of a filled ellipse is one unbroken run of points.
template <class Run>
std::vector<Run> rows_of(const std::vector<Point2>& points) {
  std::vector<Run> rows;
  for (const Point2& p : points) {
    if (!rows.empty() && rows.back().y == p.y) {
      ++rows.back().length;
    } else {
      rows.push_back({p.y, p.x, 1});
    }
  }
  return rows;
}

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
      cornerPoints_(ellipse_.PointsOfLeftAndUpperEllipseDifference()), rows_(rows_of<Run>(allPoints_)),
      r_(std::max(rx_, ry_)),
      flags_(2 * r_ + 1, width_ + 2 * rx_), noWhite_(static_cast<std::size_t>(width_) + 2, 1),
      asBase_(white.asBase != 0) {
  flags_.FlagAll();
}

std::vector<std::size_t> CutWhiteOutline2Impl::PointToIndex(std::vector<Point2> const& points) const {
  std::vector<std::size_t> offsets;
  offsets_into(points, offsets);
  return offsets;
}

void CutWhiteOutline2Impl::offsets_into(std::vector<Point2> const& points,
                                        std::vector<std::size_t>& offsets) const {
  offsets.clear();
  for (const Point2& p : points)
    offsets.push_back(flags_.stride() * flags_.physical_row(r_ + p.y) + static_cast<std::size_t>(p.x + rx_));
}

bool CutWhiteOutline2Impl::fits(const _LINE_ORDERING_DATA& line) const {
  return line.is16bit && line.wordPlanes && line.inkNum >= 1 && line.dataSize >= width_;
}

void CutWhiteOutline2Impl::AddLine(_LINE_ORDERING_DATA* line) {
  flags_.Rotate();
  flags_.CopyToBack(0);
  // Pixels within rx of the left and right page edges (flag column c is pixel c - rx).
  flags_.CopyToBack(1, 0, 2 * static_cast<std::size_t>(rx_));
  flags_.CopyToBack(1, static_cast<std::size_t>(width_), 2 * static_cast<std::size_t>(rx_));
  if (!line || !fits(*line)) {  // an empty line has no white anywhere
    flags_.FlagAll();
    return;
  }
  mark(line->wordPlanes[line->inkNum - 1]);
}

namespace {

// Short runs are the common case around holes; a call to memset would cost more.
void set_flags(std::uint8_t* flags, std::size_t count) {
  if (count > 16) {
    std::memset(flags, 1, count);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) flags[k] = 1;
}

}  // namespace

// Marks the ellipse around every pixel without white; where the left or upper
// neighbour had none either, only what its ellipse has not marked already. Pixels
// next to each other that take the same list are marked together, a run of flags
// per point, which sets exactly the flags the pixels would one by one.
void CutWhiteOutline2Impl::mark(const std::uint16_t* white) {
  rowOffsets_.clear();
  for (const Run& run : rows_)
    rowOffsets_.push_back(flags_.stride() * flags_.physical_row(r_ + run.y) + static_cast<std::size_t>(run.x + rx_));
  offsets_into(rightEdgePoints_, rightEdge_);
  offsets_into(lowerEdgePoints_, lowerEdge_);
  offsets_into(cornerPoints_, corner_);
  const int width = width_;  // locals: the flag stores could alias the members
  std::uint8_t* flags = flags_.data();
  const std::uint8_t* above = noWhite_.data() + 1;  // still the last line's
  const auto mark_list = [flags](const std::vector<std::size_t>& list, int start, int count) {
    for (const std::size_t offset : list) set_flags(flags + offset + start, static_cast<std::size_t>(count));
  };
  for (int i = 0; i < width;) {
    if (white[i] != 0) {
      ++i;
      continue;
    }
    if (i > 0 && white[i - 1] != 0) {  // the left neighbour has white
      if (above[i]) {
        mark_list(lowerEdge_, i, 1);
      } else {
        for (std::size_t k = 0; k < rows_.size(); ++k) set_flags(flags + rowOffsets_[k] + i, rows_[k].length);
      }
      ++i;
      continue;
    }
    // From here the left neighbour lacks white; the list follows the pixel above.
    const std::uint8_t upper = above[i];
    int end = i + 1;
    while (end < width && white[end] == 0 && above[end] == upper) ++end;
    mark_list(upper ? corner_ : rightEdge_, i, end - i);
    i = end;
  }
  std::uint8_t* state = noWhite_.data() + 1;
  for (int i = 0; i < width; ++i) state[i] = white[i] == 0 ? 1 : 0;
}

void CutWhiteOutline2Impl::Cut(_LINE_ORDERING_DATA* line) {
  if (!line || line->isNull || !fits(*line)) return;
  const int width = width_;  // locals: the stores below could alias the members
  const std::uint8_t* flags = flags_.row(0) + rx_;
  std::uint16_t* white = line->wordPlanes[line->inkNum - 1];
  std::uint16_t* const* colour = line->wordPlanes;
  const int colourPlanes = line->inkNum - 1;
  const bool asBase = asBase_;
  for (int i = 0; i < width; ++i) {
    if (!flags[i] || white[i] == 0) continue;
    // In as-a-base mode only pixels that carry colour lose their white.
    bool cut = !asBase;
    for (int p = 0; p < colourPlanes && !cut; ++p) cut = colour[p][i] != 0;
    if (cut) white[i] = 0;
  }
}
