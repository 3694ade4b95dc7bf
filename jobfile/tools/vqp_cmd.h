#pragma once
// CVqpCmd: one record of a job file (zero padding, escape command or "##" command), read
// from or written to a TFile. After a read the header and the payload hold the record.
//
// A "##" payload longer than the payload buffer (a large preview, say) is not held: the
// payload stays empty, IsLong() is true, and writing the command to another file copies
// the bytes straight from this one. Tools that must edit a payload refuse a long one
// (kLongPayload); the next read passes over a long payload that was not written.
#include <cstdint>

#include "jobfile/tbyte_array.h"
#include "jobfile/tfile.h"

class CVqpCmd {
 public:
  // Read and open codes.
  static constexpr int kOpenFailed = -101;
  static constexpr int kShortEscape = -201;
  static constexpr int kShortStart = -202;
  static constexpr int kShortStartTail = -203;
  static constexpr int kShortEscapePayload = -204;
  static constexpr int kShortHeader = -205;
  static constexpr int kShortPayload = -206;
  static constexpr int kLongPayload = -207;  // a payload too long to be edited
  static constexpr int kUnknownRecord = -301;
  static constexpr int kNotJob = -208;       // the file does not begin as a job file
  static constexpr int kWriteFailed = -1;    // Close: the output was not written whole

  CVqpCmd() = default;
  CVqpCmd(const CVqpCmd&) = delete;
  CVqpCmd& operator=(const CVqpCmd&) = delete;

  int Open(const char* path, std::int8_t write);
  // 0, or kWriteFailed when a write, flush or close of an output failed.
  int Close();
  // The output is removed on Close instead of replacing the named file.
  void Discard() { file_.Discard(); }
  // True when `path` names the file this object has open.
  bool IsSameFile(const char* path) const { return file_.IsSameFile(path); }
  // 0 when the file begins as a job file (zero padding, then the job start), the read
  // position back at its start; else a read code or kNotJob.
  int CheckJobStart();

  // The record's length in the file, 0 at the end of the file, or a negative code.
  std::int64_t Read() { return ReadCommand(); }
  std::int64_t ReadCommand();
  std::int64_t ReadNullCommand();
  std::int64_t ReadEscapeCommand();
  std::int64_t ReadOvkCommand();

  void Write() { WriteCommand(); }
  void WriteCommand();
  void Write(TByteArray* buffer) { WriteBuff(buffer); }
  void WriteBuff(TByteArray* buffer);
  void Write(CVqpCmd* other) { WriteCommand(other); }
  void WriteCommand(CVqpCmd* other);
  void Copy(CVqpCmd* other) { CopyCommand(other); }
  void CopyCommand(CVqpCmd* other);
  void WriteCompMode(int mode) { WriteCommand_Compress(mode); }
  void WriteCommand_Compress(int mode);
  void WriteLineNo(int line) { WriteCommand_LineNo(line); }
  void WriteCommand_LineNo(int line);
  void WriteLast() { WriteLastNULL(); }
  void WriteLastNULL();

  std::size_t ReadBuff(TByteArray* buffer, std::size_t n);
  std::size_t ReReadBuff(TByteArray* buffer, std::size_t n);

  TByteArray& Header() { return header_; }
  TByteArray& Payload() { return payload_; }
  const TByteArray& Header() const { return header_; }
  const TByteArray& Payload() const { return payload_; }
  TFile& File() { return file_; }

  // What the record is.
  bool IsPadding() const { return header_.GetSize() > 0 && header_.GetByte(0) == 0; }
  bool IsCommand() const { return header_.GetSize() == 8 && header_.GetByte(0) == 0x23; }
  bool IsJobStart() const { return IsEscape('@'); }
  bool IsJobEnd() const { return IsEscape('$'); }
  // The "##" code, or 0 for other records.
  std::uint16_t Code() const { return IsCommand() ? header_.GetWord(2) : 0; }
  bool Is(std::uint16_t code) const { return IsCommand() && Code() == code; }
  // The payload length of the header (padding not counted).
  std::uint32_t Length() const { return IsCommand() ? header_.GetDWord(4) : 0; }
  void SetLength(std::uint32_t length) { header_.SetDWord(4, length); }
  bool IsLong() const { return long_; }
  // Position of the next record in the file; SeekTo returns there (false on failure).
  long Tell();
  bool SeekTo(long position);
  // Makes a long payload that was written once available to be written again.
  bool ReplayLong();
  // Builds a "##" command with the given payload, padded to 4 bytes.
  void Build(std::uint16_t code, std::uint32_t length);
  // The bytes written to this object's file so far.
  std::int64_t Written() const { return written_; }

 private:
  bool IsEscape(char c) const {
    return header_.GetSize() == 5 && header_.GetByte(0) == 0x1B && header_.GetByte(4) == std::uint8_t(c);
  }
  bool SkipPending();
  void Put(const void* data, std::size_t n);

  TFile file_;
  TByteArray header_;
  TByteArray payload_;
  bool long_ = false;
  std::uint64_t pending_ = 0;  // bytes of a long payload still in the file
  std::uint64_t longSize_ = 0;
  long longAt_ = 0;            // where the long payload starts in the file
  std::int64_t written_ = 0;
};
