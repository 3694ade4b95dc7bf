#pragma once
// Where the preview, its rulers and labels go, in the window's own coordinates: points,
// origin at the bottom left, y growing upwards. The widgets map them to Qt's at the end.
#include <QRect>
#include <QString>

#include <vector>

namespace pym::viewer {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};
struct Size {
  double w = 0, h = 0;
};
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// A y-up box as a Qt rectangle in a parent `height` points high.
QRect to_qt(const Box& box, double height);
// A Qt rectangle of that parent as a y-up box.
Box from_qt(const QRect& rect, double height);

// Label sizes come from the window; the layout only places them.
struct LayoutInput {
  Box frame;  // the window view's frame
  int platenX = 14, platenY = 16;
  Size minX, maxX, minY, maxY, zoomMin, zoomMax;
};

struct Layout {
  double scale = 0;  // points per inch
  Box preview;       // the scroll view, the window view's rect, the image's size
  Point minX, maxX, minY, maxY, zoomMin, zoomMax;  // label origins
  Box slider;
};

Layout lay_out(const LayoutInput& in);

// The fixed origins of the controls beside the preview.
inline constexpr Point kBackgroundLabel{400, 23}, kColourWell{541, 20}, kLayerLabel{400, 56},
    kLayerPopup{539, 50}, kWhiteCheck{689, 38}, kSpecialCheck{689, 16};

struct ScaleInput {
  Box scroll;         // the scroll view's frame
  Point content;      // origin of the scroll view's content view
  Box visible;        // the image view's visible rectangle, its own y-up coordinates
  Size image;         // the image view's frame size
  double imageHeight = 0;  // the image's current height
  int platenY = 16;
  Size minX, maxX, minY, maxY, zeroX, zeroY;
};

struct Scale {
  Point center;
  double rate = 0;
  QString minX, maxX, minY, maxY;  // lower x, upper x, top, bottom
  Point zeroX, zeroY;
  bool zeroXShown = true, zeroYShown = true;
  bool minXShown = true, maxXShown = true, minYShown = true, maxYShown = true;
  Box topStrip, leftStrip;  // what to redraw
};

Scale scale_rulers(const ScaleInput& in);

struct Tick {
  Box box;
  bool major = false;
};

// The inch ticks above (horizontal) and left of (vertical) the preview.
std::vector<Tick> ruler_ticks(int platenX, int platenY, double rate, Point center, const Box& rect);

}  // namespace pym::viewer
