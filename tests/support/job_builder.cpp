/*
 * Encodes a job file into one growing byte vector. The record methods fill zeroed buffers, so a
 * byte they do not set goes out as zero, and append them through raw() or command(). build_job()
 * calls them in file order and reads b.size() between calls, because the footer states the sizes
 * of what is already written.
 */
#include "job_builder.h"

#include <algorithm>

namespace pymtest {
namespace {

void put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// Used for the job time of the job start and job end; the other wide fields here are big-endian.
void put32le(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

// build_job() repeats these 16 bytes at the head of the graphic's layout body, so a field moved
// here moves in both places.
std::array<std::uint8_t, 16> StartGraphic::payload() const {
  Bytes b(16, 0);
  b[0] = withColour;
  b[1] = whiteKind;
  b[2] = modeCode;
  b[3] = passes;
  b[4] = packBits;
  b[5] = direction;
  put16(b, 6, dpiX);
  put16(b, 8, dpiY);
  b[10] = whiteMode;
  b[11] = hasSpan;
  b[12] = span;
  b[13] = dotBits;
  b[14] = scanFlags;
  b[15] = inkFamily;
  std::array<std::uint8_t, 16> out{};
  std::copy(b.begin(), b.end(), out.begin());
  return out;
}

JobBuilder& JobBuilder::zeros(std::size_t n) {
  bytes_.insert(bytes_.end(), n, 0);
  return *this;
}

JobBuilder& JobBuilder::raw(const Bytes& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

JobBuilder& JobBuilder::start(std::uint8_t mode, std::uint8_t layers, std::uint8_t passes,
                              std::uint8_t version, std::uint8_t previewMode, std::uint32_t time,
                              std::uint8_t letter) {
  Bytes b(32, 0);
  b[0] = 0x1B, b[1] = '|', b[2] = '1', b[3] = '0', b[4] = '@';
  b[5] = version;
  b[6] = letter;
  put32le(b, 8, time);
  b[12] = mode;
  b[13] = layers;
  b[14] = passes;
  b[15] = previewMode;
  return raw(b);
}

JobBuilder& JobBuilder::end(std::uint32_t footerLength, std::uint32_t time) {
  Bytes b(16, 0);
  b[0] = 0x1B, b[1] = '|', b[2] = '1', b[3] = '0', b[4] = '$';
  put32le(b, 8, time);
  put32(b, 12, footerLength);
  return raw(b);
}

// The length field takes `length` as given while the padding follows the real payload, so the two
// may disagree on purpose. Five payload bytes make 13 with the header, and three zeros bring the
// record to 16.
JobBuilder& JobBuilder::command_with_length(std::uint16_t code, std::uint32_t length,
                                            const Bytes& payload) {
  Bytes b(8, 0);
  b[0] = b[1] = 0x23;
  put16(b, 2, code);
  put32(b, 4, length);
  raw(b);
  raw(payload);
  // Padded to a multiple of 4 of the command's own size, wherever it stands.
  for (std::size_t n = payload.size(); (8 + n) % 4; ++n) bytes_.push_back(0);
  return *this;
}

JobBuilder& JobBuilder::command(std::uint16_t code, const Bytes& payload) {
  return command_with_length(code, static_cast<std::uint32_t>(payload.size()), payload);
}

JobBuilder& JobBuilder::platen_size(std::uint16_t width600, std::uint16_t height600) {
  Bytes p(32, 0);
  p[0] = 1;
  put16(p, 2, width600);
  put16(p, 4, height600);
  return command(0x0004, p);
}

JobBuilder& JobBuilder::driver_settings(const std::array<std::uint8_t, 32>& ds) {
  return command(0x002D, Bytes(ds.begin(), ds.end()));
}

JobBuilder& JobBuilder::driver_settings2(const std::array<std::uint8_t, 32>& ds2) {
  return command(0x002C, Bytes(ds2.begin(), ds2.end()));
}

JobBuilder& JobBuilder::head_fast_move(std::uint8_t on) {
  Bytes p(8, 0);
  p[0] = on;
  return command(0x0008, p);
}

JobBuilder& JobBuilder::start_graphic(const StartGraphic& g) {
  const auto p = g.payload();
  return command(0x0050, Bytes(p.begin(), p.end()));
}

JobBuilder& JobBuilder::compression(std::uint8_t mode) {
  Bytes p(8, 0);
  p[0] = mode;
  return command(0x000B, p);
}

JobBuilder& JobBuilder::line_number(std::uint16_t line) {
  Bytes p(8, 0);
  put16(p, 0, line);
  return command(0x0056, p);
}

// The two pixel counts belong to the payload, so one data byte gives a length field of 5 and a
// 16-byte record.
JobBuilder& JobBuilder::raster(std::uint16_t code, std::uint16_t leadPixels,
                               std::uint16_t trailPixels, const Bytes& data) {
  Bytes p(4, 0);
  put16(p, 0, leadPixels);
  put16(p, 2, trailPixels);
  p.insert(p.end(), data.begin(), data.end());
  return command(code, p);
}

JobBuilder& JobBuilder::end_graphic(std::uint32_t firstLine) {
  Bytes p(16, 0);
  put32(p, 0, firstLine);
  return command(0x0051, p);
}

JobBuilder& JobBuilder::preview(const Bytes& png) { return command(0x0065, png); }

JobBuilder& JobBuilder::final_padding() {
  // A size already on a multiple gets just the fixed 2048 bytes. From 5000 bytes the rest is 904,
  // so 1144 zeros reach 6144 and 2048 more end at 8192.
  const std::size_t rest = bytes_.size() % 2048;
  return zeros((rest ? 2048 - rest : 0) + 2048);
}

// A repeat of 2 to 128 bytes is headed by 257 - run (255 down to 129), a literal of 1 to 128 by
// its length - 1, so the header 128 never occurs. AA AA AA 01 02 becomes FE AA 01 01 02.
Bytes packbits(const Bytes& raw) {
  Bytes out;
  std::size_t i = 0;
  while (i < raw.size()) {
    std::size_t run = 1;
    while (i + run < raw.size() && raw[i + run] == raw[i] && run < 128) ++run;
    if (run >= 2) {
      out.push_back(static_cast<std::uint8_t>(257 - run));
      out.push_back(raw[i]);
      i += run;
      continue;
    }
    // The byte at i differs from its successor or is the last, so it is literal. The literal grows
    // until the next two bytes are equal, which leaves that pair to start a repeat; the bounds
    // test lets the final byte join without reading past the end.
    std::size_t lit = 1;
    while (i + lit < raw.size() && lit < 128 &&
           !(i + lit + 1 < raw.size() && raw[i + lit] == raw[i + lit + 1]))
      ++lit;
    out.push_back(static_cast<std::uint8_t>(lit - 1));
    out.insert(out.end(), raw.begin() + i, raw.begin() + i + lit);
    i += lit;
  }
  return out;
}

std::uint8_t JobSpec::passes() const {
  unsigned n = 0;
  for (const auto& g : graphics) n += g.start.passes;
  return static_cast<std::uint8_t>(n);
}

std::string build_job(const JobSpec& wanted) {
  JobBuilder b;
  b.zeros(2432).start(wanted.mode, static_cast<std::uint8_t>(wanted.graphics.size()), wanted.passes(),
                      wanted.version, wanted.previewInFooter ? 2 : 1, wanted.time);
  b.platen_size(wanted.platenWidth600, wanted.platenHeight600);
  b.driver_settings(wanted.ds);
  if (wanted.withDs2) b.driver_settings2(wanted.ds2);
  if (!wanted.title.empty()) {
    // The closing zero counts in the command's length: a title of three characters gives length 4.
    Bytes name(wanted.title.begin(), wanted.title.end());
    name.push_back(0);
    b.command(0x0022, name);
  }
  b.head_fast_move(0);
  if (!wanted.preview.empty() && !wanted.previewInFooter) b.preview(wanted.preview);

  struct Layout {
    std::uint32_t size, firstLine, lineCommands;
  };
  std::vector<Layout> layouts;
  for (const GraphicSpec& g : wanted.graphics) {
    const std::size_t begin = b.size();
    b.start_graphic(g.start).compression(g.compression);
    std::uint32_t first = 0, count = 0;
    bool any = false;
    for (const LineData& line : g.lines) {
      b.line_number(line.number);
      ++count;
      if (!any && !line.planes.empty()) first = line.number, any = true;
      for (const PlaneData& plane : line.planes)
        b.raster(plane.code, plane.leadPixels, plane.trailPixels,
                 g.compression == 1 ? packbits(plane.data) : plane.data);
    }
    b.end_graphic(first);
    // The size runs from the start-graphic header through the end-graphic command, padding
    // included.
    layouts.push_back({static_cast<std::uint32_t>(b.size() - begin), first, count});
  }

  const std::size_t footer = b.size();
  Bytes layout;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // Layouts were pushed in the order of wanted.graphics, so one index serves both; bytes 28 to
    // 31 stay zero.
    Bytes body(32, 0);
    const auto sg = wanted.graphics[i].start.payload();
    std::copy(sg.begin(), sg.end(), body.begin());
    put32(body, 16, layouts[i].size);
    put32(body, 20, layouts[i].firstLine);
    put32(body, 24, layouts[i].lineCommands);
    layout.insert(layout.end(), body.begin(), body.end());
  }
  b.command(0x0054, layout);
  // Eight 16-byte entries fill bytes 0 to 127 and the two figures follow. Entries past the eighth
  // are dropped, and unused ones stay zero.
  Bytes dots(136, 0);
  for (std::size_t i = 0; i < wanted.dots.size() && i < 8; ++i) {
    dots[16 * i] = wanted.dots[i].channel;
    put32(dots, 16 * i + 4, wanted.dots[i].large);
    put32(dots, 16 * i + 8, wanted.dots[i].medium);
    put32(dots, 16 * i + 12, wanted.dots[i].small);
  }
  put32(dots, 128, wanted.whiteFigure);
  put32(dots, 132, wanted.colourFigure);
  b.command(0x0053, dots);
  if (wanted.specialDots) {
    Bytes sp(40, 0);
    for (int i = 0; i < 2; ++i) {
      sp[16 * i] = wanted.special[i].channel;
      put32(sp, 16 * i + 4, wanted.special[i].large);
      put32(sp, 16 * i + 8, wanted.special[i].medium);
      put32(sp, 16 * i + 12, wanted.special[i].small);
    }
    put32(sp, 36, wanted.specialFigure);
    b.command(0x00A6, sp);
  }
  if (!wanted.preview.empty() && wanted.previewInFooter) b.preview(wanted.preview);
  // The length is taken before end() appends its own 16 bytes, so it covers the footer commands
  // but not the job-end record.
  b.end(static_cast<std::uint32_t>(b.size() - footer), wanted.time);
  b.final_padding();
  return b.str();
}

}  // namespace pymtest
