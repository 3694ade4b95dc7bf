#include "jobfile/tools/vqp_cmd.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "jobfile/vq_format.h"

namespace vq = pym::vq;

namespace {
constexpr std::size_t kZeroStep = 256;
constexpr std::size_t kEscapeHeader = 5;
constexpr std::size_t kEscapePayload = 11;
constexpr std::size_t kStartPayload = 27;
constexpr std::size_t kCopyPiece = 65536;
}  // namespace

int CVqpCmd::Open(const char* path, std::int8_t write) {
  Close();
  return file_.Open(path, write ? 1u : 0u) ? 0 : kOpenFailed;
}

int CVqpCmd::Close() {
  const bool ok = file_.Close();
  header_.RemoveAll();
  payload_.RemoveAll();
  long_ = false;
  pending_ = 0;
  written_ = 0;
  return ok ? 0 : kWriteFailed;
}

int CVqpCmd::CheckJobStart() {
  std::int64_t r;
  do r = ReadCommand();
  while (r > 0 && IsPadding());
  const bool start = r > 0 && IsJobStart();
  if (!SeekTo(0)) return kNotJob;
  if (r < 0) return static_cast<int>(r);
  return start ? 0 : kNotJob;
}

bool CVqpCmd::SkipPending() {
  if (!pending_) return true;
  const long to = file_.GetPosition() + static_cast<long>(pending_);
  pending_ = 0;
  return file_.Seek(to, SEEK_SET) == to;
}

std::int64_t CVqpCmd::ReadCommand() {
  SkipPending();
  long_ = false;
  header_.RemoveAll();
  payload_.RemoveAll();
  std::uint8_t first;
  if (file_.Read(&first, 1) != 1) return 0;
  header_.Copy(1, &first);
  switch (first) {
    case vq::kPaddingByte: return ReadNullCommand();
    case vq::kEscapeByte: return ReadEscapeCommand();
    case vq::kSharpByte: return ReadOvkCommand();
    default: return kUnknownRecord;
  }
}

std::int64_t CVqpCmd::ReadNullCommand() {
  for (;;) {
    const std::size_t have = header_.GetSize();
    const std::size_t want = std::min(kZeroStep, header_.GetCapacity() - have);
    if (want == 0) return static_cast<std::int64_t>(have);
    const std::size_t got = file_.Read(header_.GetData() + have, want);
    const std::uint8_t* begin = header_.GetData() + have;
    const std::uint8_t* nonZero = std::find_if(begin, begin + got, [](std::uint8_t b) { return b != 0; });
    if (nonZero != begin + got) {
      const std::size_t zeros = have + static_cast<std::size_t>(nonZero - begin);
      file_.Seek(-static_cast<long>(got - (nonZero - begin)), SEEK_CUR);
      header_.SetSize(zeros);
      return static_cast<std::int64_t>(zeros);
    }
    header_.SetSize(have + got);
    if (got < want) return static_cast<std::int64_t>(header_.GetSize());
  }
}

std::int64_t CVqpCmd::ReadEscapeCommand() {
  header_.SetSize(kEscapeHeader);
  if (file_.Read(header_.GetData() + 1, kEscapeHeader - 1) != kEscapeHeader - 1) {
    header_.SetSize(1);
    return kShortEscape;
  }
  const std::size_t got = file_.Read(payload_.GetData(), kEscapePayload);
  payload_.SetSize(got);
  if (header_.GetByte(4) == vq::job_start::kMark[4]) {
    if (got < kEscapePayload) return kShortStart;
    const std::uint8_t version = payload_.GetByte(0);
    if (version == 11 || version == 12) {
      const std::size_t more = kStartPayload - kEscapePayload;
      const std::size_t tail = file_.Read(payload_.GetData() + kEscapePayload, more);
      payload_.SetSize(kEscapePayload + tail);
      if (tail < more) return kShortStartTail;
    }
  } else if (got < kEscapePayload) {
    return kShortEscapePayload;
  }
  return static_cast<std::int64_t>(kEscapeHeader + payload_.GetSize());
}

std::int64_t CVqpCmd::ReadOvkCommand() {
  header_.SetSize(vq::command::kHeaderSize);
  const std::size_t rest = vq::command::kHeaderSize - 1;
  if (file_.Read(header_.GetData() + 1, rest) != rest) {
    header_.SetSize(1);
    return kShortHeader;
  }
  const std::uint64_t padded = vq::padded_size(header_.GetDWord(vq::command::kLength));
  if (padded <= payload_.GetCapacity()) {
    const std::size_t got = file_.Read(payload_.GetData(), static_cast<std::size_t>(padded));
    payload_.SetSize(got);
    if (got < padded) return kShortPayload;
  } else {
    // Too long to hold: left in the file, copied through when written.
    const long here = file_.GetPosition();
    const long length = file_.GetLength();
    if (here < 0 || length < here || static_cast<std::uint64_t>(length - here) < padded)
      return kShortPayload;
    long_ = true;
    pending_ = longSize_ = padded;
    longAt_ = here;
  }
  return static_cast<std::int64_t>(vq::command::kHeaderSize + padded);
}

void CVqpCmd::Put(const void* data, std::size_t n) { written_ += static_cast<std::int64_t>(file_.Write(data, n)); }

void CVqpCmd::WriteCommand() {
  Put(header_.GetData(), header_.GetSize());
  Put(payload_.GetData(), payload_.GetSize());
}

void CVqpCmd::WriteBuff(TByteArray* buffer) {
  if (buffer) Put(buffer->GetData(), buffer->GetSize());
}

void CVqpCmd::WriteCommand(CVqpCmd* other) {
  if (!other) return;
  Put(other->header_.GetData(), other->header_.GetSize());
  Put(other->payload_.GetData(), other->payload_.GetSize());
  if (!other->pending_) return;
  std::vector<std::uint8_t> piece(std::min<std::uint64_t>(kCopyPiece, other->pending_));
  while (other->pending_) {
    const std::size_t n = other->file_.Read(piece.data(), std::min<std::uint64_t>(piece.size(), other->pending_));
    if (n == 0) break;
    Put(piece.data(), n);
    other->pending_ -= n;
  }
}

long CVqpCmd::Tell() {
  SkipPending();
  return file_.GetPosition();
}

bool CVqpCmd::SeekTo(long position) {
  pending_ = 0;
  long_ = false;
  header_.RemoveAll();
  payload_.RemoveAll();
  return file_.Seek(position, SEEK_SET) == position;
}

bool CVqpCmd::ReplayLong() {
  if (!long_ || file_.Seek(longAt_, SEEK_SET) != longAt_) return false;
  pending_ = longSize_;
  return true;
}

void CVqpCmd::CopyCommand(CVqpCmd* other) {
  if (!other) return;
  header_.Copy(other->header_);
  payload_.Copy(other->payload_);
  long_ = other->long_;  // a long payload stays with the file it was read from
}

void CVqpCmd::Build(std::uint16_t code, std::uint32_t length) {
  header_.SetSize(vq::command::kHeaderSize);
  vq::store_command_header(header_.GetData(), code, length);
  payload_.SetSize(static_cast<std::size_t>(vq::padded_size(length)));
  payload_.Clear();
  long_ = false;
}

void CVqpCmd::WriteCommand_Compress(int mode) {
  CVqpCmd cmd;
  cmd.Build(vq::code::kCompressionMode, vq::compression_mode::kLength);
  cmd.payload_.SetByte(vq::compression_mode::kMode, static_cast<std::uint8_t>(mode));
  WriteCommand(&cmd);
}

void CVqpCmd::WriteCommand_LineNo(int line) {
  CVqpCmd cmd;
  cmd.Build(vq::code::kLineNumber, vq::line_number::kLength);
  cmd.payload_.SetWord(vq::line_number::kLine, static_cast<std::uint16_t>(line));
  WriteCommand(&cmd);
}

void CVqpCmd::WriteLastNULL() {
  const long length = file_.GetLength();
  std::uint64_t zeros = vq::trailing_zeros(length < 0 ? 0 : static_cast<std::uint64_t>(length));
  static constexpr std::array<std::uint8_t, vq::kFileBlock> kZeros{};
  while (zeros) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(zeros, kZeros.size()));
    Put(kZeros.data(), n);
    zeros -= n;
  }
}

std::size_t CVqpCmd::ReadBuff(TByteArray* buffer, std::size_t n) {
  if (!buffer) return 0;
  buffer->SetSize(n);
  const std::size_t got = file_.Read(buffer->GetData(), buffer->GetSize());
  buffer->SetSize(got);
  return got;
}

std::size_t CVqpCmd::ReReadBuff(TByteArray* buffer, std::size_t n) {
  if (!buffer) return 0;
  const std::size_t have = buffer->GetSize();
  const std::size_t target = std::min(n, buffer->GetCapacity());
  if (target < have) {
    file_.Seek(-static_cast<long>(have - target), SEEK_CUR);
    buffer->SetSize(target);
  } else if (target > have) {
    buffer->SetSize(target);
    const std::size_t got = file_.Read(buffer->GetData() + have, target - have);
    buffer->SetSize(have + got);
  }
  return buffer->GetSize();
}
