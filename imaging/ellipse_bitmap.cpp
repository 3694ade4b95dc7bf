/*
 * Rasterises a filled ellipse once in the constructor, then scans that raster to list offsets from
 * its centre. The difference lists rely on test() being false outside the raster and on the shape
 * being symmetric and unbroken, so they search only from the centre towards the right or lower
 * edge.
 */
#include "imaging/ellipse_bitmap.h"

#include <cstdint>

EllipseBitmap::EllipseBitmap(int r) : EllipseBitmap(r, r) {}

EllipseBitmap::EllipseBitmap(int rx, int ry)
    : rx_(rx < 0 ? 0 : rx), width_(2 * rx_ + 1), ry_(ry < 0 ? 0 : ry), height_(2 * ry_ + 1),
      stride_((2 * rx_ + 8) / 8 * 8),
      bits_(static_cast<std::size_t>(height_) * static_cast<std::size_t>(stride_)) {
  const std::int64_t a = std::int64_t{rx_} * rx_, b = std::int64_t{ry_} * ry_;
  for (int i = 0; i < height_; ++i) {
    for (int j = 0; j < width_; ++j) {
      const std::int64_t di = ry_ - i, dj = rx_ - j;
      // The ellipse equation multiplied out: no division, so a zero radius works and gives a
      // straight line of points. With both radii 1 the corners fail (2 > 1), leaving five points.
      bits_[static_cast<std::size_t>(i) * stride_ + j] = a * di * di + b * dj * dj <= a * b;
    }
  }
}

bool EllipseBitmap::test(int i, int j) const {
  if (i < 0 || i >= height_ || j < 0 || j >= width_) return false;
  return bits_[static_cast<std::size_t>(i) * stride_ + j];
}

std::vector<Point2> EllipseBitmap::Points() const {
  std::vector<Point2> points;
  for (int i = 0; i < height_; ++i)
    for (int j = 0; j < width_; ++j)
      if (test(i, j)) points.push_back(offset(i, j));
  return points;
}

std::vector<Point2> EllipseBitmap::PointsOfLeftEllipseDifference() const {
  std::vector<Point2> points;
  for (int i = 0; i < height_; ++i) {
    // The centre column is set in every row, so each row yields one point, its rightmost; radii of
    // 1 give (0, -1), (1, 0) and (0, 1).
    for (int j = rx_; j <= width_ - 2; ++j)
      if (test(i, j) && !test(i, j + 1)) points.push_back(offset(i, j));
    if (test(i, width_ - 1)) points.push_back(offset(i, width_ - 1));
  }
  return points;
}

std::vector<Point2> EllipseBitmap::PointsOfUpperEllipseDifference() const {
  std::vector<Point2> points;
  for (int i = ry_; i <= height_ - 2; ++i)
    for (int j = 0; j < width_; ++j)
      if (test(i, j) && !test(i + 1, j)) points.push_back(offset(i, j));
  for (int j = 0; j < width_; ++j)
    if (test(height_ - 1, j)) points.push_back(offset(height_ - 1, j));
  return points;
}

std::vector<Point2> EllipseBitmap::PointsOfLeftAndUpperEllipseDifference() const {
  std::vector<Point2> points;
  for (int i = ry_; i <= height_ - 2; ++i) {
    for (int j = rx_; j <= width_ - 2; ++j)
      if (test(i, j) && !test(i, j + 1) && !test(i + 1, j)) points.push_back(offset(i, j));
    if (test(i, width_ - 1)) points.push_back(offset(i, width_ - 1));
  }
  const int last = height_ - 1;
  // Below the last row lies nothing of the raster, so only the right neighbour needs a test.
  for (int j = rx_; j <= width_ - 1; ++j)
    if (test(last, j) && !test(last, j + 1)) points.push_back(offset(last, j));
  return points;
}
