// The pictures of the procedure pages: the item on the platen seen from above with the
// pattern printed on it, drawn from the pattern's own planes (the middle block framed on
// the reading pages), or a result example: a colour mark on its white underbase.
#include "tools/check_patterns/check_pictures.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tools/check_patterns/pattern_drawing.h"

namespace pym::patterns {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 260;

struct Rgb {
  unsigned char r, g, b;
};

class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, Rgb{236, 236, 236}) {}
  Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
  void fill(int x0, int y0, int w, int h, Rgb c) {
    for (int y = std::max(y0, 0); y < std::min(y0 + h, kHeight); ++y)
      for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x) at(x, y) = c;
  }
  void frame(int x0, int y0, int w, int h, Rgb c) {
    fill(x0, y0, w, 2, c);
    fill(x0, y0 + h - 2, w, 2, c);
    fill(x0, y0, 2, h, c);
    fill(x0 + w - 2, y0, 2, h, c);
  }
  bool write(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr) != 0;
  }

 private:
  std::vector<Rgb> pixels_;
};

constexpr Rgb kOutline{60, 60, 60};
constexpr Rgb kShirt{70, 80, 110};
constexpr Rgb kPaper{30, 30, 34};  // the pages ask for black paper where white is read

// Where the printed item lies on the canvas.
struct Item {
  int x, y, w, h;
  Rgb colour;
};

Item DrawGround(Canvas& c, Ground ground) {
  c.fill(20, 10, 320, 240, {150, 150, 160});  // platen
  c.frame(20, 10, 320, 240, kOutline);
  if (ground == Ground::Shirt) {
    c.fill(60, 20, 240, 230, kShirt);
    c.fill(30, 20, 50, 70, kShirt);  // sleeves
    c.fill(280, 20, 50, 70, kShirt);
    return {70, 30, 220, 210, kShirt};
  }
  const Rgb paper = ground == Ground::Paper ? kPaper : Rgb{255, 255, 250};  // else a white sheet
  c.fill(40, 20, 280, 220, paper);
  c.frame(40, 20, 280, 220, kOutline);
  return {45, 25, 270, 210, paper};
}

// Subtractive mixing of the inks over white or over the ground.
Rgb Mix(Rgb ground, const double cover[kPlaneCount]) {
  double r = ground.r, g = ground.g, b = ground.b;
  auto toward = [&](double amount, double tr, double tg, double tb) {
    r += (tr - r) * amount, g += (tg - g) * amount, b += (tb - b) * amount;
  };
  toward(cover[kW], 250, 250, 250);
  auto absorb = [&](double amount, double kr, double kg, double kb) {
    r *= 1 - amount * kr, g *= 1 - amount * kg, b *= 1 - amount * kb;
  };
  absorb(cover[kC], 1.0, 0.3, 0.0);
  absorb(cover[kM], 0.1, 1.0, 0.3);
  absorb(cover[kY], 0.0, 0.1, 1.0);
  absorb(cover[kK], 0.95, 0.95, 0.95);
  absorb(cover[kS1], 0.0, 0.55, 0.95);
  absorb(cover[kS2], 0.9, 0.2, 0.8);
  return {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b)};
}

void DrawPattern(Canvas& c, const Item& item, const Pattern& pattern, bool framed) {
  const PlaneImage image = Draw(pattern);
  const double scale = std::max(double(kPageDots) / item.w, double(image.height()) / item.h);
  constexpr int kSample = 4;  // every fourth dot each way is enough for a coverage
  for (int py = 0; py < item.h; ++py)
    for (int px = 0; px < item.w; ++px) {
      const int x0 = static_cast<int>(px * scale), y0 = static_cast<int>(py * scale);
      const int x1 = static_cast<int>((px + 1) * scale), y1 = static_cast<int>((py + 1) * scale);
      if (y0 >= image.height()) continue;
      double cover[kPlaneCount] = {};
      int samples = 0;
      for (int y = y0; y < y1; y += kSample)
        for (int x = x0; x < x1; x += kSample, ++samples)
          for (int plane = 0; plane < kPlaneCount; ++plane) cover[plane] += image.dot(plane, x, y) ? 1 : 0;
      if (samples == 0) continue;
      for (double& v : cover) v = std::sqrt(v / samples);  // fine lines stay visible at this scale
      c.at(item.x + px, item.y + py) = Mix(item.colour, cover);
    }
  if (framed) {
    const Area a = MiddleBlock(pattern);
    c.frame(item.x + static_cast<int>(a.x / scale) - 2, item.y + static_cast<int>(a.y / scale) - 2,
            static_cast<int>(a.width / scale) + 4, static_cast<int>(a.height / scale) + 4, {220, 30, 30});
  }
}

const Pattern* Named(const char* name) {
  for (const Pattern& p : kPatterns)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

}  // namespace

bool WritePicture(const Picture& p, const std::string& path) {
  Canvas c;
  const Item item = DrawGround(c, p.ground);
  if (p.pattern != nullptr) {
    const Pattern* pattern = Named(p.pattern);
    if (pattern == nullptr) return false;
    DrawPattern(c, item, *pattern, p.framed);
  } else {
    // The white underbase where it belongs, the colour print moved by the offset.
    const int x = item.x + item.w / 2 - 50, y = item.y + item.h / 2 - 50;
    c.fill(x, y, 100, 100, {250, 250, 250});
    c.fill(x + p.offset / 6, y, 100, 100, {0, 140, 200});
  }
  return c.write(path);
}

}  // namespace pym::patterns
