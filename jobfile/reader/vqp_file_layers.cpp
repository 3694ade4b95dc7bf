// CVqpFile: decoding raster planes into coverage layers.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/byte_order.h"
#include "jobfile/options/print_info.h"
#include "jobfile/jobfile_codes.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"
#include "jobfile/reader/vqp_load_param.h"

namespace read_code = pym::job_read;

namespace vq = pym::vq;

namespace {

// Eight lines of fully covered bytes reach it: each table below gives 2048 for 0xFF, and 8 * 2048
// = 16384.
constexpr std::uint16_t kFullCoverage = 16384;
constexpr int kLinesPerRow = 8;
constexpr int kLineDpi = 1200;

// Coverage of one raster byte: four 2-bit dots, or eight 1-bit dots.
constexpr std::array<std::uint16_t, 256> kDot4Table = [] {
  std::array<std::uint16_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    // Each dot counts 0 to 3, so 0xFF sums to 12 and gives 2048, while 0x55 sums to 4 and gives
    // 682 after the integer division.
    const int sum = (b & 3) + ((b >> 2) & 3) + ((b >> 4) & 3) + ((b >> 6) & 3);
    t[b] = static_cast<std::uint16_t>(512 * sum / 3);
  }
  return t;
}();
constexpr std::array<std::uint16_t, 256> kDot2Table = [] {
  std::array<std::uint16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint16_t>(256 * std::popcount(unsigned(b)));
  return t;
}();

// By start-graphic white factor index 1 to 13; a larger index takes the last entry.
constexpr double kWhiteFactor[] = {1.0, 1.0, 1.25, 1.375, 1.5, 1.125, 1.0,
                                   1.5, 2.0, 0.25,  0.75,  0.5, 1.25,  1.75};

struct Plane {
  std::uint16_t code;
  bool white;
  int channel;  // colour channel, or white channel; -1 every white channel
  const char* text;
  int offset;
};

constexpr Plane kPlanes[] = {
    {0x0057, false, 3, "K", read_code::kBlackRaster},
    {0x0058, false, 2, "Y", read_code::kYellowRaster},
    {0x0059, false, 0, "C", read_code::kCyanRaster},
    {0x005A, false, 1, "M", read_code::kMagentaRaster},
    {0x005B, true, 3, "W1", read_code::kWhite1Raster},
    {0x005C, true, 2, "W4", read_code::kWhite4Raster},
    {0x005D, true, 0, "W3", read_code::kWhite3Raster},
    {0x005E, true, 1, "W2", read_code::kWhite2Raster},
    {0x005F, true, 3, "W5", read_code::kWhite5Raster},
    {0x0060, true, 2, "W8", read_code::kWhite8Raster},
    {0x0061, true, 0, "W7", read_code::kWhite7Raster},
    {0x0062, true, 1, "W6", read_code::kWhite6Raster},
    {0x0063, true, -1, "W4ch Normal", read_code::kFourWhiteNormalRaster},
    {0x0064, true, -1, "W4ch Reverse", read_code::kFourWhiteReverseRaster},
};

Plane plane_of(std::uint16_t code) {
  for (const Plane& p : kPlanes)
    if (p.code == code) return p;
  // A code not in the table gets an empty text and offset 0, so ErrMsg_MakeRaster changes neither
  // message nor code. AccumulateLine drops the plane when the layer has too few channels for it.
  return {code, false, 4 + (code - vq::code::kSpecialRasterFirst), "", 0};
}

std::uint16_t saturating_add(std::uint16_t a, std::uint16_t b) {
  // Without the limit, 32 full bytes on one spot would sum to 65536 and wrap to 0; here they stop
  // at 65535.
  const unsigned s = unsigned(a) + b;
  return static_cast<std::uint16_t>(s > 0xFFFF ? 0xFFFF : s);
}

}  // namespace

// A platen 14 wide and 16 high gives 4200 bytes a line and 2400 rows. With 2-bit dots each byte is
// a display pixel, so the width is 4200; with 1-bit dots alone a byte holds eight dots and the
// width is 2100.
void CVqpFile::SetDisplayGeometry(LoadParam& p) {
  lineSize_ = static_cast<int>(static_cast<float>(platenWidth_) * kLineDpi) / 4;
  p.lineSize = lineSize_;
  const int rounded = (lineSize_ + 3) / 4 * 4;
  displayWidth_ = (colourDotBits_ || whiteDotBits_) ? rounded : (lineSize_ + 7) / 8 * 4;
  displayHeight_ = static_cast<int>(static_cast<float>(platenHeight_) * kLineDpi) / kLinesPerRow;
}

// Null when this graphic has no completed colour buffer, as after a failed allocation, so callers
// must test the result before use.
CVqpFile::Coverage* CVqpFile::CurrentCoverage() {
  if (graphicCount_ < 0 || graphicCount_ >= static_cast<int>(buffers_.size())) return nullptr;
  Coverage& c = buffers_[graphicCount_];
  return c.made ? &c : nullptr;
}

int CVqpFile::MakeRasterBuffer(LoadParam& p, bool withWhite) {
  constexpr const char* kAlloc = "alloc DIB memory";
  try {
    p.lineBuffer.assign(static_cast<std::size_t>(lineSize_), 0);
  } catch (const std::bad_alloc&) {
    return Fail(read_code::kNoMemory, kAlloc);
  }
  const std::uint64_t w = displayWidth_, h = displayHeight_, ch = channelCount_;
  const std::uint64_t rgbSize = static_cast<std::uint64_t>((lineSize_ + 3) / 4 * 4) * ch * h;
  if (rgb_.size() < rgbSize && !budget_.assign_zeroed(rgb_, rgbSize))
    return Fail(read_code::kNoMemory, kAlloc);

  if (static_cast<int>(buffers_.size()) <= graphicCount_) {
    const std::uint64_t slots = static_cast<std::uint64_t>(graphicCount_) + 1 - buffers_.size();
    if (!budget_.reserve(slots * sizeof(Coverage))) return Fail(read_code::kNoMemory, kAlloc);
    buffers_.resize(graphicCount_ + 1);
  }
  Coverage& c = buffers_[graphicCount_];
  budget_.release_all(c.white);
  // Stays false until the colour planes exist, so a failure in between makes CurrentCoverage
  // return null instead of a half-built layer.
  c.made = false;
  c.width = displayWidth_;
  c.height = displayHeight_;
  c.channels = channelCount_;
  c.has_white = false;
  if (!budget_.assign_zeroed(c.colour, w * ch * h)) return Fail(read_code::kNoMemory, kAlloc);
  // Set before the white plane is tried: if that fails, the error is returned but the layer still
  // counts as made, with colour only.
  c.made = true;
  if (withWhite) {
    if (!budget_.assign_zeroed(c.white, w * h)) return Fail(read_code::kNoMemoryForLayers, kAlloc);
    c.has_white = true;
  }
  return 0;
}

int CVqpFile::ErrMsg_MakeRaster(int code, std::uint16_t planeCode) {
  const Plane plane = plane_of(planeCode);
  if (message_ && plane.text[0]) {
    const std::size_t used = std::strlen(message_);
    if (used < kMessageSize) std::snprintf(message_ + used, kMessageSize - used, "%s", plane.text);
  }
  return code + plane.offset;
}

int CVqpFile::MakeRaster(LoadParam& p, std::uint16_t code, std::uint32_t length) {
  std::uint8_t head[vq::raster::kFixedLength];
  if (length < vq::raster::kFixedLength || !input_.read_exact(head, sizeof head))
    return ErrMsg_MakeRaster(Fail(read_code::kShortRasterHead, "incomplete start command"), code);
  // Blank pixels to bytes: four 2-bit dots a byte, or eight 1-bit dots.
  const int shift = colourDotBits_ == 1 ? vq::raster::kTwoBitShift : vq::raster::kOneBitShift;
  p.lead = pym::load_be16(head + vq::raster::kLead) >> shift;
  p.trail = pym::load_be16(head + vq::raster::kTrail) >> shift;
  const std::uint64_t count = length - vq::raster::kFixedLength;

  std::size_t end = 0;
  int result = 0;
  if (p.compression == COMPRESSION_NONE) {
    result = ExtractNotCompression(p, count, end);
  } else if (p.compression == COMPRESSION_PACKBITS) {
    result = ExtractTiffCompression(p, count, end);
  } else {
    if (int r = OtherCmd(static_cast<std::uint32_t>(count))) return ErrMsg_MakeRaster(r, code);
    return 0;  // zlib and other modes are not shown
  }
  if (result < 0) return ErrMsg_MakeRaster(result, code);
  // The payload has been read by now even for a skipped graphic, which keeps the input at the next
  // command.
  if (!skip_) AccumulateLine(p, code, end);
  return 0;
}

int CVqpFile::ExtractNotCompression(LoadParam& p, std::uint64_t count, std::size_t& end) {
  // Summed in 64 bits, since count can be close to 2^32. The trailing blank takes up room but is
  // not written: with lineSize 4200 and lead and trail of 100 each, 4000 bytes fit.
  if (static_cast<std::uint64_t>(p.lead) + count + static_cast<std::uint64_t>(p.trail) >
      static_cast<std::uint64_t>(p.lineSize))
    return Fail(read_code::kRawRasterOverflow, "overflow raw raster. ");
  if (!input_.read_exact(p.lineBuffer.data() + p.lead, count))
    return Fail(read_code::kShortRawRaster, "incomplete raw raster. ");
  end = p.lead + count;
  return 0;
}

// Unpacks runs until count payload bytes are used. A control of 0xFE followed by 0xAA writes three
// bytes of 0xAA and uses 2; a control of 0x02 copies the next three bytes and uses 4.
int CVqpFile::ExtractTiffCompression(LoadParam& p, std::uint64_t count, std::size_t& end) {
  const std::int64_t size = p.lineSize;
  std::int64_t pos = p.lead;
  std::uint64_t remaining = count;
  while (remaining > 0) {
    std::uint8_t control;
    if (!input_.read_byte(control))
      return Fail(read_code::kShortCompressedRaster, "incomplete compress raster. ");
    const int n = static_cast<std::int8_t>(control);
    if (n < 0) {
      // A repeat control as the last payload byte has no value to repeat; the line ends there
      // without an error, and all of the payload has been read.
      if (remaining < 2) break;
      std::uint8_t value;
      if (!input_.read_byte(value))
        return Fail(read_code::kShortRepeatRun, "incomplete compress repeat raster. ");
      const int copies = 1 - n;  // 0x80 repeats 129 times
      if (pos + copies > size)
        return Fail(read_code::kRepeatRunOverflow, "overflow compress repeat raster. ");
      std::memset(p.lineBuffer.data() + pos, value, copies);
      pos += copies;
      remaining -= 2;
    } else {
      const int copies = n + 1;
      if (pos + copies > size) return Fail(read_code::kLiteralRunOverflow, "overflow compress raw raster. ");
      // A run longer than the rest of the payload would take the next command's bytes.
      if (static_cast<std::uint64_t>(copies) > remaining - 1 ||
          !input_.read_exact(p.lineBuffer.data() + pos, copies))
        return Fail(read_code::kShortLiteralRun, "incomplete compress raw raster. ");
      pos += copies;
      remaining -= copies + 1;
    }
  }
  // Only lead up to end belongs to this line. The rest of the buffer may hold older bytes, because
  // it is not cleared here.
  end = static_cast<std::size_t>(pos);
  return 0;
}

void CVqpFile::AccumulateLine(LoadParam& p, std::uint16_t code, std::size_t end) {
  Coverage* c = CurrentCoverage();
  if (!c) return;
  const Plane plane = plane_of(code);
  int row = p.lineNumber / kLinesPerRow;
  if (p.direction == 0) row = c->height - 1 - row;
  if (row < 0 || row >= c->height) return;
  const std::size_t stop = std::min<std::size_t>(end, static_cast<std::size_t>(c->width));
  const std::uint8_t* line = p.lineBuffer.data();
  if (plane.white) {
    if (!c->has_white) return;
    // Of the planes tied to one white channel, only that of whiteChannel_ is added; those with
    // channel -1 pass this test.
    if (plane.channel >= 0 && plane.channel != whiteChannel_) return;
    const auto& table = whiteDotBits_ ? kDot4Table : kDot2Table;
    std::uint16_t* out = c->white.data() + static_cast<std::size_t>(row) * c->width;
    for (std::size_t i = p.lead; i < stop; ++i) out[i] = saturating_add(out[i], table[line[i]]);
    return;
  }
  if (plane.channel >= c->channels) return;
  const auto& table = colourDotBits_ ? kDot4Table : kDot2Table;
  const std::size_t stride = c->channels;
  // Channels are interleaved, so the pointer starts at this plane's sample and moves by the
  // channel count: with 4 channels, channel 3 of pixel 2 is 11 samples into the row.
  std::uint16_t* out = c->colour.data() + static_cast<std::size_t>(row) * c->width * stride + plane.channel;
  for (std::size_t i = p.lead; i < stop; ++i)
    out[i * stride] = saturating_add(out[i * stride], table[line[i]]);
}

// Graphics of lower resolution fill only part of the display grid; spread them over it.
void CVqpFile::SpreadToDisplayGrid(std::vector<std::uint16_t>& values, int w, int h, int perPixel) {
  const std::size_t rowLength = static_cast<std::size_t>(w) * perPixel;
  if (rowLength == 0 || h <= 0) return;
  std::vector<std::uint16_t> source(rowLength);
  auto row = [&](int r) { return values.data() + static_cast<std::size_t>(r) * rowLength; };
  auto take = [&](int r) { std::copy_n(row(r), rowLength, source.begin()); };
  auto put = [&](int r) {
    if (r >= 0 && r < h) std::copy(source.begin(), source.end(), row(r));
  };
  // Reads the lower half and writes each row twice, from the top down. The targets never pass the
  // row being read, so no unread row is overwritten: of 2400 rows, row 1200 fills 0 and 1, and row
  // 2399 fills 2398 and 2399.
  if (dpiX_ == 1200 && dpiY_ == 600) {
    const int m = h / 2;
    for (int k = 0; k < m; ++k) {
      take(h - m + k);
      put(h - 2 * m + 2 * k);
      put(h - 2 * m + 2 * k + 1);
    }
  } else if (dpiX_ == 1200 && dpiY_ == 900) {
    if (3 * h <= 3) return;
    const int n = 3 * h / 4;
    for (int k = 0; k < n; ++k) {
      // Three rows fill four. Each is written twice and a later one overwrites the overlap: with h
      // = 2400, rows 2397, 2398 and 2399 start at 2396, 2397 and 2398, so the last of them keeps
      // two rows.
      const int t = h - 2 - (4 * (n - 1 - k)) / 3;
      take(h - n + k);
      put(t);
      put(t + 1);
    }
  } else if (dpiX_ == 600 && dpiY_ == 600) {
    if (h <= 1) return;
    const int m = h / 2;
    for (int k = 0; k < m; ++k) {
      take(h - m + k);
      for (int target = (h % 2) + 2 * k; target <= (h % 2) + 2 * k + 1 && target < h; ++target) {
        // Pixels are doubled sideways too, so pixel 3 fills 6 and 7. Reading from the copy in
        // source matters, as the last target is the row just taken.
        std::uint16_t* out = row(target);
        for (int c = 0; c < w / 2; ++c)
          for (int half = 0; half < 2; ++half)
            std::copy_n(&source[static_cast<std::size_t>(c) * perPixel], perPixel,
                        out + static_cast<std::size_t>(2 * c + half) * perPixel);
      }
    }
  }
}

void CVqpFile::ScaleWhite(Coverage& c) {
  if (whiteKind_ == vq::start_graphic::kTwoWhiteSelectors) {
    for (auto& v : c.white) v = std::min(v, kFullCoverage);
  } else if (whiteKind_ == vq::start_graphic::kBothWhiteChannels) {
    // The product is computed in unsigned int, so a doubled value cannot wrap before the cap: 5000
    // becomes 10000 and 9000 becomes 16384.
    for (auto& v : c.white) v = static_cast<std::uint16_t>(std::min<unsigned>(2u * v, kFullCoverage));
  }
  if (colourDotBits_ != 0 && whiteDotBits_ == 0) {
    // 1-bit white under 2-bit colour: each white byte covers two display pixels.
    for (int r = 0; r < c.height; ++r) {
      std::uint16_t* line = c.white.data() + static_cast<std::size_t>(r) * c.width;
      // Right to left, because line[j / 2] must still hold its original value: pixels 7 and 6 take
      // pixel 3 before pixel 3 itself is replaced.
      for (int j = c.width - 1; j >= 0; --j) line[j] = line[j / 2];
    }
  }
}

// Runs once all lines are in: rows are spread first, then white is adjusted. Colour is spread but
// not scaled or capped here; MakeTotalLayer caps the sums.
void CVqpFile::FinishGraphic() {
  Coverage* c = CurrentCoverage();
  if (!c) return;
  if (c->has_white) SpreadToDisplayGrid(c->white, c->width, c->height, 1);
  SpreadToDisplayGrid(c->colour, c->width, c->height, c->channels);
  if (whiteKind_ != 0 && c->has_white) ScaleWhite(*c);
  if (!c->has_white) return;
  double f = GetWhiteBoost() ? 20.0 / 19.0 : 1.0;
  if (HighlightApplies()) f *= HighlightFactor();
  if (whiteFactorIndex_)
    f *= kWhiteFactor[std::min<int>(whiteFactorIndex_, std::size(kWhiteFactor) - 1)];
  if (f == 1.0) return;
  // The factors multiply: without the boost, a highlight of 1.25 and white index 4 give 1.875, so
  // 8000 becomes 15000 and 10000 stops at 16384.
  for (auto& v : c->white)
    v = static_cast<std::uint16_t>(std::min<double>(kFullCoverage, v * f));
}

// Adds up the layers of the graphics and stores the sum in the slot after the last one, with an
// entry of its own. It needs the graphics to be finished, so that graphicCount_ is the next unused
// index.
int CVqpFile::MakeTotalLayer() {
  constexpr const char* kAlloc = "alloc DIB memory";
  if (static_cast<int>(buffers_.size()) <= graphicCount_) {
    const std::uint64_t slots = static_cast<std::uint64_t>(graphicCount_) + 1 - buffers_.size();
    if (!budget_.reserve(slots * sizeof(Coverage))) return Fail(read_code::kNoMemoryForLayers, kAlloc);
    buffers_.resize(graphicCount_ + 1);
  }
  Coverage total;
  total.width = displayWidth_;
  total.height = displayHeight_;
  total.channels = channelCount_;
  const std::uint64_t pixels = static_cast<std::uint64_t>(total.width) * total.height;
  if (!budget_.assign_zeroed(total.colour, pixels * total.channels))
    return Fail(read_code::kNoMemoryForLayers, kAlloc);
  if (inkKind_ == 2) {
    if (!budget_.assign_zeroed(total.white, pixels)) {
      // total is local and disappears on return, so its colour plane has to be given back to the
      // budget here.
      budget_.release_all(total.colour);
      return Fail(read_code::kNoMemoryForLayers, kAlloc);
    }
    total.has_white = true;
  }
  total.made = true;

  // Entries that share a buffer add it once each: add it times their number at once.
  std::vector<std::uint32_t> uses(buffers_.size(), 0);
  for (int b : entryBuffer_)
    if (b >= 0 && b < static_cast<int>(uses.size())) ++uses[b];
  for (std::size_t b = 0; b < uses.size(); ++b) {
    const Coverage& layer = buffers_[b];
    if (!uses[b] || !layer.made || static_cast<int>(b) == graphicCount_) continue;
    // Layers can differ in width, since 1-bit graphics have about half the display width of 2-bit
    // ones. Only the common area is added, with a separate row stride for each side.
    const int rows = std::min(layer.height, total.height);
    const int cols = std::min(layer.width, total.width);
    const int ch = std::min(layer.channels, total.channels);
    auto add = [n = uses[b]](std::uint16_t& to, std::uint16_t v) {
      const std::uint64_t s = to + static_cast<std::uint64_t>(v) * n;
      to = static_cast<std::uint16_t>(std::min<std::uint64_t>(s, kFullCoverage));
    };
    for (int r = 0; r < rows; ++r)
      for (int x = 0; x < cols; ++x) {
        const std::size_t from = static_cast<std::size_t>(r) * layer.width + x;
        const std::size_t to = static_cast<std::size_t>(r) * total.width + x;
        for (int k = 0; k < ch; ++k)
          add(total.colour[to * total.channels + k], layer.colour[from * layer.channels + k]);
        if (layer.has_white && total.has_white) add(total.white[to], layer.white[from]);
      }
  }
  buffers_[graphicCount_] = std::move(total);
  // The low nibble is 3 when both nibbles of jobMode_ are nonzero, otherwise 2, in the layout
  // SetStartGraphic uses. The upper bits move down by one, so 0x21 gives 0x13 and 0x20 gives 0x12.
  const int info = (((jobMode_ >> 1) & ~0x0F) + ((jobMode_ & 0xF0) && (jobMode_ & 0x0F) ? 3 : 2));
  if (int r = AddEntry(graphicCount_, info)) return r;
  ++graphicCount_;
  return 0;
}
