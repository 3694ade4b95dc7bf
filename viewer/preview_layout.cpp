/*
 * Turns window, platen and scroll measurements into places for the preview, its labels and its
 * ticks. The functions keep no state and work in y-up points, which to_qt flips for painting.
 * lay_out fits the preview into the frame, scale_rulers derives the centre, rate and label texts
 * from the scroll position, and ruler_ticks needs such a rate and centre.
 */
#include "viewer/preview_layout.h"

#include <algorithm>
#include <cmath>

namespace pym::viewer {

QRect to_qt(const Box& b, double height) {
  // The top edge is what the parent's height leaves above the box: y 10 and h 20 in a height of
  // 100 give a Qt y of 70.
  return QRect(static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(height - b.y - b.h)),
               static_cast<int>(std::lround(b.w)), static_cast<int>(std::lround(b.h)));
}

Box from_qt(const QRect& r, double height) {
  return {double(r.x()), height - r.y() - r.height(), double(r.width()), double(r.height())};
}

Layout lay_out(const LayoutInput& in) {
  Layout out;
  // A frame of 1265 x 878 at the origin leaves 800 x 720. A 14 x 16 platen then gets min(800 / 16,
  // 720 / 18) = 40 points an inch and a preview of 560 x 640 at (540, 206).
  const double a = in.frame.x + in.frame.w - 465;
  const double b = in.frame.y + in.frame.h - 158;
  const int px = in.platenX, py = in.platenY;
  // Every platen up to 16 x 18 is drawn at the scale of 16 x 18, so sizes compare.
  if (px <= 16 && py <= 18)
    out.scale = std::min(a / 16, b / 18);
  else
    out.scale = std::min(a / px, b / py);
  // A frame smaller than the margins would give a negative scale; the preview shrinks to nothing
  // instead.
  out.scale = std::max(out.scale, 0.0);
  const double iw = px * out.scale, ih = py * out.scale;
  const double x = (a - iw) / 2 + 420, y = b - ih + 126;
  out.preview = {x, y, iw, ih};
  out.minX = {x - in.minX.w / 2, y + ih + 10};
  out.maxX = {x + iw - in.maxX.w / 2, y + ih + 10};
  out.minY = {x - in.minY.w - 10, y + ih - in.minY.h / 2};
  out.maxY = {x - in.maxY.w - 10, y - in.maxY.h / 2};
  out.zoomMin = {x - in.zoomMin.w, y - 36};
  out.zoomMax = {x + iw, y - 36};
  out.slider = {x, y - 36, iw, 26};
  return out;
}

Scale scale_rulers(const ScaleInput& in) {
  Scale out;
  const Box& s = in.scroll;
  const Box& v = in.visible;
  const double iw = in.image.w, ih = in.image.h;
  out.center = {s.x + in.content.x - v.x + iw / 2, s.y + in.content.y - v.y + ih / 2};
  out.rate = in.platenY > 0 ? in.imageHeight / in.platenY : 0;
  // Keeps the label divisions off zero, while out.rate itself stays 0 for the caller.
  const double rate = out.rate > 0 ? out.rate : 1;
  const auto label = [](double inches) { return QString::asprintf("%.1f", inches); };
  // For an image 560 wide at rate 40 whose left 280 points are visible, with content.x 0, the
  // labels read -7.0 and 0.0.
  out.minX = label((v.x + in.content.x - iw / 2) / rate);
  out.maxX = label((v.x + in.content.x - iw / 2 + v.w) / rate);
  out.maxY = label(-(v.y + in.content.y - ih / 2) / rate);
  out.minY = label(-(v.y + in.content.y - ih / 2 + v.h) / rate);

  const double cx = out.center.x, cy = out.center.y;
  out.zeroX = {cx - in.zeroX.w / 2, s.y + s.h + 10};
  out.zeroXShown = !(cx < s.x || cx > s.x + s.w);
  out.zeroY = {s.x - in.zeroY.w - 10, cy - in.zeroY.h / 2};
  out.zeroYShown = !(cy < s.y || cy > s.y + s.h);

  // An end label gives way when the centre comes within half its length of that end, where the
  // zero label would cover it: with s.x 100 and a width of 40, for cx from 100 to below 120.
  out.minXShown = !(s.x <= cx && cx < s.x + in.minX.w / 2);
  out.maxXShown = !(s.x + s.w - in.maxX.w / 2 < cx && cx <= s.x + s.w);
  out.maxYShown = !(s.y <= cy && cy < s.y + in.maxY.h / 2);
  out.minYShown = !(s.y + s.h - in.minY.h / 2 < cy && cy <= s.y + s.h);

  out.topStrip = {s.x - 2, s.y + s.h, s.w + 4, 10};
  out.leftStrip = {s.x - 10, s.y - 2, 10, s.h + 4};
  return out;
}

std::vector<Tick> ruler_ticks(int platenX, int platenY, double rate, Point center, const Box& rect) {
  std::vector<Tick> ticks;
  if (platenX > 0) {
    // Counts whole inches from the centre: 14 gives -7 to 7 with long ticks at -7, 0 and 7, while
    // 15 gives the same range with a long tick only at 0.
    for (int i = -(platenX / 2); 2 * i <= platenX; ++i) {
      const double x = i * rate + center.x;
      if (x < rect.x - 1 || x > rect.x + rect.w + 1) continue;
      const bool major = (2 * i) % platenX == 0;
      ticks.push_back({{x, rect.y + rect.h, 1, major ? 10.0 : 5.0}, major});
    }
  }
  if (platenY > 0) {
    for (int i = -(platenY / 2); 2 * i <= platenY; ++i) {
      const double y = i * rate + center.y;
      if (y < rect.y - 1 || y > rect.y + rect.h + 1) continue;
      const bool major = (2 * i) % platenY == 0;
      ticks.push_back(major ? Tick{{rect.x - 10, y, 10, 1}, true} : Tick{{rect.x - 5, y, 5, 1}, false});
    }
  }
  return ticks;
}

}  // namespace pym::viewer
