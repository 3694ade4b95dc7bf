/*
 * Estimates how many seconds a job takes to print by reading it once from the front. Process gets
 * the layer count, platen width and pause from the header, ProcessGraphic_One turns a graphic's
 * line range into scans and a time, and ProcessGraphic joins these times with the waits between
 * graphics. The steps share the read position of job_, so they must run in that order after Open.
 */
#include "jobfile/tools/print_time.h"

#include <algorithm>
#include <cmath>

#include "jobfile/vq_format.h"

namespace vq = pym::vq;
namespace sg = pym::vq::start_graphic;

namespace {

constexpr int kPixelsPerInch600 = 600;
// Scans per pass by graphic mode code 8 to 12.
constexpr std::uint32_t kModeDivisor[] = {288, 240, 336, 288, 240};
constexpr std::size_t kStartLayerCount = vq::job_start::kLayerCount - vq::job_start::kMarkSize;

}  // namespace

int CPrintTime::Open(const char* path) {
  if (int r = job_.Open(path, 0); r < 0) return r;
  return job_.CheckJobStart();
}

int CPrintTime::Close() { return job_.Close(); }

// The width is cut to whole inches: 4799 pixels count as 7. A file that ends early returns 0 and
// leaves the values found so far.
std::int64_t CPrintTime::ProcessHeader(int* layers, int* widthInches, std::int8_t* pause) {
  *layers = 0;
  *widthInches = 0;
  *pause = 0;
  for (;;) {
    const std::int64_t r = job_.ReadCommand();
    if (r <= 0) return r;
    if (job_.IsJobStart()) *layers = job_.Payload().GetByte(kStartLayerCount);
    else if (job_.Is(vq::code::kPlatenSize))
      *widthInches = job_.Payload().GetWord(vq::platen_size::kWidth) / kPixelsPerInch600;
    else if (job_.Is(vq::code::kDriverSettings2))
      *pause = static_cast<std::int8_t>(job_.Payload().GetByte(vq::driver_settings2::kPauseOn));
    else if (job_.Is(vq::code::kHeadFastMove))
      return r;
  }
}

std::uint32_t CPrintTime::ProcessGraphic_CalcScan(std::uint32_t lines, std::int8_t withColour,
                                                  std::int8_t whiteKind, std::uint32_t dpi,
                                                  std::uint32_t passes, std::int8_t pause,
                                                  std::int8_t doubleScan, std::uint8_t modeCode) {
  // At 600 dpi without a pause or double scan, 1000 lines of colour alone give a = 1840, which is
  // five scans of 420 lines when rounded up, plus one extra: 6 for each pass.
  const std::uint64_t n = lines;
  std::uint64_t a;
  bool extra = true;
  if (withColour && whiteKind) {
    // Colour and white in one graphic: the white leads the colour by a fixed run.
    struct Run {
      std::uint64_t lead, firstBelow, halfLead, secondBelow;
    };
    const Run run = dpi == 900 ? Run{2520, 3880, 1260, 5140}
                  : dpi == 1200 ? Run{3360, 5173, 1680, 6853}
                                : Run{1680, 2587, 840, 3427};
    // The amount added depends on the length of the graphic: with the last row, 1000 lines give
    // 3680, 3000 give 6840 and 4000 give 7426. Only the longest range gets the extra scans.
    extra = false;
    if (n < run.firstBelow) a = 2 * n + run.lead;
    else if (n < run.secondBelow) a = 2 * n + run.halfLead;
    else a = n + run.secondBelow - 1, extra = true;
  } else {
    a = n + (dpi == 900 ? 1260 : dpi == 1200 ? 1680 : 840);
  }
  // Doubling comes after the extra scans are added, so those count twice too. Its divisor of 336
  // takes precedence over the mode table.
  const bool twice = withColour && doubleScan;
  std::uint64_t divisor = 420;
  if (twice) divisor = 336;
  else if (whiteKind) divisor = (modeCode >= 8 && modeCode <= 12) ? kModeDivisor[modeCode - 8] : 336;
  std::uint64_t scans = (a + divisor - 1) / divisor;
  if (extra) scans += dpi == 1200 ? (pause ? 3 : 2) : (pause ? 2 : 1);
  const std::uint64_t result = (twice ? scans * 2 : scans) * passes;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(result, UINT32_MAX));
}

std::int64_t CPrintTime::ProcessGraphic_One(int widthInches, std::int8_t pause, int* span, double* time) {
  *span = 0;
  *time = 0;
  std::int8_t withColour = 0, whiteKind = 0, doubleScan = 0;
  std::uint8_t modeCode = 0;
  std::uint32_t passes = 0, dpi = 0;
  bool anyLine = false;
  std::uint32_t first = 0, last = 0;
  std::int64_t r;
  for (;;) {
    r = job_.ReadCommand();
    if (r <= 0) break;
    const TByteArray& p = job_.Payload();
    if (job_.Is(vq::code::kStartGraphic)) {
      withColour = static_cast<std::int8_t>(p.GetByte(sg::kWithColour));
      whiteKind = static_cast<std::int8_t>(p.GetByte(sg::kWhiteKind));
      modeCode = whiteKind ? p.GetByte(sg::kModeCode) : 0;
      passes = p.GetByte(sg::kPasses);
      dpi = p.GetWord(sg::kDpiY);
      doubleScan = static_cast<std::int8_t>(p.GetByte(sg::kWhiteMode));
      *span = p.GetByte(sg::kHasSpan) ? p.GetByte(sg::kSpan) : 0;
    } else if (job_.Is(vq::code::kLineNumber)) {
      const std::uint32_t line = p.GetWord(vq::line_number::kLine);
      first = anyLine ? std::min(first, line) : line;
      last = anyLine ? std::max(last, line) : line;
      anyLine = true;
    } else if (job_.Is(vq::code::kEndGraphic)) {
      break;
    }
  }
  // A graphic without line numbers prints no lines: no scans.
  if (anyLine) {
    // For a 16-inch platen each scan comes to 16 / 16.65 + 0.6, about 1.56 seconds.
    const std::uint32_t scans = ProcessGraphic_CalcScan(last - first + 1, withColour, whiteKind, dpi,
                                                        passes, pause, doubleScan, modeCode);
    *time = scans * (widthInches / 16.65 + 0.15 + 0.15 + 0.3);
  }
  return r;
}

std::int64_t CPrintTime::ProcessGraphic(int layers, int widthInches, std::int8_t pause,
                                        std::uint32_t* estimate) {
  double total = 0, previous = 0;
  std::int64_t r = 0;
  for (int i = 0; i < layers; ++i) {
    int span = 0;
    double time = 0;
    r = ProcessGraphic_One(widthInches, pause, &span, &time);
    if (r < 0) break;
    // A span is counted from the start of the graphic before it, so the longer of the two decides.
    // Times of 100 and 60 give 180 when the second span is 120, but 160 when it is 50.
    total += std::max<double>(span, previous);
    previous = time;
    if (r == 0) break;  // the file ends: no further graphic
  }
  // The added half makes the cast round to the nearest second. The cap is needed because casting a
  // double beyond the integer's range is undefined.
  const double value = total + previous + 0.5;
  *estimate = value >= 4294967295.0 ? UINT32_MAX : static_cast<std::uint32_t>(value);
  return r;
}

int CPrintTime::Process(std::uint32_t* estimate) {
  std::uint32_t dummy = 0;
  if (!estimate) estimate = &dummy;
  *estimate = 0;
  int layers = 0, width = 0;
  std::int8_t pause = 0;
  std::int64_t r = ProcessHeader(&layers, &width, &pause);
  if (r < 0) return static_cast<int>(r);
  r = ProcessGraphic(layers, width, pause, estimate);
  if (r < 0) return static_cast<int>(r);
  return 0;
}
