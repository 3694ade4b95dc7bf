#include "jobfile/writer/send_cmd_param.h"

#include <cstring>
#include <memory>
#include <new>

namespace pym::writer {

_SENDCMD_PARAM* writer_of(void* handle) {
  if (handle == nullptr || handle == reinterpret_cast<void*>(intptr_t{-1})) return nullptr;
  return static_cast<_SENDCMD_PARAM*>(handle);
}

std::size_t send_pieces(_SENDCMD_PARAM& w, int stream, std::initializer_list<Piece> pieces) {
  std::size_t sent = 0;
  for (const Piece& p : pieces) {
    const int8_t pad = sent + 1 == pieces.size() ? 1 : 0;
    if (w.send(p.data(), static_cast<int>(p.size()), w.user, pad, stream, 0) < 0) break;
    ++sent;
  }
  return sent;
}

Sums sum_piece(Piece piece) {
  const std::uint8_t* p = piece.data();
  std::size_t n = piece.size();
  std::uint32_t checksum = 0;
  std::uint64_t bytes = 0;
  // Byte sums in four 16-bit lanes of a 64-bit word; 128 rounds cannot overflow a lane.
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
  while (n >= 8) {
    std::uint64_t lanes = 0;
    for (int round = 0; round < 128 && n >= 8; ++round, p += 8, n -= 8) {
      checksum += load_be32(p) + load_be32(p + 4);
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      lanes += (x & kLanes) + ((x >> 8) & kLanes);
    }
    lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
    bytes += (lanes & 0xFFFFFFFFull) + (lanes >> 32);
  }
  for (std::size_t i = 0; i < n; ++i) bytes += p[i];
  checksum += vq::checksum(Piece(p, n));
  return {checksum, static_cast<std::uint32_t>(bytes)};
}

namespace {

int write_checksum_record(_SENDCMD_PARAM& w, std::uint32_t& c) {
  namespace rec = vq::checksum_record;
  std::array<std::uint8_t, rec::kSize> record{};
  record[0] = record[1] = vq::kSharpByte;
  store_be16(record.data() + vq::command::kCode, vq::code::kChecksum);
  store_be16(record.data() + rec::kLengthField, rec::kLengthValue);
  store_be32(record.data() + rec::kSequence, static_cast<std::uint32_t>(w.checksumCount + 1));
  store_be32(record.data() + rec::kChecksum, c);
  if (send_pieces(w, w.stream, {Piece(record)}) != 1) return VQSEND_CHECKSUM_FAILED;
  ++w.checksumCount;
  c += vq::checksum(record);
  w.sentSize += rec::kSize;
  return 0;
}

}  // namespace

int account(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces) {
  Sums sums;
  std::uint64_t length = 0;
  for (const Piece& p : pieces) {
    const Sums s = sum_piece(p);
    sums.checksum += s.checksum;
    sums.bytes += s.bytes;
    length += p.size();
  }
  int result = 0;
  if (w.checksumMode == 1)
    result = write_checksum_record(w, sums.checksum);
  else if (w.checksumMode != 0)
    result = VQSEND_CHECKSUM_COUNT_ONLY;
  w.checksumTotal += sums.checksum;
  w.byteSum += sums.bytes;
  const auto padded = static_cast<std::int64_t>(vq::padded_size(length));
  w.graphicSize += padded;
  w.sentSize += padded;
  return result;
}

namespace {

int accounted(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces) {
  const int checked = account(w, pieces);
  // Counting without records is a mode of its own, not a failure of the command.
  return checked == VQSEND_CHECKSUM_COUNT_ONLY ? 0 : checked;
}

}  // namespace

int send_command(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces, int failure) {
  if (send_pieces(w, w.stream, pieces) != pieces.size()) return failure;
  return accounted(w, pieces);
}

int send_split_command(_SENDCMD_PARAM& w, Piece header, Piece payload, int header_failed,
                       int payload_failed) {
  switch (send_pieces(w, w.stream, {header, payload})) {
    case 0: return header_failed;
    case 1: return payload_failed;
    default: return accounted(w, {header, payload});
  }
}

int send_uncounted(_SENDCMD_PARAM& w, std::initializer_list<Piece> pieces, int failure) {
  if (send_pieces(w, 0, pieces) != pieces.size()) return failure;
  std::uint64_t length = 0;
  for (const Piece& p : pieces) length += p.size();
  w.sentSize += static_cast<std::int64_t>(vq::padded_size(length));
  return 0;
}

}  // namespace pym::writer

using namespace pym::writer;

extern "C" {

void* OpenVQSendCmd(void* user, SENDDATA_PROC send, int8_t checksumMode, int8_t secondFlag,
                    int stream, int* error) {
  auto w = std::unique_ptr<_SENDCMD_PARAM>(new (std::nothrow) _SENDCMD_PARAM);
  if (error) *error = 0;
  if (!w) return nullptr;
  w->user = user;
  w->send = send;
  w->checksumMode = checksumMode;
  w->secondFlag = secondFlag;
  w->stream = stream;
  return w.release();
}

int CloseVQSendCmd(void* handle) {
  std::unique_ptr<_SENDCMD_PARAM> w(writer_of(handle));
  return w ? 0 : VQSEND_CLOSE_NONE;
}

int64_t GetVQSendSize(void* handle) {
  const _SENDCMD_PARAM* w = writer_of(handle);
  return w ? w->sentSize : 0;
}

}  // extern "C"
