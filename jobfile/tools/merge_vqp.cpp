/*
 * Merges two job files into one. The headers are checked against each other, the leading graphics
 * of the base job are copied, its last graphic is woven with the colour job's graphic, and the
 * footer is rewritten to match. Process runs the steps in a fixed order, because each one goes on
 * from where the inputs stand and uses members that earlier steps filled. special_ selects between
 * the two kinds of merge, and a negative result of a step ends the run at once.
 */
#include "jobfile/tools/merge_vqp.h"

#include <array>

#include "jobfile/tools/cmd_ink.h"
#include "jobfile/tools/job_tool.h"
#include "jobfile/options/print_info.h"

namespace pym::tool {
namespace {

namespace sg = vq::start_graphic;
constexpr std::int64_t kAfterLast = 0x7FFFFFFF;  // the current line of a finished graphic
constexpr int kBase = 0, kColour = 1;

bool known_version(std::uint8_t v) { return v >= 10 && v <= 12; }

}  // namespace

// The output path is compared with both inputs before it is opened for writing, so a job still to
// be read is not taken as the output. A match gives the same code as an output that cannot be
// opened.
int MergeTool::Open(const char* baseJob, const char* colorJob, const char* output) {
  if (base_.Open(baseJob, 0)) return tool_code::kOpenFirst;
  if (colour_.Open(colorJob, 0)) return tool_code::kOpenSecond;
  if (base_.IsSameFile(output) || colour_.IsSameFile(output)) return tool_code::kOpenThird;
  if (out_.Open(output, 1)) return tool_code::kOpenThird;
  return 0;
}

int MergeTool::Close() {
  base_.Close();
  colour_.Close();
  return out_.Close() < 0 ? tool_code::kOpenThird : 0;
}

void MergeTool::Discard() { out_.Discard(); }

int MergeTool::Process() {
  if (int r = ProcessHeader_Color(); r < 0) return r;
  if (int r = ProcessHeader_Base(); r < 0) return r;
  if (int r = ProcessGraphic_WOnly(); r < 0) return r;
  if (int r = ProcessGraphic_CMYKW(); r < 0) return r;
  return ProcessFooter();
}

// Writes nothing: the header is checked, and its mode and platen size are kept for
// ProcessHeader_Base. Reading stops right after the head-move record, so the next read meets the
// graphic.
int MergeTool::ProcessHeader_Color() {
  bool started = false, complete = false;
  for (;;) {
    const std::int64_t r = colour_.ReadCommand();
    if (r < 0) return second_input_code(r);
    if (r == 0) break;
    TByteArray& p = colour_.Payload();
    if (colour_.IsJobStart()) {
      const std::uint8_t mode = p.GetByte(kStartMode);
      const bool modeOk = special_ ? mode == vq::job_mode::kColour
                                   : mode == 0x10 || mode == 0x50 || mode == 0x70;
      if (!known_version(p.GetByte(kStartVersion)) || p.GetByte(kStartLetter) != 'P' || !modeOk ||
          p.GetByte(kStartLayers) != 1)
        return tool_code::kMergeColourUnfitStart;
      colourMode_ = mode;
      started = true;
    } else if (colour_.Is(vq::code::kPlatenSize)) {
      if (int h = require_held(colour_, kSecondInput)) return h;
      colourWidth_ = p.GetWord(vq::platen_size::kWidth);
      colourHeight_ = p.GetWord(vq::platen_size::kHeight);
    }
    if (colour_.Is(vq::code::kHeadFastMove)) {
      complete = true;
      break;
    }
  }
  // A colour job without a usable header has no graphic to merge.
  return started && complete ? 0 : tool_code::kMergeColourUnfitStart;
}

int MergeTool::ProcessHeader_Base() {
  layers_ = 0;
  bool started = false;
  for (;;) {
    const std::int64_t r = base_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0) break;
    TByteArray& p = base_.Payload();
    if (base_.IsJobStart()) {
      const std::uint8_t mode = p.GetByte(kStartMode);
      const int layers = p.GetByte(kStartLayers);
      const bool modeOk = special_ ? (mode == 0x50 || mode == 0x70) && layers == 1
                                   : mode == vq::job_mode::kWhiteOnly || mode == 0x02;
      if (!known_version(p.GetByte(kStartVersion)) || p.GetByte(kStartLetter) != 'P' || !modeOk ||
          layers == 0)
        return tool_code::kMergeBaseUnfitStart;
      layers_ = layers;
      // The merged start record carries the modes of both jobs: base 0x02 with colour 0x50 becomes
      // 0x52. A special-ink job keeps its own mode byte.
      if (!special_) p.SetByte(kStartMode, static_cast<std::uint8_t>(mode | colourMode_));
      started = true;
    } else if (base_.Is(vq::code::kPlatenSize)) {
      if (int h = require_held(base_)) return h;
      if (p.GetWord(vq::platen_size::kWidth) != colourWidth_ ||
          p.GetWord(vq::platen_size::kHeight) != colourHeight_)
        return tool_code::kMergeOtherPlaten;
    }
    if (!is_preview(base_)) out_.Write(&base_);
    if (base_.Is(vq::code::kHeadFastMove)) break;
  }
  return started ? 0 : tool_code::kMergeBaseUnfitStart;
}

int MergeTool::ProcessGraphic_WOnly() {
  // The last white graphic is left for the merge: with three layers, two are copied here. A
  // special-ink job has one layer, so nothing is copied.
  const int copies = special_ ? 0 : layers_ - 1;
  for (int i = 0; i < copies; ++i) {
    for (;;) {
      const std::int64_t r = base_.ReadCommand();
      if (r < 0) return static_cast<int>(r);
      if (r == 0) return tool_code::kMergeBaseBadGraphic;
      if (is_preview(base_)) continue;
      out_.Write(&base_);
      if (base_.Is(vq::code::kEndGraphic)) break;
    }
  }
  return 0;
}

// Passes over at most one preview and leaves the start record in `in` for the caller to edit. A
// nonzero codeOffset also marks the colour job, whose read errors go through second_input_code.
int MergeTool::FirstStartGraphic(CVqpCmd& in, int codeOffset, int wrongCode) {
  std::int64_t r = in.ReadCommand();
  if (r > 0 && is_preview(in)) r = in.ReadCommand();
  if (r < 0) return codeOffset ? second_input_code(r) : static_cast<int>(r);
  if (r == 0 || !in.Is(vq::code::kStartGraphic)) return wrongCode;
  return require_held(in, codeOffset);
}

// A refused plane is left out of the merged graphic without an error. In a special-ink merge the
// shares are separate: process and white planes from the colour job, special planes from the base.
// Otherwise both jobs give process and white planes, and the colour job alone gives special ones.
bool MergeTool::TakesPlane(bool fromColour, std::uint16_t code) const {
  if (special_) return fromColour ? is_process_or_white_plane(code) : is_special_plane(code);
  return fromColour ? is_process_or_white_plane(code) || is_special_plane(code)
                    : is_process_or_white_plane(code);
}

int MergeTool::ProcessGraphic_CMYKW() {
  const std::int64_t begin = out_.Written();
  if (int r = FirstStartGraphic(colour_, kSecondInput, tool_code::kMergeColourBadGraphic)) return r;
  if (int r = FirstStartGraphic(base_, 0, tool_code::kMergeBaseBadGraphic)) return r;
  TByteArray& c = colour_.Payload();
  TByteArray& m = base_.Payload();
  for (int i = sg::kDpiX; i < static_cast<int>(sg::kDpiY) + 2; ++i)
    if (c.GetByte(i) != m.GetByte(i)) return tool_code::kMergeOtherResolution;
  colourByte10_ = c.GetByte(sg::kWhiteMode);
  colourByte15_ = c.GetByte(sg::kInkFamily);
  // Bits 2 and 3 come from the base job, bits 0 and 1 from the colour job, and the rest are
  // cleared: 0x08 and 0x02 give 0x0A. The byte is kept because ProcessFooter puts it in the layout
  // too.
  mergedDotBits_ = static_cast<std::uint8_t>((m.GetByte(sg::kDotBits) & 0x0C) | (c.GetByte(sg::kDotBits) & 0x03));
  m.SetByte(sg::kWithColour, 1);
  m.SetByte(sg::kWhiteMode, colourByte10_);
  m.SetByte(sg::kDotBits, mergedDotBits_);
  if (!special_) m.SetByte(sg::kInkFamily, colourByte15_);
  out_.Write(&base_);

  // Both graphics walk forward by line number; a line of both is written once (the
  // base job's line-number command) followed by the planes of both.
  CVqpCmd* in[2] = {&base_, &colour_};
  const int wrong[2] = {tool_code::kMergeBaseBadGraphic, tool_code::kMergeColourBadGraphic};
  const int offset[2] = {0, kSecondInput};
  std::array<CVqpCmd, 2> lineCommand;
  CVqpCmd endGraphic;
  std::int64_t current[2] = {-1, -1};
  int mode[2] = {COMPRESSION_PACKBITS, COMPRESSION_PACKBITS};  // until a graphic states its mode
  int lastPlaneMode = -1;
  std::int64_t last = -1;
  bool anyLine = false;
  firstLine_ = 0;
  while (current[kBase] < kAfterLast || current[kColour] < kAfterLast) {
    // Each turn must write a line or read a record. A graphic whose line number falls below `last`
    // is not read again, so once the other has gone past `last` nothing moves and the loop ends
    // with an error.
    bool moved = false;
    if (last < current[kBase] && last < current[kColour]) {
      const int j = current[kBase] <= current[kColour] ? kBase : kColour;
      out_.Write(&lineCommand[j]);
      last = current[j];
      if (!anyLine) firstLine_ = static_cast<std::uint32_t>(last), anyLine = true;
      moved = true;
    }
    for (int j : {kColour, kBase}) {
      if (current[j] != last) continue;
      CVqpCmd& cmd = *in[j];
      const std::int64_t r = cmd.ReadCommand();
      if (r < 0) return offset[j] ? second_input_code(r) : static_cast<int>(r);
      if (r == 0) return wrong[j];  // the file ends inside the graphic
      moved = true;
      if (cmd.Is(vq::code::kCompressionMode)) {
        if (int h = require_held(cmd, offset[j])) return h;
        mode[j] = cmd.Payload().GetByte(vq::compression_mode::kMode);
      } else if (cmd.Is(vq::code::kLineNumber)) {
        if (int h = require_held(cmd, offset[j])) return h;
        current[j] = cmd.Payload().GetWord(vq::line_number::kLine);
        lineCommand[j].Copy(&cmd);
      } else if (cmd.Is(vq::code::kEndGraphic)) {
        if (int h = require_held(cmd, offset[j])) return h;
        current[j] = kAfterLast;
        if (j == kBase) endGraphic.Copy(&cmd);
      } else if (is_raster(cmd) && TakesPlane(j == kColour, cmd.Code())) {
        // The inputs' own mode commands are not copied. The jobs may be packed differently, so a
        // mode is written just before a plane that needs another one than the plane before it.
        if (mode[j] != lastPlaneMode) {
          out_.WriteCompMode(mode[j]);
          lastPlaneMode = mode[j];
        }
        out_.Write(&cmd);
      }
    }
    // Line numbers that go back would wait for ever: the graphic is not usable.
    if (!moved)
      return current[kColour] < last ? tool_code::kMergeColourBadGraphic : tool_code::kMergeBaseBadGraphic;
  }
  endGraphic.Payload().SetDWord(vq::end_graphic::kFirstLine, firstLine_);
  out_.Write(&endGraphic);
  mergedLength_ = static_cast<std::uint32_t>(out_.Written() - begin);
  return 0;
}

// The colour footer is read through first, because its dot counts must be in `ink` before the base
// job's dot-count record is rewritten. Nothing else of it reaches the output.
int MergeTool::ProcessFooter() {
  FooterLength footer;
  footer.begin(out_);
  CCmdInk ink;
  for (;;) {
    const std::int64_t r = colour_.ReadCommand();
    if (r < 0) return second_input_code(r);
    if (r == 0 || colour_.IsJobEnd()) break;
    if (colour_.Is(vq::code::kDotCounts)) {
      if (int h = require_held(colour_, kSecondInput)) return h;
      ink.GetParam(&colour_);
    } else if (colour_.Is(vq::code::kSpecialDotCounts)) {
      if (int h = require_held(colour_, kSecondInput)) return h;
      ink.GetParamSp(&colour_);
    }
  }
  for (;;) {
    const std::int64_t r = base_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0) return 0;
    if (is_preview(base_)) continue;
    if (base_.Is(vq::code::kJobLayout)) {
      if (int h = require_held(base_)) return h;
      TByteArray& p = base_.Payload();
      // Index of the merged graphic's body, the last one: body 2 for three layers. The bytes set
      // below repeat the edits made to its start record, so a change to one place is needed in the
      // other.
      const int k = special_ ? 0 : layers_ - 1;
      p.SetByte(body_byte(k, sg::kWithColour), 1);
      p.SetByte(body_byte(k, sg::kWhiteMode), colourByte10_);
      p.SetByte(body_byte(k, sg::kDotBits), mergedDotBits_);
      if (!special_) p.SetByte(body_byte(k, sg::kInkFamily), colourByte15_);
      p.SetDWord(body_byte(k, vq::job_layout::kGraphicSize), mergedLength_);
      p.SetDWord(body_byte(k, vq::job_layout::kFirstLine), firstLine_);
      footer.layout(out_);
      out_.Write(&base_);
    } else if (base_.Is(vq::code::kDotCounts)) {
      if (int h = require_held(base_)) return h;
      // A plain merge writes the sums of both jobs and adds a special dot-count record. A
      // special-ink merge uses the colour job's counts alone here, and the base job's special dot
      // counts pass unchanged through the last branch.
      if (!special_) ink.AddParam(&base_);
      ink.SetParam(&base_);
      out_.Write(&base_);
      if (!special_) {
        CVqpCmd specialDots;
        ink.SetParamSp(&specialDots);
        out_.Write(&specialDots);
      }
    } else if (base_.IsJobEnd()) {
      finish_job(out_, base_, footer);
      return 0;
    } else {
      out_.Write(&base_);
    }
  }
}

}  // namespace pym::tool
