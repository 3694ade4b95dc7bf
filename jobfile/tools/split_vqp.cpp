#include "jobfile/tools/split_vqp.h"

#include <cstring>

#include "jobfile/tools/cmd_ink.h"
#include "jobfile/tools/job_tool.h"

using namespace pym::tool;
namespace vq = pym::vq;
namespace sg = pym::vq::start_graphic;

namespace {

bool split_mode(std::uint8_t mode) { return mode == 0x12 || mode == 0x14 || mode == 0x54 || mode == 0x74; }
bool is_white_plane(std::uint16_t c) { return c >= vq::code::kRasterW1 && c <= vq::code::kRasterLast; }
bool is_colour_plane(std::uint16_t c) {
  return (c >= vq::code::kRasterK && c <= vq::code::kRasterM) || is_special_plane(c);
}

// The white and colour shares of a start graphic (also of a job-layout body).
void white_share(TByteArray& p, int at, bool first) {
  p.SetByte(at + sg::kWithColour, 0);
  p.SetByte(at + sg::kDotBits, p.GetByte(at + sg::kDotBits) & 0xF8);
  p.SetByte(at + sg::kScanFlags, p.GetByte(at + sg::kScanFlags) & 0xFE);
  p.SetByte(at + sg::kInkFamily, 0);
  if (first) {
    p.SetByte(at + sg::kHasSpan, 0);
    p.SetByte(at + sg::kSpan, 0);
  }
}
void colour_share(TByteArray& p, int at, bool first) {
  p.SetByte(at + sg::kWhiteKind, 0);
  p.SetByte(at + sg::kPasses, 1);
  p.SetByte(at + sg::kDotBits, p.GetByte(at + sg::kDotBits) & 0x03);
  p.SetByte(at + sg::kScanFlags, p.GetByte(at + sg::kScanFlags) & 0x01);
  if (first && p.GetByte(at + sg::kScanFlags) == 0) {
    p.SetByte(at + sg::kHasSpan, 0);
    p.SetByte(at + sg::kSpan, 0);
  }
}

}  // namespace

int CSplitVqp::Open(const char* input, const char* whiteOutput, const char* colorOutput) {
  if (input_.Open(input, 0)) return tool_code::kOpenFirst;
  if (input_.IsSameFile(whiteOutput)) return tool_code::kOpenSecond;
  if (input_.IsSameFile(colorOutput)) return tool_code::kOpenThird;
  if (white_.cmd.Open(whiteOutput, 1)) return tool_code::kOpenSecond;
  // Both outputs at one file name would leave only one of them.
  const bool oneName = colorOutput && std::strcmp(whiteOutput, colorOutput) == 0 &&
                       white_.cmd.File().ReplacesTarget();
  if (oneName || colour_.cmd.Open(colorOutput, 1)) {
    white_.cmd.Discard();
    white_.cmd.Close();
    return tool_code::kOpenThird;
  }
  return 0;
}

int CSplitVqp::Close() {
  input_.Close();
  const int white = white_.cmd.Close();
  const int colour = colour_.cmd.Close();
  return white < 0 ? tool_code::kOpenSecond : colour < 0 ? tool_code::kOpenThird : 0;
}

void CSplitVqp::Discard() {
  white_.cmd.Discard();
  colour_.cmd.Discard();
}

int CSplitVqp::Process() {
  if (int r = ProcessHeader(); r < 0) return r;
  if (int r = ProcessGraphic(); r < 0) return r;
  return ProcessFooter();
}

int CSplitVqp::ProcessHeader() {
  layers_ = 0;
  bool started = false;
  CVqpCmd copy;
  for (;;) {
    const std::int64_t r = input_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0) break;
    if (is_preview(input_)) continue;
    if (input_.IsJobStart()) {
      const TByteArray& p = input_.Payload();
      const std::uint8_t v = p.GetByte(kStartVersion);
      if (v < 10 || v > 12 || p.GetByte(kStartLetter) != 'P' || !split_mode(p.GetByte(kStartMode)))
        return tool_code::kSplitUnfitStart;
      layers_ = p.GetByte(kStartLayers);
      started = true;
      for (Output* out : {&colour_, &white_}) {
        copy.Copy(&input_);
        TByteArray& q = copy.Payload();
        const bool colour = out == &colour_;
        q.SetByte(kStartMode, q.GetByte(kStartMode) & (colour ? 0xF0 : 0x0F));
        q.SetByte(kStartPreviewMode, 0);
        if (layers_ > 1) {
          for (int at : {kStartLayers, kStartPasses})
            q.SetByte(at, colour ? 1 : static_cast<std::uint8_t>(q.GetByte(at) - 1));
        }
        out->cmd.Write(&copy);
      }
    } else if (input_.Is(vq::code::kDriverSettings)) {
      if (int h = require_held(input_)) return h;
      white_.cmd.Write(&input_);
      TByteArray& p = input_.Payload();
      p.SetByte(vq::driver_settings::kPrintTime, 4);
      p.SetWord(vq::driver_settings::kWhiteness, 0);
      colour_.cmd.Write(&input_);
    } else {
      white_.cmd.Write(&input_);
      input_.ReplayLong();
      colour_.cmd.Write(&input_);
    }
    if (input_.Is(vq::code::kHeadFastMove)) break;
  }
  return started ? 0 : tool_code::kSplitUnfitStart;
}

void CSplitVqp::WritePlane(Output& out) {
  Output::Graphic& g = out.graphics.back();
  if (out.lastMode != mode_) {
    out.cmd.WriteCompMode(mode_);
    out.lastMode = mode_;
  }
  if (out.lastLine != line_) {
    out.cmd.WriteLineNo(static_cast<int>(line_));
    out.lastLine = line_;
    ++g.lineCommands;
  }
  if (!g.anyPlane) g.firstLine = static_cast<std::uint32_t>(line_), g.anyPlane = true;
  out.cmd.Write(&input_);
}

void CSplitVqp::EndGraphic(Output& out) {
  if (!out.inGraphic) return;
  out.inGraphic = false;
  Output::Graphic& g = out.graphics.back();
  CVqpCmd end;
  end.Copy(&input_);
  end.Payload().SetDWord(vq::end_graphic::kFirstLine, g.firstLine);
  out.cmd.Write(&end);
  g.length = static_cast<std::uint32_t>(out.cmd.Written() - out.graphicBegin);
}

int CSplitVqp::ProcessGraphic() {
  CVqpCmd copy;
  bool whiteGraphic = false, colourGraphic = false;
  for (int i = 0; i < layers_; ++i) {
    for (;;) {
      const std::int64_t r = input_.ReadCommand();
      if (r < 0) return static_cast<int>(r);
      if (r == 0) return CVqpCmd::kShortPayload;  // the job ends inside its graphics
      if (is_preview(input_)) continue;
      if (!is_raster(input_))
        if (int h = require_held(input_)) return h;
      if (input_.Is(vq::code::kStartGraphic)) {
        const TByteArray& p = input_.Payload();
        whiteGraphic = p.GetByte(sg::kWhiteKind) != 0;
        colourGraphic = p.GetByte(sg::kWithColour) != 0;
        for (Output* out : {&white_, &colour_}) {
          const bool white = out == &white_;
          out->lastMode = -1;
          if (!(white ? whiteGraphic : colourGraphic)) continue;
          // An output has at most as many graphics as the input has layers.
          if (out->graphics.size() >= static_cast<std::size_t>(layers_)) continue;
          copy.Copy(&input_);
          if (white) white_share(copy.Payload(), 0, !out->firstDone);
          else colour_share(copy.Payload(), 0, !out->firstDone);
          out->firstDone = true;
          out->graphics.emplace_back();
          out->inGraphic = true;
          out->graphicBegin = out->cmd.Written();
          out->cmd.Write(&copy);
        }
      } else if (input_.Is(vq::code::kCompressionMode)) {
        mode_ = input_.Payload().GetByte(vq::compression_mode::kMode);
      } else if (input_.Is(vq::code::kLineNumber)) {
        line_ = input_.Payload().GetWord(vq::line_number::kLine);
      } else if (is_raster(input_)) {
        const std::uint16_t code = input_.Code();
        if (whiteGraphic && white_.inGraphic && is_white_plane(code)) WritePlane(white_);
        else if (colourGraphic && colour_.inGraphic && is_colour_plane(code)) WritePlane(colour_);
      } else if (input_.Is(vq::code::kEndGraphic)) {
        EndGraphic(white_);
        EndGraphic(colour_);
        break;
      }
    }
  }
  return 0;
}

int CSplitVqp::RebuildLayout(Output& out, bool white) {
  // As many bodies as the input holds, each taken by the next graphic of this output.
  const TByteArray& in = input_.Payload();
  const int bodies = static_cast<int>(input_.Length() / vq::job_layout::kBodySize);
  CVqpCmd layout;
  layout.Build(vq::code::kJobLayout, 0);
  TByteArray& p = layout.Payload();
  std::size_t next = 0;
  for (int k = 0; k < bodies && next < out.graphics.size(); ++k) {
    const int at = body_byte(k, 0);
    const bool mine = white ? in.GetByte(at + sg::kWhiteKind) != 0 : in.GetByte(at + sg::kWithColour) != 0;
    if (!mine) continue;
    const int to = copy_body(p, static_cast<int>(next), in, k);
    if (white) white_share(p, to, next == 0);
    else colour_share(p, to, next == 0);
    const Output::Graphic& g = out.graphics[next];
    p.SetDWord(to + static_cast<int>(vq::job_layout::kGraphicSize), g.length);
    p.SetDWord(to + static_cast<int>(vq::job_layout::kFirstLine), g.firstLine);
    p.SetDWord(to + static_cast<int>(vq::job_layout::kLineCommands), g.lineCommands);
    ++next;
  }
  layout.SetLength(static_cast<std::uint32_t>(next * vq::job_layout::kBodySize));
  out.cmd.Write(&layout);
  return 0;
}

int CSplitVqp::ProcessFooter() {
  FooterLength whiteFooter, colourFooter;
  whiteFooter.begin(white_.cmd);
  colourFooter.begin(colour_.cmd);
  CCmdInk ink;
  CVqpCmd rebuilt;
  for (;;) {
    const std::int64_t r = input_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0) return 0;
    if (is_preview(input_)) continue;
    if (input_.Is(vq::code::kJobLayout)) {
      if (int h = require_held(input_)) return h;
      whiteFooter.layout(white_.cmd);
      colourFooter.layout(colour_.cmd);
      RebuildLayout(white_, true);
      RebuildLayout(colour_, false);
    } else if (input_.Is(vq::code::kSpecialDotCounts)) {
      if (int h = require_held(input_)) return h;
      CCmdInk special;
      special.GetParamSp(&input_);
      special.SetParamSp(&rebuilt);
      colour_.cmd.Write(&rebuilt);
    } else if (input_.Is(vq::code::kDotCounts)) {
      if (int h = require_held(input_)) return h;
      ink.GetParam(&input_);
      ink.SetWhite(&rebuilt);
      white_.cmd.Write(&rebuilt);
      ink.SetColor(&rebuilt);
      colour_.cmd.Write(&rebuilt);
    } else if (input_.IsJobEnd()) {
      CVqpCmd end;
      end.Copy(&input_);
      finish_job(white_.cmd, end, whiteFooter);
      end.Copy(&input_);
      finish_job(colour_.cmd, end, colourFooter);
      return 0;
    } else {
      white_.cmd.Write(&input_);
      input_.ReplayLong();
      colour_.cmd.Write(&input_);
    }
  }
}
