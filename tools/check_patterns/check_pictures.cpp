// The pictures of the procedure pages: the item on the platen seen from above, with the
// pattern on it (a comb pair, or a row of blocks with the middle one marked).
#include "tools/check_patterns/check_pictures.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace pym::patterns {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

struct Rgb {
  unsigned char r, g, b;
};

class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, Rgb{236, 236, 236}) {}
  void fill(int x0, int y0, int w, int h, Rgb c) {
    for (int y = std::max(y0, 0); y < std::min(y0 + h, kHeight); ++y)
      for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x)
        pixels_[static_cast<std::size_t>(y) * kWidth + x] = c;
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
constexpr Rgb kReference{20, 20, 20};

Rgb InkColour(Ink ink) {
  switch (ink) {
    case Ink::White: return {250, 250, 250};
    case Ink::Special: return {240, 120, 20};
    case Ink::Colour: break;
  }
  return {0, 140, 200};
}

void DrawGround(Canvas& c, Ground ground) {
  c.fill(40, 20, 240, 160, {150, 150, 160});  // platen
  c.frame(40, 20, 240, 160, kOutline);
  if (ground == Ground::Shirt) {
    c.fill(70, 30, 180, 150, {70, 80, 110});
    c.fill(50, 30, 40, 50, {70, 80, 110});   // sleeves
    c.fill(230, 30, 40, 50, {70, 80, 110});
  } else if (ground == Ground::Paper) {
    c.fill(80, 35, 160, 130, {255, 255, 250});
    c.frame(80, 35, 160, 130, kOutline);
  }
}

// Reference comb above, checked comb below it; `offset` moves the lower one.
void DrawComb(Canvas& c, int left, int top, int width, Ink ink, int offset) {
  for (int x = 0; x + 2 <= width; x += 8) {
    c.fill(left + x, top, 2, 20, kReference);
    c.fill(left + x + offset, top + 20, 2, 20, InkColour(ink));
  }
}

}  // namespace

bool WritePicture(const Picture& p, const std::string& path) {
  Canvas c;
  DrawGround(c, p.ground);
  if (p.blocks) {
    for (int i = 0; i < 5; ++i) {
      DrawComb(c, 96 + i * 28, 80, 20, p.ink, i - 2);
      if (i == 2) c.frame(94 + i * 28, 76, 24, 48, {200, 30, 30});
    }
  } else {
    DrawComb(c, 110, 80, 100, p.ink, p.offset);
  }
  return c.write(path);
}

}  // namespace pym::patterns
