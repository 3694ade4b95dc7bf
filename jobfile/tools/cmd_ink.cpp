#include "jobfile/tools/cmd_ink.h"

#include <algorithm>
#include <climits>

#include "jobfile/vq_format.h"
#include "jobfile/tools/vqp_cmd.h"

namespace vq = pym::vq;
namespace de = pym::vq::dot_entry;

namespace {

constexpr int kWhiteChannels = 4;
constexpr int kColourFirst = 4;
constexpr int kEntries = vq::dot_counts::kEntries;
constexpr int kSpecialFirst = 9;

std::uint32_t saturating_add(std::uint32_t a, std::uint32_t b) {
  return b > UINT32_MAX - a ? UINT32_MAX : a + b;
}

struct Weights {
  std::uint64_t p, q;
};
Weights weights_of(std::uint8_t m) { return m < 6 ? Weights{1, 3} : m < 8 ? Weights{1, 4} : Weights{2, 4}; }

// (old x p + parsed x q) / (p + q), widened so that large counts do not wrap.
std::uint32_t weighted(std::uint32_t old, std::uint32_t parsed, Weights w) {
  return static_cast<std::uint32_t>((old * w.p + parsed * w.q) / (w.p + w.q));
}

}  // namespace

int CCmdInk::Parse(CVqpCmd* cmd, Merge how, std::uint8_t m) {
  if (!cmd) return 0;
  const TByteArray& p = cmd->Payload();
  const std::uint32_t commandLength = cmd->Length();
  const bool shortForm = commandLength == vq::dot_counts::kShortLength;
  const int entrySize = shortForm ? static_cast<int>(de::kShortSize) : static_cast<int>(de::kSize);
  const Weights w = weights_of(m);
  auto merge = [&](std::uint32_t& to, std::uint32_t v, bool white) {
    if (how == Merge::kReplace) to = v;
    else if (how == Merge::kWeighted && white) to = weighted(to, v, w);
    else to = saturating_add(to, v);
  };
  int refused = 0;
  for (int i = 0; i < kEntries; ++i) {
    const int at = i * entrySize;
    const int ch = p.GetByte(at + static_cast<int>(de::kChannel));
    if (ch >= kChannels) {
      ++refused;
      continue;
    }
    const bool white = ch < kWhiteChannels;
    Counts& c = counts[ch];
    merge(c.large, p.GetDWord(at + static_cast<int>(de::kLarge)), white);
    merge(c.medium, shortForm ? 0 : p.GetDWord(at + static_cast<int>(de::kMedium)), white);
    merge(c.small, shortForm ? 0 : p.GetDWord(at + static_cast<int>(de::kSmall)), white);
  }
  if (commandLength > vq::dot_counts::kLengthWithoutFigures) {
    const std::uint32_t wf = commandLength >= vq::dot_counts::kColourFigure
                                 ? p.GetDWord(vq::dot_counts::kWhiteFigure) : 0;
    const std::uint32_t cf = commandLength >= vq::dot_counts::kLength
                                 ? p.GetDWord(vq::dot_counts::kColourFigure) : 0;
    merge(whiteFigure, wf, true);
    merge(colourFigure, cf, false);
  }
  length = how == Merge::kReplace ? static_cast<int>(std::min<std::uint32_t>(commandLength, INT_MAX))
                                  : std::max<int>(length, static_cast<int>(std::min<std::uint32_t>(commandLength, INT_MAX)));
  return refused;
}

int CCmdInk::ParseSp(CVqpCmd* cmd, Merge how) {
  if (!cmd) return 0;
  namespace sd = vq::special_dot_counts;
  const TByteArray& p = cmd->Payload();
  const std::uint32_t commandLength = cmd->Length();
  auto merge = [how](std::uint32_t& to, std::uint32_t v) { to = how == Merge::kReplace ? v : saturating_add(to, v); };
  int refused = 0;
  for (int at : {static_cast<int>(sd::kFirstEntry), static_cast<int>(sd::kSecondEntry)}) {
    const int ch = p.GetByte(at + static_cast<int>(de::kChannel));
    const std::uint32_t l = p.GetDWord(at + static_cast<int>(de::kLarge));
    const std::uint32_t md = p.GetDWord(at + static_cast<int>(de::kMedium));
    const std::uint32_t s = p.GetDWord(at + static_cast<int>(de::kSmall));
    if (ch == 0 && l == 0 && md == 0 && s == 0) continue;  // an entry left empty
    if (ch >= kChannels) {
      ++refused;
      continue;
    }
    merge(counts[ch].large, l);
    merge(counts[ch].medium, md);
    merge(counts[ch].small, s);
  }
  if (commandLength >= sd::kFigure) merge(specialWord, p.GetDWord(sd::kWord));
  if (commandLength >= sd::kLength) merge(specialFigure, p.GetDWord(sd::kFigure));
  return refused;
}

int CCmdInk::GetParam(CVqpCmd* cmd) { return Parse(cmd, Merge::kReplace, 0); }
std::uint32_t CCmdInk::GetParamSp(CVqpCmd* cmd) {
  ParseSp(cmd, Merge::kReplace);
  return specialFigure;
}
int CCmdInk::AddParam(CVqpCmd* cmd) { return Parse(cmd, Merge::kAdd, 0); }
int CCmdInk::AddParamSp(CVqpCmd* cmd) { return ParseSp(cmd, Merge::kAdd); }
int CCmdInk::AddParam_MMB(CVqpCmd* cmd, std::uint8_t m) { return Parse(cmd, Merge::kWeighted, m); }
int CCmdInk::AddParamSp_MMB(CVqpCmd* cmd, std::uint8_t) { return ParseSp(cmd, Merge::kAdd); }

void CCmdInk::Build(CVqpCmd* cmd, bool white, bool colour) const {
  if (!cmd) return;
  const bool shortForm = length == static_cast<int>(vq::dot_counts::kShortLength);
  cmd->Build(vq::code::kDotCounts, shortForm ? vq::dot_counts::kShortLength : vq::dot_counts::kLength);
  TByteArray& p = cmd->Payload();
  const int entrySize = shortForm ? static_cast<int>(de::kShortSize) : static_cast<int>(de::kSize);
  for (int ch = 0; ch < kEntries; ++ch) {
    const int at = ch * entrySize;
    p.SetByte(at + static_cast<int>(de::kChannel), static_cast<std::uint8_t>(ch));
    const bool keep = ch < kColourFirst ? white : colour;
    if (!keep) continue;
    p.SetDWord(at + static_cast<int>(de::kLarge), counts[ch].large);
    if (shortForm) continue;
    p.SetDWord(at + static_cast<int>(de::kMedium), counts[ch].medium);
    p.SetDWord(at + static_cast<int>(de::kSmall), counts[ch].small);
  }
  if (shortForm) return;
  p.SetDWord(vq::dot_counts::kWhiteFigure, white ? whiteFigure : 0);
  p.SetDWord(vq::dot_counts::kColourFigure, colour ? colourFigure : 0);
}

void CCmdInk::SetParam(CVqpCmd* cmd) const { Build(cmd, true, true); }
void CCmdInk::SetColor(CVqpCmd* cmd) const { Build(cmd, false, true); }
void CCmdInk::SetWhite(CVqpCmd* cmd) const { Build(cmd, true, false); }

void CCmdInk::SetParamSp(CVqpCmd* cmd) const {
  if (!cmd) return;
  namespace sd = vq::special_dot_counts;
  cmd->Build(vq::code::kSpecialDotCounts, sd::kLength);
  TByteArray& p = cmd->Payload();
  int at = static_cast<int>(sd::kFirstEntry);
  for (int ch = kSpecialFirst; ch < kChannels && at <= static_cast<int>(sd::kSecondEntry); ++ch) {
    const Counts& c = counts[ch];
    if (!c.large && !c.medium && !c.small) continue;
    p.SetByte(at + static_cast<int>(de::kChannel), static_cast<std::uint8_t>(ch));
    p.SetDWord(at + static_cast<int>(de::kLarge), c.large);
    p.SetDWord(at + static_cast<int>(de::kMedium), c.medium);
    p.SetDWord(at + static_cast<int>(de::kSmall), c.small);
    at += static_cast<int>(de::kSize);
  }
  p.SetDWord(sd::kWord, specialWord);
  p.SetDWord(sd::kFigure, specialFigure);
}

bool CCmdInk::hasParamSp() const {
  return std::any_of(counts.begin() + kSpecialFirst, counts.end(),
                     [](const Counts& c) { return c.large || c.medium || c.small; });
}

void CCmdInk::ConvCo2Wh() {
  for (int k = 0; k < kWhiteChannels; ++k) {
    counts[k] = counts[k + kColourFirst];
    counts[k + kColourFirst] = {};
  }
  whiteFigure = colourFigure;
  colourFigure = 0;
}

void CCmdInk::ConvCo2Sp(int mode) {
  for (int ch = kSpecialFirst; ch < kChannels; ++ch) counts[ch] = {};
  std::uint64_t l = 0, m = 0, s = 0;
  auto move = [&](int from, int to) {
    counts[to] = counts[from];
    l += counts[from].large;
    m += counts[from].medium;
    s += counts[from].small;
    counts[from] = {};
  };
  if (mode == 1) {
    move(vq::channel::kK, vq::channel::kSpecial1);
    move(vq::channel::kC, vq::channel::kSpecial2);
  } else if (mode == 0) {
    move(vq::channel::kK, vq::channel::kSpecial1);
    move(vq::channel::kY, vq::channel::kSpecial2);
    for (int ch = kColourFirst; ch < kColourFirst + 4; ++ch) counts[ch] = {};
  }
  if (l + m + s != 0) {
    const double fl = static_cast<float>(l), fm = static_cast<float>(m), fs = static_cast<float>(s);
    const double amount = fs * 3.2e-6 + (fm * 8e-6 + fl * 1.6e-5) + 60;
    specialFigure = static_cast<std::uint32_t>((static_cast<std::int64_t>(amount) + 5) / 10);
  } else {
    specialFigure = 0;
  }
  colourFigure = 0;
}
