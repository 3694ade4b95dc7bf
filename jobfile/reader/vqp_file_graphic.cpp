// CVqpFile: start and end of graphics, and the ink amounts of the footer.
#include <algorithm>
#include <climits>

#include "platform/byte_order.h"
#include "jobfile/options/print_info.h"
#include "jobfile/jobfile_codes.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"
#include "jobfile/reader/vqp_load_param.h"

namespace read_code = pym::job_read;

namespace vq = pym::vq;
namespace sg = pym::vq::start_graphic;

namespace {

constexpr std::uint8_t kBothTwoBit = vq::start_graphic::kTwoBitDots;

// By driver-settings highlight 0 to 12; a larger value takes the last entry.
constexpr double kHighlightFactor[] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                       1.0, 1.25, 1.5, 1.75, 1.25, 1.5};

int pause_level(int span) { return span <= 25 ? 1 : span <= 45 ? 2 : span <= 70 ? 3 : 4; }

bool is_high_quality_char(int c) { return c == '#' || c == ';' || c == '<'; }

}  // namespace

double CVqpFile::HighlightFactor() const {
  const int h = std::min<int>(GetHighlight(), std::size(kHighlightFactor) - 1);
  return kHighlightFactor[h];
}

// SetDotCount and FinishGraphic both ask this, so the white ink figure and the white coverage
// follow the same condition. A zero modeChar_ also turns the highlight off.
bool CVqpFile::HighlightApplies() const { return modeChar_ != 0 && !is_high_quality_char(modeChar_); }

void CVqpFile::SetDpi(const std::uint8_t* g) {
  dpiX_ = pym::load_be16(g + sg::kDpiX);
  dpiY_ = pym::load_be16(g + sg::kDpiY);
}

int CVqpFile::SetStartGraphic(LoadParam& p, std::uint32_t length) {
  if (int r = ReadFixed(length, sg::kLength, read_code::kBadGraphicStart, "illegal graphics start command",
                        read_code::kShortGraphicStart, "incomplete graphics start command"))
    return r;
  const std::uint8_t* g = work_.data();
  const bool white = g[sg::kWhiteKind] != 0;
  if (g[sg::kDotBits] != kBothTwoBit) {
    whiteKind_ = g[sg::kWhiteKind];
    if (white) modeChar_ = g[sg::kModeCode];
  } else if (white) {
    whiteKind_ = g[sg::kWhiteKind];
    // The dot bits here are still those of the graphic before, because they are replaced further
    // down. Moving that assignment above this test would compare the command with itself.
    modeChar_ = g[sg::kModeCode];
  } else if (graphicCount_ > 0 && colourDotBits_ == 0 && whiteDotBits_ == 0) {
    skip_ = true;  // a 2-bit colour copy of a 1-bit job: shown by the graphic before
    // Returning here leaves resolution, dot bits and entries untouched. MakeRaster still reads the
    // planes but adds no coverage, and SetEndGraphic clears the flag without counting the graphic.
    return 0;
  } else {
    whiteKind_ = 0;
  }

  // Bit 0 marks colour, bit 1 white, and the ink family starts at bit 4: colour with white in
  // family 2 gives 0x23.
  const int info = (g[sg::kWithColour] ? 1 : 0) | (white ? 2 : 0) | (g[sg::kInkFamily] << 4);
  for (int i = 0; i < g[sg::kPasses]; ++i)
    if (int r = AddEntry(graphicCount_, info)) return r;

  SetDpi(g);
  colourDotBits_ = g[sg::kDotBits] & 0x03;
  whiteDotBits_ = (g[sg::kDotBits] >> 2) & 0x03;
  // Needs the dot bits set just above, and must run before MakeRasterBuffer, which sizes its
  // buffers from the result.
  SetDisplayGeometry(p);

  int result = 0;
  p.direction = g[sg::kDirection];
  // A bad direction is held in result rather than returned at once, so the settings below are
  // still stored.
  if (g[sg::kDirection] > 1) {
    result = Fail(read_code::kBadRasterDirection, "illegal raster direction command");
  } else if (headerOnly_) {
    p.stopAfterHeader = true;
  } else {
    p.compression = COMPRESSION_PACKBITS;
    p.lineNumber = 0;
    result = MakeRasterBuffer(p, white);
  }

  if (g[sg::kWithColour]) multiPass_ = g[sg::kWhiteMode];
  if (g[sg::kHasSpan] && entryInfo_.size() >= 2) {
    // The entry before the last one: with a single pass that is the previous graphic's, with more
    // passes this graphic's own. A low nibble of 1 means colour without white, so 0x21 leads to a
    // pause and, when this graphic has white, 0x23 leads to a divide.
    const int before = entryInfo_[entryInfo_.size() - 2];
    if (white && (before & 0x0F) != 1) {
      hasDivide_ = g[sg::kHasSpan];
      divideValue_ = g[sg::kSpan];
    } else {
      hasPause_ = g[sg::kHasSpan];
      pauseValue_ = g[sg::kSpan];
    }
  }
  if (g[sg::kScanFlags] & sg::kDoublePrintBit) pauseLevel_ = pause_level(g[sg::kSpan]);
  // Bits 1 to 4 hold the index, so flags of 0x06 give 3, which FinishGraphic maps to a factor of
  // 1.375.
  whiteFactorIndex_ = (g[sg::kScanFlags] >> 1) & 15;
  return result;
}

int CVqpFile::SetEndGraphic(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::end_graphic::kLength, read_code::kBadGraphicEnd,
                        "illegal graphics end command", read_code::kShortGraphicEnd,
                        "incomplete graphics end command"))
    return r;
  if (skip_) {
    skip_ = false;
    return 0;
  }
  // Must come before the increment, since FinishGraphic finds its buffer through graphicCount_.
  FinishGraphic();
  ++graphicCount_;
  return 0;
}

namespace {

struct DotSums {
  std::uint64_t large = 0, medium = 0, small = 0;
  bool any(bool sizes) const { return sizes ? large + medium + small != 0 : large != 0; }
};

// Thousandths of a cc for one ink group, from counts in single precision.
double group_amount(const DotSums& s, bool sizes, bool at1200, bool white) {
  const double l = static_cast<float>(s.large);
  const double m = static_cast<float>(s.medium);
  const double sm = static_cast<float>(s.small);
  // A fixed amount on top of the dots; callers skip a group without dots, so an unused ink stays
  // at 0. At 1200 dpi, 50,000,000 white 1-bit dots give about 1000 + 200 thousandths, stored as
  // 120 hundredths.
  const double base = white ? 200 : 60;
  if (at1200) {
    const double a = white ? 0.00002 : 0.000016;
    if (!sizes) return l * a + base;
    return white ? l * 0.00002 + m * 0.00001 + sm * 0.000004 + base
                 : l * 0.000016 + m * 0.000008 + sm * 0.0000032 + base;
  }
  if (!sizes) return l * 0.000038 + base;
  return l * 0.000038 + m * 0.00002 + sm * 0.00000992 + base;
}

// Rounds half up: 1204 becomes 120 and 1205 becomes 121.
int to_hundredths(std::uint64_t thousandths) {
  return static_cast<int>(std::min<std::uint64_t>((thousandths + 5) / 10, INT_MAX));
}

// Converting a double outside the range of the integer type is undefined, so both ends are cut off
// first; 1.8e19 lies just under 2^64.
std::uint64_t truncated(double v) { return v <= 0 ? 0 : v >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(v); }

}  // namespace

// The length alone selects the layout: finished figures, short entries with dots or amounts, or
// entries with three dot sizes. Resolution and dot bits come from the last start graphic command
// that was not skipped.
int CVqpFile::SetDotCount(std::uint32_t length) {
  namespace dc = vq::dot_counts;
  namespace de = vq::dot_entry;
  if (length != dc::kShortLength && length != dc::kLengthWithoutFigures && length != dc::kLength)
    return Fail(read_code::kBadDotCount, "illegal dot count command");
  if (!input_.read_exact(work_.data(), length))
    return Fail(read_code::kShortDotCount, "incomplete dot count command");
  const std::uint8_t* d = work_.data();
  if (length == dc::kLength) {
    whiteInkVolume_ = static_cast<int>(pym::load_be32(d + dc::kWhiteFigure));
    colourInkVolume_ = static_cast<int>(pym::load_be32(d + dc::kColourFigure));
    return 0;
  }
  const bool at1200 = dpiY_ == 1200;
  bool unknown = false;
  if (length == dc::kShortLength) {
    // Entries of {channel, kind (0 dots, 1 thousandths of a cc), value}.
    std::uint64_t dots[2] = {0, 0}, amounts[2] = {0, 0};
    for (int i = 0; i < dc::kEntries; ++i) {
      const std::uint8_t* e = d + i * de::kShortSize;
      const int ch = e[de::kChannel];
      const int kind = e[1];
      // An unknown entry is left out of the sums but does not stop the loop; the volumes are still
      // stored and the error is returned at the end.
      if (ch > vq::channel::kY || kind > 1) {
        unknown = true;
        continue;
      }
      const int group = ch < vq::channel::kK ? 0 : 1;
      (kind ? amounts : dots)[group] += pym::load_be32(e + de::kLarge);
    }
    const double a = at1200 ? 0.00002 : 0.000038;
    const double b = at1200 ? 0.000016 : 0.000038;
    const std::uint64_t white =
        amounts[0] + (dots[0] ? truncated(static_cast<float>(dots[0]) * a + 200) : 0);
    const std::uint64_t colour =
        amounts[1] + (dots[1] ? truncated(static_cast<float>(dots[1]) * b + 60) : 0);
    whiteInkVolume_ = to_hundredths(white);
    colourInkVolume_ = to_hundredths(colour);
  } else {
    DotSums sums[2];
    for (int i = 0; i < dc::kEntries; ++i) {
      const std::uint8_t* e = d + i * de::kSize;
      const int ch = e[de::kChannel];
      if (ch > vq::channel::kY) {
        unknown = true;
        continue;
      }
      DotSums& s = sums[ch < vq::channel::kK ? 0 : 1];
      s.large += pym::load_be32(e + de::kLarge);
      s.medium += pym::load_be32(e + de::kMedium);
      s.small += pym::load_be32(e + de::kSmall);
    }
    DotSums& w = sums[0];
    auto scale = [&w](double f) {
      w.large = truncated(w.large * f);
      w.medium = truncated(w.medium * f);
      w.small = truncated(w.small * f);
    };
    if (HighlightApplies()) scale(HighlightFactor());
    if (whiteFactorIndex_) {
      // The conversion keeps whole multiples of 400, so a maximum of 1000 doubles the counts.
      const std::uint64_t f = static_cast<std::uint64_t>(GetWhiteMax() / 400);
      w.large *= f;
      w.medium *= f;
      w.small *= f;
    }
    const bool whiteSizes = whiteDotBits_ != 0;
    const bool colourSizes = colourDotBits_ != 0;
    const std::uint64_t white =
        w.any(whiteSizes) ? truncated(group_amount(w, whiteSizes, at1200, true)) : 0;
    const std::uint64_t colour =
        sums[1].any(colourSizes) ? truncated(group_amount(sums[1], colourSizes, at1200, false)) : 0;
    whiteInkVolume_ = to_hundredths(white);
    colourInkVolume_ = to_hundredths(colour);
  }
  if (unknown) return Fail(read_code::kBadDotCountMode, "undefine dot count mode command");
  return 0;
}
