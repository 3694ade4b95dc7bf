#pragma once
// The white-underbase choke: white survives at a pixel only when no pixel without
// white, and no point beyond the page, lies within an ellipse around it. In
// as-a-base mode white is removed only where the pixel also carries colour.
// The band driver adds each line as it enters its ring and cuts the line that
// leaves it r = max(rx, ry) lines later.
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/cut_flags.h"
#include "imaging/ellipse_bitmap.h"
#include "imaging/line_ordering_data.h"
#include "jobfile/options/print_info.h"

class CutWhiteOutline2 {
 public:
  virtual ~CutWhiteOutline2() = default;
  // The line entering the ring, or NULL for an empty line.
  virtual void AddLine(_LINE_ORDERING_DATA* line) = 0;
  // Removes white from the line leaving the ring.
  virtual void Cut(_LINE_ORDERING_DATA* line) = 0;

  // The elliptic choke when the job prints white with a radius, else one that does nothing.
  static std::unique_ptr<CutWhiteOutline2> Create(WHITEDATA_TYPE const& white, int width);
};

class NullCutWhiteOutline2 final : public CutWhiteOutline2 {
 public:
  void AddLine(_LINE_ORDERING_DATA*) override {}
  void Cut(_LINE_ORDERING_DATA*) override {}
};

class CutWhiteOutline2Impl final : public CutWhiteOutline2 {
 public:
  CutWhiteOutline2Impl(WHITEDATA_TYPE const& white, int width);
  void AddLine(_LINE_ORDERING_DATA* line) override;
  void Cut(_LINE_ORDERING_DATA* line) override;

  // Flag offsets of the points for pixel 0 of the line just added (row map as it is now).
  std::vector<std::size_t> PointToIndex(std::vector<Point2> const& points) const;

 private:
  // One row of the ellipse as a run of flags: the whole ellipse is marked row by row.
  struct Run {
    int y;
    int x;
    std::size_t length;
  };

  bool fits(const _LINE_ORDERING_DATA& line) const;
  void offsets_into(std::vector<Point2> const& points, std::vector<std::size_t>& offsets) const;
  void mark(const std::uint16_t* white);

  int width_;
  int rx_;
  int ry_;
  EllipseBitmap ellipse_;
  std::vector<Point2> allPoints_;
  std::vector<Point2> rightEdgePoints_;
  std::vector<Point2> lowerEdgePoints_;
  std::vector<Point2> cornerPoints_;
  std::vector<Run> rows_;  // the ellipse's rows, from allPoints_
  int r_;
  CutFlags flags_;
  std::vector<std::uint8_t> noWhite_;  // entry k + 1: pixel k of the last added line had no white
  bool asBase_;
  // Offsets of the line being added, kept to spare an allocation a line.
  std::vector<std::size_t> rowOffsets_, rightEdge_, lowerEdge_, corner_;
};
