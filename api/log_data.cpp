// Reading the raw printer log record by record.
#include "api/log_data.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_order.h"

namespace pym::api {
namespace {

constexpr std::size_t kWord = 4;
constexpr std::size_t kLongFormShift = 24;  // the long settings form's later fields
constexpr std::size_t kLayerEntriesStart = 16;
constexpr std::size_t kLayerEntrySize = 16;
constexpr std::uint32_t kLastLayerEntry = 15;
constexpr std::uint8_t kNoErrorFlag = 0x04;
constexpr std::uint8_t kSeverityMask = 0x07;

std::uint32_t stored_word(const LogRecord& record, std::size_t offset) {
  std::uint32_t value;
  std::memcpy(&value, record.payload.data() + offset, sizeof value);
  return value;
}

std::uint32_t le32(const LogRecord& record, std::size_t offset) {
  return static_cast<std::uint32_t>(record.byte(offset)) | static_cast<std::uint32_t>(record.byte(offset + 1)) << 8 |
         static_cast<std::uint32_t>(record.byte(offset + 2)) << 16 |
         static_cast<std::uint32_t>(record.byte(offset + 3)) << 24;
}

template <std::size_t N>
void copy_text(std::array<char, N>& out, const LogRecord& record, std::size_t offset, std::size_t count) {
  out.fill('\0');
  for (std::size_t i = 0; i < count && i + 1 < N; ++i) out[i] = static_cast<char>(record.byte(offset + i));
}

std::uint8_t double_level(std::uint8_t pause, std::uint8_t span) {
  if (pause == 0) return 0;
  if (span <= 25) return 1;
  if (span <= 45) return 2;
  if (span <= 70) return 3;
  return 4;
}

bool in_range(std::uint32_t code, std::uint32_t first, std::uint32_t last) {
  return code >= first && code <= last && (code & 0xFFFF) == 0;
}

}  // namespace

std::uint32_t LogRecord::be32(std::size_t offset) const {
  return static_cast<std::uint32_t>(byte(offset)) << 24 | static_cast<std::uint32_t>(byte(offset + 1)) << 16 |
         static_cast<std::uint32_t>(byte(offset + 2)) << 8 | byte(offset + 3);
}

bool is_maintenance_code(std::uint32_t code) {
  if ((code & 0xFFFF) != 0) return false;
  static constexpr std::uint32_t kSingles[] = {
      0x12430000, 0x12440000, 0x12540000, 0x12620000, 0x13000000, 0x13010000, 0x13200000, 0x13210000,
      0x13300000, 0x13440000, 0x13450000, 0x13600000, 0x13610000, 0x13700000, 0x13710000, 0x14600000,
      0x14710000, 0x14800000, 0x30000000, 0x30100000, 0x30300000, 0x30600000, 0x30610000, 0x30630000,
      0x30650000, 0x30660000, 0x30900000, 0x92010000};
  if (std::find(std::begin(kSingles), std::end(kSingles), code) != std::end(kSingles)) return true;
  return in_range(code, 0x12010000, 0x12090000) || in_range(code, 0x12110000, 0x12190000) ||
         in_range(code, 0x12900000, 0x12930000) || in_range(code, 0x13330000, 0x13370000) ||
         in_range(code, 0x13400000, 0x13420000) || in_range(code, 0x13550000, 0x13570000) ||
         in_range(code, 0x13900000, 0x13970000);
}

bool CLogData::openFile(const char* path) {
  closeFile();
  if (!path) return false;
  file_.reset(std::fopen(path, "rb"));
  return file_ != nullptr;
}

bool CLogData::openMemory(const std::uint8_t* data, std::size_t size) {
  closeFile();
  memory_.assign(data, data + size);
  memoryPosition_ = 0;
  inMemory_ = true;
  return true;
}

bool CLogData::closeFile() {
  file_.reset();
  memory_.clear();
  inMemory_ = false;
  return true;
}

std::size_t CLogData::readBytes(std::uint8_t* out, std::size_t size) {
  if (inMemory_) {
    const std::size_t count = std::min(size, memory_.size() - memoryPosition_);
    if (count == 0) return 0;  // an empty log has no buffer to copy from
    std::memcpy(out, memory_.data() + memoryPosition_, count);
    memoryPosition_ += count;
    return count;
  }
  return file_ ? std::fread(out, 1, size, file_.get()) : 0;
}

// Markers count only on whole words after the previous record.
bool CLogData::findEdge() {
  std::array<std::uint8_t, kWord> word{};
  while (readBytes(word.data(), word.size()) == word.size())
    if (word == kLogMarker) return true;
  return false;
}

const LogRecord* CLogData::readEdge() {
  record_ = LogRecord{};
  std::array<std::uint8_t, kLogHeaderSize> header{};
  if (readBytes(header.data(), header.size()) == 0) return nullptr;
  record_.clock = load_be32(header.data());
  record_.length = header[6];
  record_.flags = header[7];
  record_.code = load_be32(header.data() + 8);
  const std::size_t words = (record_.length + kWord - 1) / kWord;
  if (words > 0 && readBytes(record_.payload.data(), words * kWord) != words * kWord) return nullptr;
  return &record_;
}

bool CLogData::countEdge() {
  bool any = false;
  while (findEdge() && readEdge()) {
    any = true;
    caseEdgeJob();
    caseEdgePrint();
    caseEdgeOper();
    caseEdgeMaint();
  }
  return any;
}

void CLogData::startJob(bool longForm) {
  const LogRecord& r = record_;
  const std::size_t s = longForm ? kLongFormShift : 0;
  TJOB job;
  job.id1 = stored_word(r, 0);
  job.id2 = stored_word(r, 4);
  job.inkSelection = r.byte(11) == 0 ? 0 : r.byte(10) == 0 ? 1 : 2;
  copy_text(job.platen, r, 52, 8);
  for (std::size_t i = 0; i < 4; ++i) {
    job.colourDots[i] = r.be32(60 + 4 * i);
    job.whiteDots[i] = r.be32(108 + 4 * i);
  }
  job.created = le32(r, 158 + s);
  job.saturation = r.byte(162 + s);
  job.contrast = r.byte(163 + s);
  job.volume = r.byte(164 + s);
  job.uniDirection = r.byte(166 + s);
  job.blackInk = r.byte(167 + s);
  job.mask = r.byte(169 + s);
  job.highlight = r.byte(171 + s);
  job.transparent = r.byte(172 + s);
  job.red = r.byte(173 + s);
  job.green = r.byte(174 + s);
  job.blue = r.byte(175 + s);
  job.choke = r.byte(177 + s);
  job.machine = r.byte(178 + s);
  job.brightness = r.byte(184 + s);
  job.minWhite = r.byte(185 + s);
  job.modeFlags = r.byte(186 + s);
  job.whiteInk = r.be32(188 + s);
  job.colourInk = r.be32(192 + s);
  if (jobStart_) {
    job.reversal = jobStart_->first;
    job.colorMode = jobStart_->second;
    jobStart_.reset();
  }
  job_ = job;
}

void CLogData::takeLayerEntry() {
  const std::uint32_t entry = record_.be32(4);
  if (!job_ || entry < 1 || entry > kLastLayerEntry) return;
  const std::size_t at = kLayerEntriesStart + kLayerEntrySize * (entry - 1);
  job_->resolution = static_cast<std::uint16_t>(record_.byte(at) << 8 | record_.byte(at + 1));
  job_->multipass = record_.byte(at + 4);
  job_->pause = record_.byte(at + 5);
  job_->doubleLevel = double_level(job_->pause, record_.byte(at + 6));
}

// A job start's reversal and colour-mode bytes go to the job its next settings record
// starts; a job without a job start before it keeps 0 and 0.
bool CLogData::caseEdgeJob() {
  switch (record_.code) {
    case log_code::kJobSettingsShort: startJob(false); break;
    case log_code::kJobSettingsLong: startJob(true); break;
    case log_code::kLayerEntry: takeLayerEntry(); break;
    case log_code::kJobName:
      if (job_) {
        copy_text(job_->name, record_, 4, 32);
        jobs_.push_back(*job_);
        job_.reset();
      }
      break;
    case log_code::kJobStart: jobStart_ = std::make_pair(record_.byte(14), record_.byte(15)); break;
    default: break;
  }
  return true;
}

bool CLogData::caseEdgePrint() {
  switch (record_.code) {
    case log_code::kPrintStart: {
      print_.reset();
      const std::uint32_t id1 = stored_word(record_, 0);
      const std::uint32_t id2 = stored_word(record_, 4);
      if (id1 != 0 && id2 != 0) {
        TPRINT print;
        print.id1 = id1;
        print.id2 = id2;
        print.start = record_.clock;
        print_ = print;
      }
      break;
    }
    case log_code::kPurge:
      if (print_ && record_.be32(0) == 4) {
        switch (record_.be32(4)) {
          case 1: ++print_->purgeColour, ++print_->purgeWhite, ++print_->purgeSpecial; break;
          case 2: ++print_->purgeColour; break;
          case 3: ++print_->purgeWhite; break;
          case 20: ++print_->purgeSpecial; break;
          default: break;
        }
      }
      break;
    case log_code::kPrintEnd:
    case log_code::kPrintEndSubInk:
      if (print_) {
        print_->end = record_.clock;
        print_->temperature = static_cast<std::int32_t>(record_.be32(8));
        print_->humidity = static_cast<std::int32_t>(record_.be32(12));
        print_->subInk = record_.code == log_code::kPrintEndSubInk ? record_.be32(168) : 0;
        prints_.push_back(*print_);
        print_.reset();
      }
      break;
    case log_code::kPrintStopped:
    case log_code::kPrintStoppedSubInk: print_.reset(); break;
    default: break;
  }
  return true;
}

bool CLogData::caseEdgeOper() {
  TEVENT event;
  event.clock = record_.clock;
  switch (record_.code) {
    case log_code::kPrintStart:
      event.kind = record_.code;
      event.p1 = stored_word(record_, 0);
      event.p2 = stored_word(record_, 4);
      break;
    case log_code::kPowerOn:
    case log_code::kPowerOff:
    case log_code::kIdleInit:
    case log_code::kPrintEnd:
    case log_code::kPrintStopped:
    case log_code::kPrintEndSubInk:
    case log_code::kPrintStoppedSubInk: event.kind = record_.code; break;
    default:
      if ((record_.flags & kNoErrorFlag) != 0) return true;
      event.kind = record_.flags & kSeverityMask;
      event.p1 = record_.code;
      break;
  }
  operations_.push_back(std::move(event));
  return true;
}

bool CLogData::caseEdgeMaint() {
  if (!is_maintenance_code(record_.code)) return true;
  TEVENT event;
  event.clock = record_.clock;
  event.kind = record_.code;
  const bool shifted = record_.code == log_code::kVRating;
  event.p1 = record_.be32(shifted ? 4 : 0);
  event.p2 = record_.be32(shifted ? 8 : 4);
  if (record_.code == log_code::kFirmwareUsb) {
    const auto* begin = reinterpret_cast<const char*>(record_.payload.data());
    event.text.assign(begin, strnlen(begin, record_.payload.size()));
  }
  maintenance_.push_back(std::move(event));
  return true;
}

const TJOB* CLogData::findJob(std::uint32_t id1, std::uint32_t id2) const {
  if (id1 == 0 || id2 == 0) return nullptr;
  for (const TJOB& job : jobs_)
    if (job.id1 == id1 && job.id2 == id2) return &job;
  return nullptr;
}

}  // namespace pym::api
