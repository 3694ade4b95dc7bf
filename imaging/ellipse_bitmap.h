#pragma once
// The structuring element of the white choke: a filled ellipse of radii rx, ry
// (boundary included) as a bit raster, with the point lists the choke marks.
#include <cstddef>
#include <vector>

// An offset from the ellipse centre.
struct Point2 {
  int x;
  int y;
  bool operator==(const Point2& other) const { return x == other.x && y == other.y; }
  bool operator!=(const Point2& other) const { return !(*this == other); }
};

class EllipseBitmap {
 public:
  explicit EllipseBitmap(int r);
  EllipseBitmap(int rx, int ry);

  int rx() const { return rx_; }
  int ry() const { return ry_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Row i, column j of the raster; false outside it.
  bool test(int i, int j) const;

  // Every point of the ellipse, rows top to bottom, columns left to right.
  std::vector<Point2> Points() const;
  // What the ellipse around x adds to the one around x - 1: points whose right
  // neighbour lies outside.
  std::vector<Point2> PointsOfLeftEllipseDifference() const;
  // What it adds to the one around the same pixel a line above: points whose lower
  // neighbour lies outside.
  std::vector<Point2> PointsOfUpperEllipseDifference() const;
  // What it adds to both of those together.
  std::vector<Point2> PointsOfLeftAndUpperEllipseDifference() const;

 private:
  Point2 offset(int i, int j) const { return {j - rx_, i - ry_}; }

  int rx_;
  int width_;
  int ry_;
  int height_;
  int stride_;  // bits a row
  std::vector<bool> bits_;
};
