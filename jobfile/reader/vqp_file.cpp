/*
 * Reads a job file as a stream of commands and keeps what they say in the object. LoadData resets
 * the object, opens the file and runs AnalyzeVqp, which looks at one lead byte at a time and hands
 * the rest of the record to ESC_Command or Sharp_Command. A handler must consume its record to the
 * last byte, because the next byte read is taken as a new lead byte. State needed during one load
 * travels in LoadParam, while attributes and layers stay in members for the getters. A negative
 * code from a handler ends the loop and becomes the result of the load.
 */
#include "jobfile/reader/vqp_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/byte_order.h"
#include "jobfile/jobfile_codes.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_load_param.h"

namespace read_code = pym::job_read;

namespace vq = pym::vq;
using pym::load_be16;
using pym::load_be32;

namespace {

// The job start as the reader sees it: after ESC and "|10@", 11 bytes, then 16 more.
constexpr std::size_t kStartPayload = 11;
constexpr std::size_t kStartRest = 16;
constexpr std::size_t kEndPayload = 11;
// Record offsets count from the ESC byte, but the payload is read after the mark has been
// consumed, so the mark size is taken off. An offset inside the mark would wrap round to a huge
// index, as the type is unsigned.
constexpr std::size_t at_start(std::size_t record_offset) { return record_offset - vq::job_start::kMarkSize; }
constexpr std::size_t kStartVersion = at_start(vq::job_start::kVersion);
constexpr std::size_t kStartLetter = at_start(vq::job_start::kLetter);
constexpr std::size_t kStartMode = at_start(vq::job_start::kMode);

constexpr std::uint32_t kNoBackground = 0xFFFFFF;
constexpr int kPixelsPerInch600 = 600;

// The low four bits of the job mode decide the ink kind: mode 0x40 gives false, mode 0x41 gives
// true.
bool has_white_nibble(int mode) { return (mode & 0x0F) != 0; }

}  // namespace

// A null path is stored as an empty one, which LoadData answers with kNoPath. Longer paths are cut
// to kPathMax bytes.
CVqpFile::CVqpFile(const char* path) : path_(path ? path : "") {
  if (path_.size() > kPathMax) path_.resize(kPathMax);
}

CVqpFile::~CVqpFile() = default;

// Returns the code it was given, so that a handler can report and leave in one statement. The text
// is cut to 63 characters and a terminator; without a message buffer just the code is passed on.
int CVqpFile::Fail(int code, const char* text) {
  if (message_ && text) std::snprintf(message_, kMessageSize, "%s", text);
  return code;
}

// Puts attributes and layers back to their starting values, so that one object can load repeatedly
// and nothing of an earlier job shows through when the new file lacks a command.
void CVqpFile::SetMemberBeforeLoadVqp() {
  inkKind_ = 0;
  channelCount_ = 0;
  jobMode_ = 0;
  whiteKind_ = 0;
  dpiX_ = dpiY_ = 1200;
  platenWidth_ = 14;
  platenHeight_ = 16;
  platenOffsetX_ = platenOffsetY_ = 0;
  colourDotBits_ = whiteDotBits_ = 1;
  jobName_.fill(0);
  jobComment_.fill(0);
  platenName_.fill(0);
  hasPlatenHeight_ = platenHeightIndex_ = printCount_ = 0;
  headFastMove_ = 0;
  ds_.fill(0);
  ds2_.fill(0);
  modeChar_ = whiteFactorIndex_ = multiPass_ = 0;
  hasDivide_ = divideValue_ = hasPause_ = pauseValue_ = pauseLevel_ = 0;
  colourInkVolume_ = specialInkVolume_ = whiteInkVolume_ = 0;
  skip_ = false;
  lineSize_ = displayWidth_ = displayHeight_ = graphicCount_ = 0;
  buffers_.clear();
  entryBuffer_.clear();
  entryInfo_.clear();
  // Swapping with an empty vector gives the bitmap's memory back, whereas clear would keep the
  // capacity.
  std::vector<std::uint8_t>().swap(rgb_);
  renderInfo_ = -1;
  // The accounting starts afresh for this load, but the limit set by the caller is carried over.
  budget_ = pym::AllocationBudget(budget_.limit());
}

// The kNoPath, kOpenFailed and kEmptyFile results come without a text, so a caller should go by
// the code and not by the message buffer.
int CVqpFile::LoadData(char* message, int whiteChannel, unsigned* background, bool headerOnly,
                       bool takeTransparentColor) {
  if (path_.empty()) return read_code::kNoPath;
  SetMemberBeforeLoadVqp();
  message_ = message;
  whiteChannel_ = whiteChannel;
  headerOnly_ = headerOnly;
  if (!input_.open(path_.c_str())) return read_code::kOpenFailed;

  LoadParam p;
  int result = AnalyzeVqp(p, headerOnly, takeTransparentColor, background);
  input_.close();
  // The total layer is built from complete graphics, so it is left out after a failure and when
  // just the header was wanted.
  if (result >= 0 && !headerOnly) result = MakeTotalLayer();
  // This comes after AnalyzeVqp on purpose: for ink kind 1 it replaces a transparent colour that
  // may have been stored there. It also applies when the load failed after the start command.
  if (GetInkKind() == 1 && background) *background = kNoBackground;
  // The buffer belongs to the caller and may be gone after the return, so the pointer is dropped.
  message_ = nullptr;
  return result;
}

// Runs until a handler fails, the job end is seen, the header is enough or the input runs out.
// Bytes after the job end command are not looked at.
int CVqpFile::AnalyzeVqp(LoadParam& p, bool headerOnly, bool takeTransparentColor,
                         unsigned* background) {
  int result = 0;
  std::uint64_t bytes = 0;
  bool atEnd = false;
  for (;;) {
    std::uint8_t b;
    if (!input_.read_byte(b)) {
      atEnd = true;
      break;
    }
    // Counts lead bytes, not the payload read by the handlers; it serves to tell an empty file
    // from one that stops early.
    ++bytes;
    if (b == vq::kPaddingByte) {
      result = 0;
    } else if (b == vq::kEscapeByte) {
      result = ESC_Command(p);
    } else if (b == vq::kSharpByte) {
      result = Sharp_Command(p);
    } else {
      if (message_) std::snprintf(message_, kMessageSize, "illegal command %02X", b);
      result = read_code::kUnknownCommand;
    }
    if (result < 0 || p.stopAfterHeader || p.ended) break;
  }
  // The input ran out between two commands. That is an error for a full load, which needs the job
  // end command, but not for a header-only load.
  if (atEnd) {
    if (bytes == 0) {
      result = read_code::kEmptyFile;
    } else if (!p.ended && !headerOnly) {
      result = Fail(read_code::kNoJobEnd, "nothing job end command");
    }
  }
  // The parameter block lives on in LoadData while the total layer is made, so the line buffer is
  // released here to keep the two from holding memory together.
  std::vector<std::uint8_t>().swap(p.lineBuffer);
  // Without a driver settings command the flag is still zero from the reset, and the caller's
  // background stays as it was.
  if (HasTransparentColor() && takeTransparentColor && background)
    *background = GetTransparentColor();
  return result;
}

// The start and end marks share their first bytes after ESC, so three are compared once and the
// fourth selects the command.
int CVqpFile::ESC_Command(LoadParam& p) {
  std::uint8_t mark[4];
  if (!input_.read_exact(mark, sizeof mark))
    return Fail(read_code::kShortEscape, "incomplete escape command");
  if (std::memcmp(mark, &vq::job_start::kMark[1], 3) != 0)
    return Fail(read_code::kBadEscape, "illegal escape command");
  if (mark[3] == vq::job_start::kMark[4]) return SetStartJob(p);
  if (mark[3] == vq::job_end::kMark[4]) return SetEndJob(p);
  return Fail(read_code::kBadJobCommand, "illegal job command");
}

// The checks come before any member is changed, so a refused start command, a second one included,
// leaves the job's attributes alone.
int CVqpFile::SetStartJob(LoadParam& p) {
  std::uint8_t start[kStartPayload];
  if (!input_.read_exact(start, sizeof start))
    return Fail(read_code::kShortStart, "incomplete start command");
  if (start[kStartVersion] != vq::job_start::kFormatVersion)
    return Fail(read_code::kBadStartVersion, "illegal start command");
  if (start[kStartLetter] != vq::job_start::kLetterValue)
    return Fail(read_code::kBadStartLetter, "undefine start command");
  if (p.started) return Fail(read_code::kDoubleStart, "double start command");
  return SetStartJobVerA(p, start);
}

int CVqpFile::SetStartJobVerA(LoadParam& p, const std::uint8_t* start) {
  jobMode_ = start[kStartMode];
  // Mode 0x41, for example, gives ink kind 2 and six channels, since 0x41 & 0x60 is 0x40; mode 0
  // gives ink kind 1 and four channels.
  inkKind_ = has_white_nibble(jobMode_) ? 2 : 1;
  channelCount_ = (jobMode_ & 0x60) ? 6 : 4;
  // Sharp commands and the job end are refused until this flag is set.
  p.started = true;
  // The counts announced here are only a hint: the arrays grow with what the file holds.
  buffers_.reserve(std::min<std::size_t>(start[at_start(vq::job_start::kLayerCount)] + 2u, 16));
  input_.skip(kStartRest);  // the end of the file here is not an error
  return 0;
}

// The payload must be present in full, but its content is not examined.
int CVqpFile::SetEndJob(LoadParam& p) {
  std::uint8_t end[kEndPayload];
  if (!input_.read_exact(end, sizeof end)) return Fail(read_code::kShortEnd, "incomplete end command");
  if (!p.started) return Fail(read_code::kEndWithoutStart, "end command without start command");
  p.ended = true;
  return 0;
}

int CVqpFile::Sharp_Command(LoadParam& p) {
  if (!p.started) return Fail(read_code::kSharpWithoutStart, "sharp command without start command");
  // The first sharp byte was consumed by the command loop, so the header is read one byte short
  // and the offsets below are reduced by one.
  std::uint8_t head[vq::command::kHeaderSize - 1];
  if (!input_.read_exact(head, sizeof head)) return Fail(read_code::kShortSharp, "incomplete sharp command");
  if (head[0] != vq::kSharpByte) return Fail(read_code::kBadSharp, "illegal sharp command");
  const std::uint16_t code = load_be16(head + vq::command::kCode - 1);
  const std::uint32_t length = load_be32(head + vq::command::kLength - 1);
  // Clearing the work buffer keeps bytes of the previous command from passing for part of this
  // one.
  work_.fill(0);
  namespace c = vq::code;
  switch (code) {
    case c::kPlatenSize: return SetPlatenSize(length);
    case c::kPrintCount: return SetPrintNum(length);
    case c::kJobComment: return SetJobComment(length);
    case c::kHeadFastMove: return SetHeadFastMove(p, length);
    case c::kCompressionMode: return SetCompMode(p, length);
    case c::kJobName: return SetJobName(length);
    case c::kDriverSettings2: return SetDrvSetting2(length);
    case c::kDriverSettings: return SetDrvSetting(length);
    case c::kChecksum:
    case c::kJobChecksum: return SkipChecksumRecord();
    case c::kSpecialPrintSetting: return SetSpecialPrintSetting(length);
    case c::kPlatenName: return SetPlatenName(length);
    case c::kStartGraphic: return SetStartGraphic(p, length);
    case c::kEndGraphic: return SetEndGraphic(length);
    case c::kCode0052: return 0;  // accepted; what follows is read as commands
    case c::kDotCounts: return SetDotCount(length);
    case c::kLineNumber: return SetLF(p, length);
    case c::kSpecialDotCounts: return SetDotCount2(length);
    case c::kPlatenHeight: return SetPlatenHeight(length);
    default:
      // Raster codes are recognised by a test rather than by a case each. Any other code is
      // skipped by its length, so a command unknown here does not stop the load.
      if (vq::is_raster_code(code)) return MakeRaster(p, code, length);
      return OtherCmd(length);
  }
}

// The length is checked before anything is read. The required length must fit the 256-byte work
// buffer, and callers treat any non-zero result as failure.
int CVqpFile::ReadFixed(std::uint32_t length, std::uint32_t required, int wrongCode,
                        const char* wrongText, int eofCode, const char* eofText) {
  if (length != required) return Fail(wrongCode, wrongText);
  if (!input_.read_exact(work_.data(), required)) return Fail(eofCode, eofText);
  return 0;
}

// The output must hold keep + 1 bytes; clearing them all guarantees the terminator. Text beyond
// keep is skipped, not left in the stream: a comment of 200 bytes with keep 128 stores 128 and
// skips 72.
int CVqpFile::ReadText(std::uint32_t length, char* out, std::size_t keep, int eofCode,
                       const char* eofText) {
  const std::size_t kept = std::min<std::size_t>(length, keep);
  std::memset(out, 0, keep + 1);
  if (!input_.read_exact(out, kept) || !input_.skip(length - kept)) return Fail(eofCode, eofText);
  return 0;
}

int CVqpFile::SetPlatenSize(std::uint32_t length) {
  namespace ps = vq::platen_size;
  if (int r = ReadFixed(length, ps::kLength, read_code::kBadPlaten, "illegal platen command",
                        read_code::kShortPlaten, "incomplete platen command"))
    return r;
  if (work_[ps::kMarker] != ps::kMarkerValue)
    return Fail(read_code::kBadPlatenMarker, "undefine platen command");
  // Sizes arrive in 600ths of an inch and become whole inches, rounded down: 8400 gives 14, and so
  // does 8999.
  platenWidth_ = load_be16(&work_[ps::kWidth]) / kPixelsPerInch600;
  platenHeight_ = load_be16(&work_[ps::kHeight]) / kPixelsPerInch600;
  // The limit is applied after rounding, so 14999 still counts as 24 inches and passes, while
  // 15000 gives 25 and is refused.
  if (platenWidth_ > kLargestPlatenInches || platenHeight_ > kLargestPlatenInches)
    return Fail(read_code::kBadPlaten, "illegal platen command");
  platenOffsetX_ = load_be16(&work_[ps::kOffsetX]) / kPixelsPerInch600;
  platenOffsetY_ = load_be16(&work_[ps::kOffsetY]) / kPixelsPerInch600;
  return 0;
}

int CVqpFile::SetPrintNum(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::print_count::kLength, read_code::kBadPrintCount,
                        "illegal print count command", read_code::kShortPrintCount,
                        "incomplete print count command"))
    return r;
  printCount_ = load_be16(&work_[vq::print_count::kCopies]);
  return 0;
}

int CVqpFile::SetJobComment(std::uint32_t length) {
  return ReadText(length, jobComment_.data(), jobComment_.size() - 1, read_code::kShortJobComment,
                  "incomplete job comment");
}

int CVqpFile::SetHeadFastMove(LoadParam& p, std::uint32_t length) {
  if (int r = ReadFixed(length, vq::head_fast_move::kLength, read_code::kBadHeadMove,
                        "illegal head move mode command", read_code::kShortHeadMove,
                        "incomplete head move mode command"))
    return r;
  if (work_[vq::head_fast_move::kOn] > 1)
    return Fail(read_code::kBadHeadMoveMode, "undefine head move mode command");
  // Stored twice because the parameter block ends with the load, while the member remains for
  // later.
  p.headFastMove = headFastMove_ = work_[vq::head_fast_move::kOn];
  return 0;
}

int CVqpFile::SetCompMode(LoadParam& p, std::uint32_t length) {
  if (int r = ReadFixed(length, vq::compression_mode::kLength, read_code::kBadCompression,
                        "illegal compress command", read_code::kShortCompression,
                        "incomplete compress command"))
    return r;
  const std::uint8_t mode = work_[vq::compression_mode::kMode];
  if (mode != 0 && mode != 1 && mode != 2 && mode != 16 && mode != 17)
    return Fail(read_code::kUnknownCompression, "undefined compress command");
  p.compression = mode;
  return 0;
}

int CVqpFile::SetJobName(std::uint32_t length) {
  return ReadText(length, jobName_.data(), jobName_.size() - 1, read_code::kShortJobName,
                  "incomplete job name");
}

int CVqpFile::SetDrvSetting2(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::driver_settings2::kLength, read_code::kBadDriverSettings,
                        "illegal driver settings2 command", read_code::kShortDriverSettings,
                        "incomplete driver settings2 command"))
    return r;
  // The work buffer was cleared before the read, so a payload shorter than the array would leave
  // zeros behind it.
  std::copy_n(work_.begin(), ds2_.size(), ds2_.begin());
  return 0;
}

int CVqpFile::SetDrvSetting(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::driver_settings::kLength, read_code::kBadDriverSettings,
                        "illegal driver settings command", read_code::kShortDriverSettings,
                        "incomplete driver settings command"))
    return r;
  std::copy_n(work_.begin(), ds_.size(), ds_.begin());
  return 0;
}

// The payload is read to get past it and to check its length; nothing of it is kept.
int CVqpFile::SetSpecialPrintSetting(std::uint32_t length) {
  return ReadFixed(length, vq::special_print_setting::kLength, read_code::kBadSpecialPrintSetting,
                   "illegal driver settings command", read_code::kShortSpecialPrintSetting,
                   "incomplete driver settings command");
}

int CVqpFile::SetPlatenName(std::uint32_t length) {
  constexpr const char* kIncomplete = "incomplete platen name";
  platenName_.fill(0);
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < length; ++i) {
    std::uint8_t b;
    // A byte 0xFF inside the name is treated like the end of the file, which is why the name is
    // read byte by byte and not through ReadText.
    if (!input_.read_byte(b) || b == 0xFF) return Fail(read_code::kShortPlatenName, kIncomplete);
    // Surplus characters are consumed but dropped. The maximum must stay below the array size, so
    // that the zero fill above leaves a terminator.
    if (kept < vq::platen_name::kMaxLength) platenName_[kept++] = static_cast<char>(b);
  }
  return 0;
}

int CVqpFile::SetLF(LoadParam& p, std::uint32_t length) {
  if (int r = ReadFixed(length, vq::line_number::kLength, read_code::kBadLineNumber, "illegal LF command",
                        read_code::kShortLineNumber, "incomplete LF command"))
    return r;
  p.lineNumber = load_be16(&work_[vq::line_number::kLine]);
  return 0;
}

int CVqpFile::SetDotCount2(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::special_dot_counts::kLength, read_code::kBadDotCount,
                        "illegal dot count command", read_code::kShortDotCount,
                        "incomplete dot count command"))
    return r;
  specialInkVolume_ = static_cast<int>(load_be32(&work_[vq::special_dot_counts::kFigure]));
  return 0;
}

int CVqpFile::SetPlatenHeight(std::uint32_t length) {
  if (int r = ReadFixed(length, vq::platen_height::kLength, read_code::kBadPlatenHeight,
                        "illegal platen height command", read_code::kShortPlatenHeight,
                        "incomplete platen height command"))
    return r;
  // The separate flag tells a job with height index 0 from one that has no height command.
  hasPlatenHeight_ = 1;
  platenHeightIndex_ = work_[vq::platen_height::kIndex];
  return 0;
}

// Checksum records carry a 16-bit length and are always 16 bytes long.
int CVqpFile::SkipChecksumRecord() {
  // The 32-bit length taken from the header does not fit these records, so the distance comes from
  // their fixed size, less the header already read.
  if (!input_.skip(vq::checksum_record::kSize - vq::command::kHeaderSize))
    return Fail(read_code::kShortUnknownRecord, "incomplete undefine command");
  return 0;
}

int CVqpFile::OtherCmd(std::uint32_t length) {
  if (!input_.skip(length)) return Fail(read_code::kShortUnknownRecord, "incomplete undefine command");
  return 0;
}

std::tm CVqpFile::GetJobTime() const {
  // Unlike the command headers, this field is little-endian. It counts seconds since 1970 and is
  // shown in local time; without driver settings it is zero.
  const std::time_t t = pym::load_le32(&ds_[vq::driver_settings::kJobTime_le]);
  std::tm out{};
  // The re-entrant form fills a local structure instead of a shared one, which matters when
  // several objects are used on different threads.
  localtime_r(&t, &out);
  return out;
}

// The order of the tests matters: 600 x 600 matches the first and gives 0, not 3. The mode
// character counts just when neither resolution test has matched.
int CVqpFile::GetResolutionIndex() const {
  if (dpiX_ == 600) return 0;
  if (dpiY_ == 600) return 3;
  if (dpiY_ == 900) return 2;
  if (modeChar_ == '#' || modeChar_ == ';' || modeChar_ == '<') return 4;
  return 1;
}

namespace ds = vq::driver_settings;
namespace ds2 = vq::driver_settings2;
int CVqpFile::GetSaturation() const { return ds_[ds::kSaturation]; }
int CVqpFile::GetContrast() const { return ds_[ds::kContrast]; }
int CVqpFile::GetBrightness() const { return ds_[ds::kBrightness]; }
int CVqpFile::GetColorVolume() const { return ds_[ds::kInkVolume]; }
int CVqpFile::GetUniDirection() const { return ds_[ds::kUniDirection]; }
int CVqpFile::GetNoBlackInk() const { return ds_[ds::kMaterialBlackOff]; }
int CVqpFile::GetNoBlackSubstitution() const { return ds_[ds::kInkFlags] & 1; }
// Returns the masked bit, so the answer is 0 or 2; compare it with zero, not with 1. The white
// flag getters below also return their bit unshifted.
int CVqpFile::GetBlackOnly() const { return ds_[ds::kInkFlags] & 2; }
int CVqpFile::GetMask() const { return ds_[ds::kMask]; }
int CVqpFile::GetPrintTimeBase() const { return ds_[ds::kPrintTime]; }
int CVqpFile::GetHighlight() const { return ds_[ds::kHighlight]; }
int CVqpFile::HasTransparentColor() const { return ds_[ds::kTransparentOn]; }
// Packs the colour as 0xBBGGRR: red 255, green 128 and blue 0 give 255 + 32768 = 33023, or
// 0x0080FF.
std::uint32_t CVqpFile::GetTransparentColor() const {
  return ds_[ds::kTransparentRed] + ds_[ds::kTransparentGreen] * 256u +
         ds_[ds::kTransparentBlue] * 65536u;
}
int CVqpFile::GetTolerance() const { return ds_[ds::kTolerance]; }
int CVqpFile::GetChoke() const { return ds_[ds::kChoke]; }
int CVqpFile::GetWhiteMax() const { return load_be16(&ds_[ds::kWhiteness]); }
// The balances are signed bytes, so a stored 0xFB must come out as -5 and not as 251.
int CVqpFile::GetCyanBalance() const { return static_cast<std::int8_t>(ds_[ds::kCyanBalance]); }
int CVqpFile::GetMagentaBalance() const { return static_cast<std::int8_t>(ds_[ds::kMagentaBalance]); }
int CVqpFile::GetYellowBalance() const { return static_cast<std::int8_t>(ds_[ds::kYellowBalance]); }
int CVqpFile::GetBlackBalance() const { return static_cast<std::int8_t>(ds_[ds::kBlackBalance]); }
int CVqpFile::GetWhiteMin() const { return ds_[ds::kMinWhite]; }
int CVqpFile::GetWhiteBoost() const { return ds_[ds::kWhiteFlags] & ds::kScaled095Bit; }
int CVqpFile::GetEcoMode() const { return ds_[ds::kWhiteFlags] & ds::kEcoBit; }
int CVqpFile::GetNonBleed() const { return ds_[ds::kWhiteFlags] & ds::kNonBleedBit; }
int CVqpFile::GetSpecial1Balance() const { return static_cast<std::int8_t>(ds2_[ds2::kSpecial1Balance]); }
int CVqpFile::GetSpecial2Balance() const { return static_cast<std::int8_t>(ds2_[ds2::kSpecial2Balance]); }
int CVqpFile::GetColorMode() const { return ds2_[ds2::kColourMode]; }

// Three entries are reported as two layers, while a single entry counts as one. GetLayerInfo
// accepts the full entry range, so its highest index can equal this count.
int CVqpFile::GetLayerCount() const {
  const int n = static_cast<int>(entryInfo_.size());
  return n >= 2 ? n - 1 : n;
}

int CVqpFile::GetLayerInfo(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(entryInfo_.size())) return 0;
  return entryInfo_[entry];
}

int CVqpFile::GetPrintTime() const {
  const int f = modeChar_ == '#' ? 12 : modeChar_ == '<' ? 14 : modeChar_ == ';' ? 15 : 10;
  const int base = ds_[ds::kPrintTime];
  // With several passes the first 8 units of the base count at factor 10 and the rest at f. For
  // base 20 and factor 15 that is 15 * 12 + 80 = 260, so the result is 650, or 1300 in one
  // direction. At factor 10 both formulas agree.
  int t = multiPass_ ? f * (base - 8) + 80 : f * base;
  if (ds_[ds::kUniDirection]) t *= 2;
  return static_cast<int>(t * 2.5);
}

// Folds the reader's codes into a few message numbers: 0 for success, 1 for any negative code not
// listed.
int CVqpFile::ErrMsg(int code) {
  if (code >= 0) return 0;
  switch (code) {
    case -90: case -91: case -602: return 4;
    case read_code::kNoPath: case -503: case -600: case -601: return 2;
    case read_code::kEmptyFile: return 5;
    case read_code::kOpenFailed: return 3;
    default: return 1;
  }
}

int CVqpFile::AddEntry(int buffer, int info) {
  if (!budget_.push_back(entryBuffer_, buffer) || !budget_.push_back(entryInfo_, info)) {
    // The two lists are parallel and must stay equally long. If the second push fails, the first
    // is taken back, so that an entry number means the same in both.
    if (entryBuffer_.size() > entryInfo_.size()) entryBuffer_.pop_back();
    return Fail(read_code::kNoMemory, "alloc DIB memory");
  }
  return 0;
}
