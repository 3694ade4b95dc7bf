// Draws the sample shirt design of the main job: a round mountain badge on a pure white
// background, which the job knocks out so that the shirt gets no ink there.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 1440;

// Three bytes without padding, so a vector of them can go to libpng as packed RGB.
struct Rgb {
  unsigned char r, g, b;
};

class Canvas {
 public:
  Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight, Rgb{255, 255, 255}) {}
  // Points outside the canvas are dropped, so drawing code needs no clipping of its own.
  void set(int x, int y, Rgb c) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[static_cast<size_t>(y) * kWidth + x] = c;
  }
  bool write(const char* path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path, 0, pixels_.data(), 0, nullptr) != 0;
  }

 private:
  std::vector<Rgb> pixels_;
};

// Blends from a at t = 0 to b at t = 1: 40 and 250 at 0.5 give 145. Keep t within 0 to 1, or the
// result may not fit a byte.
Rgb mix(Rgb a, Rgb b, double t) {
  auto m = [t](unsigned char x, unsigned char y) {
    return static_cast<unsigned char>(std::lround(x + (y - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

void draw_badge(Canvas& canvas) {
  const double cx = kWidth / 2.0, cy = 640, radius = 480;
  const Rgb skyTop{40, 90, 200}, skyLow{250, 170, 60}, sun{255, 215, 40}, rock{70, 60, 110},
      snow{235, 240, 250}, hill{40, 150, 70}, ring{20, 20, 30};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
      if (d > radius) continue;
      if (d > radius - 36) {
        canvas.set(x, y, ring);
        continue;
      }
      // Inside the ring dy stays between -444 and 444, which keeps the blend factor within 0 to 1.
      Rgb c = mix(skyTop, skyLow, (dy + radius) / (2 * radius));
      // From here shapes are painted back to front by overwriting c: sun, mountain, hill.
      if (std::hypot(dx - 150, dy + 150) < 110) c = sun;
      const double peak = std::abs(dx + 60) * 1.1 - 180;  // mountain edge, y grows down
      // The summit lies at dx = -60, 180 rows above the centre. Snow reaches 90 rows below the
      // edge, but only above dy = -40.
      if (dy > peak) c = dy < peak + 90 && dy < -40 ? snow : rock;
      if (dy > 160 + 40 * std::sin(dx / 90)) c = hill;
      canvas.set(x, y, c);
    }
}

void draw_banner(Canvas& canvas) {
  // The stripe is dashed in steps of 40 pixels and has the same pure white as the background.
  const Rgb banner{200, 30, 50}, stripe{255, 255, 255};
  // The badge ends at row 1120, so starting at 1160 leaves a white gap.
  for (int y = 1160; y < 1290; ++y)
    for (int x = 180; x < kWidth - 180; ++x)
      canvas.set(x, y, (y > 1215 && y < 1235 && (x / 40) % 2 == 0) ? stripe : banner);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
    return 2;
  }
  Canvas canvas;
  draw_badge(canvas);
  draw_banner(canvas);
  if (!canvas.write(argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
