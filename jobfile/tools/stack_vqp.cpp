#include "jobfile/tools/stack_vqp.h"

#include "jobfile/tools/cmd_ink.h"
#include "jobfile/tools/job_tool.h"

namespace pym::tool {
namespace {

namespace sg = vq::start_graphic;
namespace ds = vq::driver_settings;

constexpr int kMaxLayers = 10;
constexpr std::uint8_t kFamilyBits = 0xE0;

// White factors the weighted stack writes into start-graphic byte 14.
std::uint8_t first_factor(std::uint8_t multiplier) { return multiplier < 8 ? 18 : 22; }
std::uint8_t second_factor(std::uint8_t multiplier) { return multiplier < 6 ? 20 : 0; }

}  // namespace

int StackTool::Open(const char* firstJob, const char* secondJob, const char* output) {
  if (first_.Open(firstJob, 0)) return tool_code::kOpenFirst;
  if (second_.Open(secondJob, 0)) return tool_code::kOpenSecond;
  if (first_.IsSameFile(output) || second_.IsSameFile(output)) return tool_code::kOpenThird;
  if (out_.Open(output, 1)) return tool_code::kOpenThird;
  return 0;
}

int StackTool::Close() {
  first_.Close();
  second_.Close();
  return out_.Close() < 0 ? tool_code::kOpenThird : 0;
}

void StackTool::Discard() { out_.Discard(); }

int StackTool::Run(std::uint32_t pause, std::uint8_t multiplier) {
  int firstCount = 0, secondCount = 0;
  if (int r = ProcessHeader(&firstCount, &secondCount); r < 0) return r;
  if (int r = ProcessGraphic(firstCount, secondCount, pause, multiplier); r < 0) return r;
  return ProcessFooter(pause, multiplier);
}

int StackTool::ProcessHeader(int* firstCount, int* secondCount) {
  *firstCount = *secondCount = 0;
  firstMode_ = 0;
  firstWidth_ = firstHeight_ = 0;
  firstPrintTime_ = 0;
  firstWhiteMax_ = 0;
  for (;;) {
    const std::int64_t r = first_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0) break;
    TByteArray& p = first_.Payload();
    if (first_.IsJobStart()) {
      if (p.GetByte(kStartVersion) != vq::job_start::kFormatVersion) return tool_code::kBadStartVersion;
      if (p.GetByte(kStartLetter) != vq::job_start::kLetterValue) return tool_code::kBadStartLetter;
      firstMode_ = p.GetByte(kStartMode);
      *firstCount = p.GetByte(kStartLayers);
    } else if (first_.Is(vq::code::kPlatenSize)) {
      if (int h = require_held(first_)) return h;
      firstWidth_ = p.GetWord(vq::platen_size::kWidth);
      firstHeight_ = p.GetWord(vq::platen_size::kHeight);
    } else if (first_.Is(vq::code::kDriverSettings)) {
      if (int h = require_held(first_)) return h;
      firstPrintTime_ = p.GetByte(ds::kPrintTime);
      firstWhiteMax_ = p.GetWord(ds::kWhiteness);
    }
    if (first_.Is(vq::code::kHeadFastMove)) break;
  }

  for (;;) {
    const std::int64_t r = second_.ReadCommand();
    if (r < 0) return second_input_code(r);
    if (r == 0) break;
    TByteArray& p = second_.Payload();
    if (second_.IsJobStart()) {
      if (p.GetByte(kStartVersion) != vq::job_start::kFormatVersion)
        return tool_code::kBadStartVersion - kSecondInput;
      if (p.GetByte(kStartLetter) != vq::job_start::kLetterValue)
        return tool_code::kBadStartLetter - kSecondInput;
      const std::uint8_t mode = p.GetByte(kStartMode);
      const int layers = p.GetByte(kStartLayers);
      if (weighted_) {
        if (mode != 0x12 && mode != vq::job_mode::kWhiteColour) return tool_code::kStackWeightedMode;
        if (layers != 1) return tool_code::kStackWeightedLayers;
      } else {
        if (*firstCount + layers > kMaxLayers) return tool_code::kStackTooManyLayers;
        if ((firstMode_ & kFamilyBits) && (mode & kFamilyBits) &&
            (firstMode_ & kFamilyBits) != (mode & kFamilyBits))
          return tool_code::kStackOtherFamily;
      }
      *secondCount = layers;
      const auto total = static_cast<std::uint8_t>(*firstCount + layers);
      p.SetByte(kStartMode, static_cast<std::uint8_t>(firstMode_ | mode));
      p.SetByte(kStartLayers, total);
      p.SetByte(kStartPasses, total);
      p.SetByte(kStartPreviewMode, 0);
    } else if (second_.Is(vq::code::kPlatenSize)) {
      if (int h = require_held(second_, kSecondInput)) return h;
      if (p.GetWord(vq::platen_size::kWidth) != firstWidth_ ||
          p.GetWord(vq::platen_size::kHeight) != firstHeight_)
        return weighted_ ? tool_code::kStackWeightedPlaten : tool_code::kStackOtherPlaten;
    } else if (second_.Is(vq::code::kDriverSettings) && !weighted_) {
      if (int h = require_held(second_, kSecondInput)) return h;
      p.SetByte(ds::kPrintTime, static_cast<std::uint8_t>(p.GetByte(ds::kPrintTime) + firstPrintTime_));
      p.SetWord(ds::kWhiteness, static_cast<std::uint16_t>(p.GetWord(ds::kWhiteness) + firstWhiteMax_));
    }
    if (!is_preview(second_)) out_.Write(&second_);
    if (second_.Is(vq::code::kHeadFastMove)) break;
  }
  return 0;
}

int StackTool::CopyGraphics(CVqpCmd& in, int count, int codeOffset, std::uint32_t pause,
                            std::uint8_t multiplier, bool second) {
  bool firstStart = true;
  for (int i = 0; i < count; ++i) {
    for (;;) {
      const std::int64_t r = in.ReadCommand();
      if (r < 0) return codeOffset ? second_input_code(r) : static_cast<int>(r);
      if (r == 0) return 0;  // the file ends: this job has no more graphics
      if (is_preview(in)) continue;
      if (in.Is(vq::code::kStartGraphic)) {
        if (int h = require_held(in, codeOffset)) return h;
        TByteArray& g = in.Payload();
        if (!second) {
          if (weighted_) g.SetByte(sg::kScanFlags, first_factor(multiplier));
        } else if (firstStart && pause != kNoPause) {
          g.SetByte(sg::kHasSpan, 1);
          g.SetByte(sg::kSpan, static_cast<std::uint8_t>(pause));
          if (weighted_) g.SetByte(sg::kScanFlags, second_factor(multiplier));
        }
        firstStart = false;
      }
      out_.Write(&in);
      if (in.Is(vq::code::kEndGraphic)) break;
    }
  }
  return 0;
}

int StackTool::ProcessGraphic(int firstCount, int secondCount, std::uint32_t pause,
                              std::uint8_t multiplier) {
  if (int r = CopyGraphics(first_, firstCount, 0, pause, multiplier, false); r < 0) return r;
  return CopyGraphics(second_, secondCount, kSecondInput, pause, multiplier, true);
}

int StackTool::ProcessFooter(std::uint32_t pause, std::uint8_t multiplier) {
  FooterLength footer;
  footer.begin(out_);
  CCmdInk ink;
  CVqpCmd firstLayout;
  std::uint32_t firstLayoutLength = 0;
  for (;;) {
    const std::int64_t r = first_.ReadCommand();
    if (r < 0) return static_cast<int>(r);
    if (r == 0 || first_.IsJobEnd()) break;
    if (first_.Is(vq::code::kJobLayout)) {
      if (int h = require_held(first_)) return h;
      if (weighted_) first_.Payload().SetByte(sg::kScanFlags, first_factor(multiplier));
      firstLayout.Copy(&first_);
      firstLayoutLength = first_.Length();
    } else if (first_.Is(vq::code::kDotCounts)) {
      if (int h = require_held(first_)) return h;
      ink.GetParam(&first_);
    } else if (first_.Is(vq::code::kSpecialDotCounts)) {
      if (int h = require_held(first_)) return h;
      ink.GetParamSp(&first_);
    }
  }

  for (;;) {
    const std::int64_t r = second_.ReadCommand();
    if (r < 0) return second_input_code(r);
    if (r == 0) return 0;
    if (is_preview(second_)) continue;
    if (second_.Is(vq::code::kJobLayout)) {
      if (int h = require_held(second_, kSecondInput)) return h;
      TByteArray& p = second_.Payload();
      p.SetByte(sg::kHasSpan, 1);
      p.SetByte(sg::kSpan, static_cast<std::uint8_t>(pause));
      if (weighted_) p.SetByte(sg::kScanFlags, second_factor(multiplier));
      // Header with both lengths, the first job's bodies, then the second's.
      const std::uint32_t secondLength = second_.Length();
      const std::uint32_t total = firstLayoutLength + secondLength;
      second_.SetLength(total);
      footer.layout(out_);
      out_.WriteBuff(&second_.Header());
      TByteArray bodies;
      bodies.Copy(firstLayoutLength, firstLayout.Payload().GetData());
      out_.WriteBuff(&bodies);
      bodies.Copy(secondLength, p.GetData());
      out_.WriteBuff(&bodies);
      const std::uint8_t zeros[vq::kRecordAlignment] = {};
      bodies.Copy(vq::padding_after(total), zeros);
      out_.WriteBuff(&bodies);
      continue;
    }
    if (second_.Is(vq::code::kDotCounts)) {
      if (int h = require_held(second_, kSecondInput)) return h;
      if (weighted_) ink.AddParam_MMB(&second_, multiplier);
      else ink.AddParam(&second_);
      ink.SetParam(&second_);
      out_.Write(&second_);
      continue;
    }
    if (second_.Is(vq::code::kSpecialDotCounts)) {
      if (int h = require_held(second_, kSecondInput)) return h;
      if (weighted_) {
        ink.AddParamSp_MMB(&second_, multiplier);
        ink.SetParamSp(&second_);
        out_.Write(&second_);
      } else {
        ink.AddParamSp(&second_);
      }
      continue;
    }
    if (second_.IsJobEnd()) {
      if (!weighted_ && ink.hasParamSp()) {
        CVqpCmd special;
        ink.SetParamSp(&special);
        out_.Write(&special);
      }
      finish_job(out_, second_, footer);
      return 0;
    }
    out_.Write(&second_);
  }
}

}  // namespace pym::tool
