/*
 * Rewrites one job file into another record by record, with a small set of edits for each tool.
 * The tools share one frame: header, graphics and footer are handled in turn, mostly through
 * copy_until and copy_footer, while a lambda changes, drops or refuses single records. The steps
 * must keep that order, since each goes on from where the last left the input. An edit to a
 * graphic's start record is repeated in that graphic's body of the job layout, so both places have
 * to be changed together. Only the reversal reads its graphics twice and reorders them.
 */
#include "jobfile/tools/rewrite_tools.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "jobfile/tools/cmd_ink.h"
#include "jobfile/tools/job_tool.h"

using namespace pym::tool;
namespace vq = pym::vq;
namespace sg = pym::vq::start_graphic;

namespace {

// What an edit returns for its record; a negative value is an error code and ends the copy.
constexpr int kWrite = 0, kDrop = 1;

// Copies records up to and including the first that `stop` accepts, or to the end of the
// file; `edit` may change a record, drop it (kDrop) or fail (negative).
template <class Stop, class Edit>
int copy_until(CVqpCmd& in, CVqpCmd& out, Stop stop, Edit edit) {
  // A record is edited, written and only then tested, so the stop record is itself edited and
  // copied, and `stop` sees what the edit made of it. The end of the file also returns 0, so
  // callers cannot tell it from a stop record that was found.
  for (;;) {
    const std::int64_t r = in.ReadCommand();
    if (r <= 0) return static_cast<int>(r);
    const int e = edit(in);
    if (e < 0) return e;
    if (e == kWrite) out.Write(&in);
    if (stop(in)) return 0;
  }
}

int copy_header(CVqpCmd& in, CVqpCmd& out, auto edit) {
  return copy_until(in, out, [](const CVqpCmd& c) { return c.Is(vq::code::kHeadFastMove); }, edit);
}

int copy_graphic(CVqpCmd& in, CVqpCmd& out, auto edit) {
  return copy_until(in, out, [](const CVqpCmd& c) { return c.Is(vq::code::kEndGraphic); }, edit);
}

// The rest of the job up to its end, with the footer length of what was written.
int copy_footer(CVqpCmd& in, CVqpCmd& out, auto edit) {
  FooterLength footer;
  footer.begin(out);
  for (;;) {
    const std::int64_t r = in.ReadCommand();
    if (r <= 0) return static_cast<int>(r);
    // The job end is handed to finish_job and does not pass through `edit`, so an edit cannot
    // change or drop it.
    if (in.IsJobEnd()) {
      finish_job(out, in, footer);
      return 0;
    }
    const int e = edit(in);
    if (e < 0) return e;
    // The type is tested after the edit, because an edit may put another record in its place.
    // footer.layout is called before the layout record is added to the output.
    if (in.Is(vq::code::kJobLayout) && e == kWrite) footer.layout(out);
    if (e == kWrite) out.Write(&in);
  }
}

auto no_edit = [](CVqpCmd&) { return kWrite; };

}  // namespace

namespace pym::tool {

int RewriteTool::Open(const char* input, const char* output) {
  if (in_.Open(input, 0)) return tool_code::kOpenFirst;
  // The input is checked before the output is opened, so an unfit job fails without touching the
  // output path. The code of that check is passed on as it is, unlike a failed open.
  if (int r = in_.CheckJobStart(); r < 0) return r;
  if (in_.IsSameFile(output)) return tool_code::kOpenSecond;
  if (out_.Open(output, 1)) return tool_code::kOpenSecond;
  return 0;
}

int RewriteTool::Close() {
  in_.Close();
  return out_.Close() < 0 ? tool_code::kOpenSecond : 0;
}

void RewriteTool::Discard() { out_.Discard(); }

}  // namespace pym::tool

// ---------------------------------------------------------------------------------------
// Divide: the white factors of the first two graphics.

int CModifyDivide2::Process(unsigned char first, unsigned char second) {
  if (int r = ProcessHeader(); r < 0) return r;
  if (int r = ProcessGraphic(first, second); r < 0) return r;
  return ProcessFooter(first, second);
}

int CModifyDivide2::ProcessHeader() { return copy_header(in_, out_, no_edit); }

// Each turn copies one graphic up to its end record and changes just the start record. The loop
// does this twice, and later graphics go unchanged through ProcessFooter.
int CModifyDivide2::ProcessGraphic(unsigned char first, unsigned char second) {
  for (const unsigned char factor : {first, second}) {
    const int r = copy_graphic(in_, out_, [factor](CVqpCmd& c) {
      if (!c.Is(vq::code::kStartGraphic)) return kWrite;
      if (int h = require_held(c)) return h;
      c.Payload().SetByte(sg::kModeCode, 0);
      c.Payload().SetByte(sg::kScanFlags, factor);
      return kWrite;
    });
    if (r < 0) return r;
  }
  return 0;
}

int CModifyDivide2::ProcessFooter(unsigned char first, unsigned char second) {
  return copy_footer(in_, out_, [first, second](CVqpCmd& c) {
    if (!c.Is(vq::code::kJobLayout)) return kWrite;
    if (int h = require_held(c)) return h;
    TByteArray& p = c.Payload();
    // Bodies 0 and 1 belong to the two graphics changed above and get the same bytes.
    p.SetByte(body_byte(0, sg::kModeCode), 0);
    p.SetByte(body_byte(1, sg::kModeCode), 0);
    p.SetByte(body_byte(0, sg::kScanFlags), first);
    p.SetByte(body_byte(1, sg::kScanFlags), second);
    return kWrite;
  });
}

// ---------------------------------------------------------------------------------------
// Polyester: white levels for printing on polyester.

namespace {
// One row for each level. `quarters` is a factor in fourths, so 4 leaves the white amount as it is
// and 8 doubles it.
struct PolyesterLevel {
  std::uint8_t whiteStartGraphic, printTimeAddend, highlight;
  std::uint16_t whiteMax;
  int quarters;  // white amount factor
};
constexpr std::array<PolyesterLevel, CPolyEVqp::kLevels> kPolyester = {{
    {12, 0, 5, 400, 4}, {24, 1, 7, 500, 5}, {14, 2, 9, 600, 6}, {26, 3, 11, 700, 7}, {16, 4, 13, 800, 8}}};
constexpr std::uint8_t kPolyesterInput = 5;    // driver-settings highlight a job must have
constexpr std::uint8_t kPolyesterOutputKind = 3;
constexpr std::uint32_t kWhiteAmountBase = 20;
}  // namespace

int CPolyEVqp::Process(int level) {
  // Checked before a record is read or written, because the steps below use the level as a table
  // index without testing it again.
  if (level < 0 || level >= kLevels) return kLevelOutsideTable;
  if (int r = ProcessHeader(level); r < 0) return r;
  if (int r = ProcessGraphic(level); r < 0) return r;
  return ProcessFooter(level);
}

int CPolyEVqp::ProcessHeader(int level) {
  const PolyesterLevel& t = kPolyester[static_cast<std::size_t>(level)];
  layers_ = 1;
  return copy_header(in_, out_, [this, &t](CVqpCmd& c) -> int {
    TByteArray& p = c.Payload();
    if (c.IsJobStart()) {
      if (p.GetByte(kStartVersion) != vq::job_start::kFormatVersion) return tool_code::kBadStartVersion;
      if (p.GetByte(kStartLetter) != vq::job_start::kLetterValue) return tool_code::kBadStartLetter;
      const std::uint8_t mode = p.GetByte(kStartMode);
      if (!(mode & 0x0F)) return tool_code::kRewriteMode;
      // The high half of the mode byte tells whether a colour graphic follows the white one: 0x04
      // means one graphic, 0x14 two. The start record must state the same count, since
      // ProcessGraphic and ProcessFooter rely on layers_.
      layers_ = (mode & 0xF0) ? 2 : 1;
      if (p.GetByte(kStartLayers) != layers_) return tool_code::kPolyesterLayers;
    } else if (c.Is(vq::code::kDriverSettings)) {
      namespace ds = vq::driver_settings;
      if (int h = require_held(c)) return h;
      if (p.GetByte(ds::kUniDirection) != 0) return tool_code::kPolyesterBidirectional;
      // The highlight 5 asked for here is also what level 0 writes. The other levels write 7 to
      // 13, so their output is refused if it is put through this tool again.
      if (p.GetByte(ds::kHighlight) != kPolyesterInput) return tool_code::kPolyesterHighlight;
      p.SetByte(ds::kOutputKind, kPolyesterOutputKind);
      p.SetByte(ds::kPrintTime, static_cast<std::uint8_t>(p.GetByte(ds::kPrintTime) + t.printTimeAddend));
      p.SetByte(ds::kHighlight, t.highlight);
      p.SetWord(ds::kWhiteness, t.whiteMax);
    } else if (c.Is(vq::code::kCode0090)) {
      return kDrop;
    }
    return kWrite;
  });
}

int CPolyEVqp::ProcessGraphic(int level) {
  const PolyesterLevel& t = kPolyester[static_cast<std::size_t>(level)];
  for (int g = 0; g < layers_; ++g) {
    const int r = copy_graphic(in_, out_, [g, &t](CVqpCmd& c) -> int {
      if (!c.Is(vq::code::kStartGraphic)) return kWrite;
      if (int h = require_held(c)) return h;
      TByteArray& p = c.Payload();
      const bool colour = p.GetByte(sg::kWithColour) != 0, white = p.GetByte(sg::kWhiteKind) != 0;
      // The order is fixed: graphic 0 must be white without colour, graphic 1 colour without
      // white. The level sets the scan byte of the white graphic only; the colour graphic gets 1
      // at each level.
      if (g == 0) {
        if (!white || colour) return tool_code::kPolyesterWhiteGraphic;
        if (p.GetByte(sg::kWhiteMode) != 0) return tool_code::kPolyesterWhiteMode;
        p.SetByte(sg::kScanFlags, t.whiteStartGraphic);
      } else {
        if (!colour || white) return tool_code::kPolyesterColourGraphic;
        if (p.GetByte(sg::kWhiteMode) != 0) return tool_code::kPolyesterColourMode;
        p.SetByte(sg::kScanFlags, 1);
      }
      return kWrite;
    });
    if (r < 0) return r;
  }
  return 0;
}

int CPolyEVqp::ProcessFooter(int level) {
  const PolyesterLevel& t = kPolyester[static_cast<std::size_t>(level)];
  return copy_footer(in_, out_, [this, &t](CVqpCmd& c) {
    TByteArray& p = c.Payload();
    if (c.Is(vq::code::kJobLayout)) {
      if (int h = require_held(c)) return h;
      p.SetByte(body_byte(0, sg::kScanFlags), t.whiteStartGraphic);
      if (layers_ == 2) p.SetByte(body_byte(1, sg::kScanFlags), 1);
    } else if (c.Is(vq::code::kDotCounts)) {
      if (int h = require_held(c)) return h;
      const std::int64_t white = p.GetDWord(vq::dot_counts::kWhiteFigure);
      // Only the part above the base is scaled: 1020 at level 2 becomes 1000 * 6 / 4 + 20 = 1520.
      // At level 4 an amount of 5 would come to -10 and is stored as 0. A zero amount is left
      // alone.
      if (white) {
        // Amounts below the base would go negative: none is left then.
        const std::int64_t scaled = (white - kWhiteAmountBase) * t.quarters / 4 + kWhiteAmountBase;
        p.SetDWord(vq::dot_counts::kWhiteFigure,
                   static_cast<std::uint32_t>(std::clamp<std::int64_t>(scaled, 0, UINT32_MAX)));
      }
    }
    return kWrite;
  });
}

// ---------------------------------------------------------------------------------------
// Reversal: colour layers first, then the white layers, with a chosen pause.

namespace {
constexpr std::array<std::uint8_t, CReversalVqp::kPauses> kReversalPause = {0, 25, 45, 70};
}

int CReversalVqp::Process(unsigned char index) {
  if (index >= kPauses) return kIndexOutsideTable;
  if (int r = ProcessHeader(); r < 0) return r;
  const std::uint8_t pause = kReversalPause[index];
  if (int r = ProcessGraphic(pause); r < 0) return r;
  return ProcessFooter(pause);
}

int CReversalVqp::ProcessHeader() {
  layers_ = 0;
  bool previewFirst = false;
  // The two lambdas share previewFirst: the edit sets it at the job start, and the stop test reads
  // it from then on. With a leading preview the header runs through that preview record, otherwise
  // through the head move. ProcessGraphic takes the position reached here as the start of the
  // graphics.
  return copy_until(
      in_, out_,
      [&previewFirst](const CVqpCmd& c) {
        return previewFirst ? is_preview(c) : c.Is(vq::code::kHeadFastMove);
      },
      [this, &previewFirst](CVqpCmd& c) -> int {
        TByteArray& p = c.Payload();
        if (c.IsJobStart()) {
          if (p.GetByte(kStartVersion) != vq::job_start::kFormatVersion) return tool_code::kBadStartVersion;
          if (p.GetByte(kStartLetter) != vq::job_start::kLetterValue) return tool_code::kBadStartLetter;
          const std::uint8_t mode = p.GetByte(kStartMode);
          if (mode != 0x14 && mode != 0x54) return tool_code::kRewriteMode;
          layers_ = p.GetByte(kStartLayers);
          previewFirst = p.GetByte(kStartPreviewMode) == 1;
        } else if (c.Is(vq::code::kDriverSettings2)) {
          if (int h = require_held(c)) return h;
          p.SetByte(vq::driver_settings2::kZero, 1);
        }
        return kWrite;
      });
}

int CReversalVqp::ProcessGraphic(std::uint8_t pause) {
  // Both passes read the same stretch of the input, so its start is remembered for the seek before
  // pass 2. That pass runs over the graphics again and leaves the input behind the last one, where
  // ProcessFooter goes on.
  const long graphics = in_.Tell();
  // Pass 1 the graphics with colour, pass 2 those with white.
  std::uint8_t carried = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && !in_.SeekTo(graphics)) return CVqpCmd::kShortPayload;
    bool firstOfPass = true;
    for (int g = 0; g < layers_; ++g) {
      // Records that stand between graphics, before a start record, are written in neither pass.
      bool inGraphic = false, keep = false;
      for (;;) {
        const std::int64_t r = in_.ReadCommand();
        if (r < 0) return static_cast<int>(r);
        if (r == 0) return 0;
        if (in_.Is(vq::code::kStartGraphic)) {
          if (int h = require_held(in_)) return h;
          TByteArray& p = in_.Payload();
          inGraphic = true;
          keep = pass == 0 ? p.GetByte(sg::kWithColour) != 0 : p.GetByte(sg::kWhiteKind) != 0;
          if (keep && pass == 0) {
            // The old span must be saved before the pause replaces it. With a pause of 45, a
            // colour graphic whose span was 30 now states 45, and the first white graphic takes
            // over the 30. Among several colour graphics the last one's span is carried. Later
            // white graphics keep their own.
            carried = p.GetByte(sg::kSpan);
            p.SetByte(sg::kScanFlags, pause ? 1 : 0);
            p.SetByte(sg::kHasSpan, pause ? 1 : 0);
            p.SetByte(sg::kSpan, pause);
          } else if (keep && firstOfPass) {
            p.SetByte(sg::kHasSpan, carried ? 1 : 0);
            p.SetByte(sg::kSpan, carried);
          }
          if (keep) firstOfPass = false;
        }
        if (inGraphic && keep) out_.Write(&in_);
        if (inGraphic && in_.Is(vq::code::kEndGraphic)) break;
      }
    }
  }
  return 0;
}

int CReversalVqp::ProcessFooter(std::uint8_t pause) {
  return copy_footer(in_, out_, [pause](CVqpCmd& c) {
    if (!c.Is(vq::code::kJobLayout)) return kWrite;
    if (int h = require_held(c)) return h;
    // The layout is rebuilt in a second record, because bodies change places and writing into the
    // source would overwrite some that are still to be read. The two passes choose and edit bodies
    // by the same rules as ProcessGraphic, so the bodies follow the new order of the graphics.
    const TByteArray& in = c.Payload();
    CVqpCmd layout;
    layout.Build(vq::code::kJobLayout, 0);
    TByteArray& out = layout.Payload();
    // The count comes from the length of the record, not from layers_.
    const int bodies = static_cast<int>(c.Length() / vq::job_layout::kBodySize);
    int written = 0;
    std::uint8_t carried = 0;
    for (int pass = 0; pass < 2; ++pass) {
      bool firstOfPass = true;
      for (int k = 0; k < bodies; ++k) {
        const int at = body_byte(k, 0);
        const bool keep = pass == 0 ? in.GetByte(at + sg::kWithColour) != 0 : in.GetByte(at + sg::kWhiteKind) != 0;
        if (!keep) continue;
        // copy_body gives the place of the new body, so edits go to `to` while the old values are
        // still read at `at`.
        const int to = copy_body(out, written++, in, k);
        if (pass == 0) {
          carried = in.GetByte(at + sg::kSpan);
          out.SetByte(to + sg::kScanFlags, pause ? 1 : 0);
          out.SetByte(to + sg::kHasSpan, pause ? 1 : 0);
          out.SetByte(to + sg::kSpan, pause);
        } else if (firstOfPass) {
          out.SetByte(to + sg::kHasSpan, carried ? 1 : 0);
          out.SetByte(to + sg::kSpan, carried);
        }
        firstOfPass = false;
      }
    }
    layout.SetLength(static_cast<std::uint32_t>(written) * vq::job_layout::kBodySize);
    // Replaces the record in hand, which copy_footer then writes as the layout. `in` refers to
    // that same record, so its old bodies must not be used after this.
    c.Copy(&layout);
    return kWrite;
  });
}

// ---------------------------------------------------------------------------------------
// Plane codes: alternative process-plane codes.

int CConvOCUA::Process() {
  if (int r = ProcessHeader(); r < 0) return r;
  if (int r = ProcessGraphic(); r < 0) return r;
  return ProcessFooter();
}

int CConvOCUA::ProcessHeader() {
  layers_ = 1;
  return copy_header(in_, out_, [this](CVqpCmd& c) {
    // Modes up to kColour count as one graphic, higher ones as two. The number is taken from the
    // mode byte, not from the layer byte of the start record.
    if (c.IsJobStart()) layers_ = c.Payload().GetByte(kStartMode) <= vq::job_mode::kColour ? 1 : 2;
    return kWrite;
  });
}

int CConvOCUA::ProcessGraphic() {
  for (int g = 0; g < layers_; ++g) {
    const int r = copy_graphic(in_, out_, [](CVqpCmd& c) {
      if (c.Is(vq::code::kStartGraphic)) {
        if (int h = require_held(c)) return h;
        c.Payload().SetByte(sg::kWithColour, 0);
        c.Payload().SetByte(sg::kInkFamily, 1);
      } else if (c.IsCommand()) {
        namespace k = vq::code;
        const std::uint16_t code = c.Code();
        // Only the code in the record header changes, the plane data stays as it is. A command
        // outside these four maps to itself, so writing the code back leaves it unchanged.
        const std::uint16_t to = code == k::kRasterK ? k::kAltRasterK
                               : code == k::kRasterY ? k::kAltRasterY
                               : code == k::kRasterC ? k::kAltRasterC
                               : code == k::kRasterM ? k::kAltRasterM : code;
        c.Header().SetWord(static_cast<int>(vq::command::kCode), to);
      }
      return kWrite;
    });
    if (r < 0) return r;
  }
  return 0;
}

int CConvOCUA::ProcessFooter() {
  return copy_footer(in_, out_, [this](CVqpCmd& c) {
    if (!c.Is(vq::code::kJobLayout)) return kWrite;
    if (int h = require_held(c)) return h;
    // Repeats the two start-record edits in the body of each converted graphic.
    for (int k = 0; k < layers_; ++k) {
      c.Payload().SetByte(body_byte(k, sg::kWithColour), 0);
      c.Payload().SetByte(body_byte(k, sg::kInkFamily), 1);
    }
    return kWrite;
  });
}

// ---------------------------------------------------------------------------------------
// Special inks from process inks.

int CConvSpecial::Process(int variant) {
  if (int r = ProcessHeader(); r < 0) return r;
  if (int r = ProcessGraphic(variant); r < 0) return r;
  return ProcessFooter(variant);
}

int CConvSpecial::ProcessHeader() {
  layers_ = 0;
  return copy_header(in_, out_, [this](CVqpCmd& c) {
    if (c.IsJobStart()) {
      TByteArray& p = c.Payload();
      layers_ = p.GetByte(kStartLayers);
      // The flag is added to the mode, and the other mode bits are kept.
      p.SetByte(kStartMode, p.GetByte(kStartMode) | vq::job_mode::kSpecialInks);
    }
    return kWrite;
  });
}

int CConvSpecial::ProcessGraphic(int variant) {
  for (int g = 0; g < layers_; ++g) {
    const int r = copy_graphic(in_, out_, [variant](CVqpCmd& c) {
      namespace k = vq::code;
      TByteArray& p = c.Payload();
      if (c.Is(k::kStartGraphic)) {
        if (int h = require_held(c)) return h;
        p.SetByte(sg::kWithColour, 0);
        p.SetByte(sg::kInkFamily, sg::kFamilySpecial);
      } else if (c.Is(k::kCode0073)) {
        if (int h = require_held(c)) return h;
        // The two bytes are copied before their old places are cleared: a record starting 3, 7
        // ends up with 0, 0 at the front and 3, 7 at places 4 and 5.
        p.SetByte(4, p.GetByte(0));
        p.SetByte(5, p.GetByte(1));
        p.SetByte(0, 0);
        p.SetByte(1, 0);
      } else if (c.IsCommand() && (variant == 0 || variant == 1)) {
        const std::uint16_t code = c.Code();
        // Variant 0 turns K into S1 and Y into S2 and drops C and M. Variant 1 turns K into S1 and
        // C into S2 and lets Y and M through. With another variant the planes keep their codes,
        // though the start record is still marked as special.
        const std::uint16_t second = variant == 1 ? k::kRasterC : k::kRasterY;
        if (code == k::kRasterK) c.Header().SetWord(static_cast<int>(vq::command::kCode), k::kRasterS1);
        else if (code == second) c.Header().SetWord(static_cast<int>(vq::command::kCode), k::kRasterS2);
        else if (variant == 0 && (code == k::kRasterC || code == k::kRasterM)) return kDrop;
      }
      return kWrite;
    });
    if (r < 0) return r;
  }
  return 0;
}

int CConvSpecial::ProcessFooter(int variant) {
  return copy_footer(in_, out_, [this, variant](CVqpCmd& c) {
    if (c.Is(vq::code::kJobLayout)) {
      if (int h = require_held(c)) return h;
      for (int k = 0; k < layers_; ++k) {
        c.Payload().SetByte(body_byte(k, sg::kWithColour), 0);
        c.Payload().SetByte(body_byte(k, sg::kInkFamily), sg::kFamilySpecial);
      }
    } else if (c.Is(vq::code::kSpecialDotCounts)) {
      // Dropped because a new special dot-count record is made from the plain dot counts below.
      return kDrop;
    } else if (c.Is(vq::code::kDotCounts)) {
      if (int h = require_held(c)) return h;
      CCmdInk ink;
      // One input record becomes two. The converted plain counts are written here directly, then
      // the same object is refilled as the special record, which copy_footer writes on return. All
      // figures are held in `ink`, so reusing `c` loses none that the second record needs.
      ink.GetParam(&c);
      ink.ConvCo2Sp(variant);
      ink.SetParam(&c);
      out_.Write(&c);
      ink.SetParamSp(&c);
    }
    return kWrite;
  });
}
