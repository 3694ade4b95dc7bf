#pragma once
// A chart of flat sRGB patches printed through the imaging pipeline and shown as the
// job-file viewer shows the job: what each patch looks like in the preview. Header only,
// for the colour-accuracy benchmark and the tests (each links the pipeline and reader).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/img_process.h"
#include "jobfile/options/print_info.h"
#include "jobfile/reader/vqp_file.h"

namespace pym::colour_chart {

struct Rgb {
  std::uint8_t r, g, b;
};

// The mean colour shown in the middle of each patch, and the rendered chart (top-down RGB).
struct Shown {
  std::vector<std::array<double, 3>> patches;
  int width = 0, height = 0;
  std::vector<std::uint8_t> picture;
};

inline constexpr int kPatch = 48;    // input pixels a side
inline constexpr int kColumns = 32;  // patches a row

namespace detail {

struct Sink {
  std::array<std::vector<std::uint8_t>, 4> streams;
  static int send(const std::uint8_t* data, int length, void* user, std::int8_t pad, int stream, std::int8_t flush) {
    auto& sink = *static_cast<Sink*>(user);
    if (stream < 0 || stream > 3) return -494;
    auto& out = sink.streams[static_cast<std::size_t>(stream)];
    if (flush) {
      sink.streams[0].insert(sink.streams[0].end(), out.begin(), out.end());
      out.clear();
      return 0;
    }
    if (length > 0) out.insert(out.end(), data, data + length);
    if (pad)
      while (out.size() % 4 != 0) out.push_back(0);
    return 0;
  }
};

inline std::vector<std::uint8_t> print_page(const PYM6SP_OPTION& option, const std::vector<std::uint8_t>& rgb,
                                            int width, int lines) {
  Sink sink;
  int error = 0;
  void* h = OpenVQImgProcessParam(width, &sink, &Sink::send, &error, PYM6SP_OptionToPrintInfo(option),
                                  PYM6SP_OptionToOutputInfo(1, option));
  if (error != 0) throw std::runtime_error("pipeline open failed: " + std::to_string(error));
  const std::int32_t header[10] = {40, width, lines};
  int rc = VQImgProcess(h, rgb.data(), header, 0, 0, 0);
  if (rc == 0) rc = VQEndPage(h, 0);
  const int closed = CloseVQImgProcessParam(h);
  if (rc != 0 || closed != 0) throw std::runtime_error("pipeline failed: " + std::to_string(rc ? rc : closed));
  return sink.streams[0];
}

// The viewer's picture of the job's total layer: top-down RGB of the display grid.
inline std::vector<std::uint8_t> show_job(const std::vector<std::uint8_t>& job, const std::string& path,
                                          std::uint32_t garment, int& width, int& height) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(job.data()), static_cast<std::streamsize>(job.size()));
  CVqpFile file(path.c_str());
  char message[CVqpFile::kMessageSize] = {};
  unsigned background = garment;
  if (const int rc = file.LoadData(message, 0, &background, false, false); rc != 0)
    throw std::runtime_error("job does not load: " + std::string(message));
  if (!file.ReShow(file.GetLayerCount(), false, false, garment)) throw std::runtime_error("job does not render");
  width = file.GetPreviewWidth();
  height = file.GetDisplayHeight();
  const unsigned char* bgr = file.GetPreviewBitmap();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
            bgr[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3 + (2 - c)];
  return rgb;
}

}  // namespace detail

// Prints the patches, kColumns a row, and shows the job on `garment` (0xBBGGRR); `path`
// is where the job file is written to be read back.
inline Shown print_and_show(const PYM6SP_OPTION& option, std::span<const Rgb> patches, std::uint32_t garment,
                            const std::string& path) {
  const int rows = static_cast<int>((patches.size() + kColumns - 1) / kColumns);
  const int width = kColumns * kPatch, lines = rows * kPatch;
  std::vector<std::uint8_t> page(static_cast<std::size_t>(width) * lines * 3, 255);
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const int px = static_cast<int>(i % kColumns) * kPatch, py = static_cast<int>(i / kColumns) * kPatch;
    for (int y = py; y < py + kPatch; ++y)
      for (int x = px; x < px + kPatch; ++x) {
        std::uint8_t* p = &page[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = patches[i].r, p[1] = patches[i].g, p[2] = patches[i].b;
      }
  }
  // Where the page lies on the display grid: a grey page shows its extent on any garment.
  int dw = 0, dh = 0;
  const std::vector<std::uint8_t> grey(page.size(), 128);
  const auto extent = detail::show_job(detail::print_page(option, grey, width, lines), path, garment, dw, dh);
  int x0 = dw, x1 = -1, y0 = dh, y1 = -1;
  const std::uint8_t bare[3] = {std::uint8_t(garment & 0xFF), std::uint8_t(garment >> 8 & 0xFF), std::uint8_t(garment >> 16 & 0xFF)};
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      const std::uint8_t* p = &extent[(static_cast<std::size_t>(y) * dw + x) * 3];
      if (std::equal(p, p + 3, bare)) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  if (x1 < x0 || y1 < y0) throw std::runtime_error("the page shows no ink");
  Shown shown;
  const auto all = detail::show_job(detail::print_page(option, page, width, lines), path, garment, dw, dh);
  shown.width = x1 - x0 + 1;
  shown.height = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y)
    shown.picture.insert(shown.picture.end(), all.begin() + (static_cast<std::ptrdiff_t>(y) * dw + x0) * 3,
                         all.begin() + (static_cast<std::ptrdiff_t>(y) * dw + x1 + 1) * 3);
  const double sx = double(shown.width) / width, sy = double(shown.height) / lines;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const int px = static_cast<int>(i % kColumns) * kPatch, py = static_cast<int>(i / kColumns) * kPatch;
    // The middle half of the patch, clear of its edges.
    const int ax = static_cast<int>((px + kPatch / 4) * sx), bx = static_cast<int>((px + 3 * kPatch / 4) * sx);
    const int ay = static_cast<int>((py + kPatch / 4) * sy), by = static_cast<int>((py + 3 * kPatch / 4) * sy);
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = ay; y < std::max(by, ay + 1); ++y)
      for (int x = ax; x < std::max(bx, ax + 1); ++x) {
        const std::uint8_t* p = &shown.picture[(static_cast<std::size_t>(y) * shown.width + x) * 3];
        for (int c = 0; c < 3; ++c) sum[c] += p[c];
        ++n;
      }
    for (auto& v : sum) v /= n;
    shown.patches.push_back(sum);
  }
  return shown;
}

}  // namespace pym::colour_chart
