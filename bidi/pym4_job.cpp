#include "bidi/pym4_job.h"

#include <algorithm>
#include <iterator>

#include "platform/byte_order.h"

namespace ZrBidi {

namespace {

void AppendZeros(Bytes& out, std::size_t count) { out.insert(out.end(), count, 0); }

void AppendCommandRecord(Bytes& out, std::uint16_t id, const Bytes& payload) {
  out.push_back(kCommandMark);
  out.push_back(kCommandMark);
  pym::append_be<std::uint16_t>(out, id);
  pym::append_be<std::uint32_t>(out, static_cast<std::uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
}

template <typename Commands>
Bytes SerializeJob(const JobStart& start, const Commands& commands, const JobEnd& end) {
  Bytes out;
  out.reserve(6528);
  AppendZeros(out, kJobPreambleSize);
  const Bytes startRecord = start.Serialize();
  out.insert(out.end(), startRecord.begin(), startRecord.end());
  for (const auto& command : commands) AppendCommandRecord(out, command.id, command.payload);
  const Bytes endRecord = end.Serialize();
  out.insert(out.end(), endRecord.begin(), endRecord.end());
  // A job already on a boundary still gets a whole unit, then one more unit follows.
  AppendZeros(out, kJobPaddingUnit - out.size() % kJobPaddingUnit + kJobPaddingUnit);
  return out;
}

}  // namespace

Bytes JobStart::Serialize() const {
  Bytes out(std::begin(kJobStartMagic), std::end(kJobStartMagic));
  out.reserve(kJobStartRecordSize);
  out.push_back(kind);
  out.push_back(type);
  out.push_back(0);
  pym::append_be<std::uint32_t>(out, jobId);
  AppendZeros(out, kJobStartRecordSize - out.size());
  return out;
}

Bytes JobEnd::Serialize() const {
  Bytes out(std::begin(kJobEndMagic), std::end(kJobEndMagic));
  out.reserve(kJobEndRecordSize);
  out.push_back(kind);
  AppendZeros(out, 2);
  pym::append_be<std::uint32_t>(out, jobId);
  AppendZeros(out, kJobEndRecordSize - out.size());
  return out;
}

Bytes Command::Serialize() const {
  Bytes out;
  out.reserve(payload.size() + kCommandHeaderSize);
  AppendCommandRecord(out, id, payload);
  return out;
}

Bytes Pym4Job::Serialize() const { return SerializeJob(start, commands, end); }

Bytes Pym4RequestJob::Serialize() const { return SerializeJob(start, commands, end); }

std::size_t Pym4RequestJob::RequiredResponseCount() const {
  std::size_t count = 0;
  for (const auto& command : commands) count += command.expectedResponseCount;
  return count;
}

std::uint32_t WordSum(ByteRef data) {
  std::uint32_t sum = 0;
  for (std::size_t offset = 0; offset < data.size(); offset += 4)
    sum += pym::load_be_padded<std::uint32_t>(data, offset);
  return sum;
}

Bytes EepromBlockData::Serialize() const {
  Bytes out;
  out.reserve(data.size() + 16);
  pym::append_be<std::uint32_t>(out, blockId);
  pym::append_be<std::uint32_t>(out, value);
  pym::append_be<std::uint32_t>(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  pym::append_be<std::uint32_t>(out, WordSum(data));
  return out;
}

Bytes SerializeAsPym4NetworkBidi(const Bytes& job) {
  Bytes out;
  out.reserve(job.size() + kNetworkBidiHeaderSize);
  out.push_back(kNetworkBidiMark);
  out.push_back(kNetworkBidiMark);
  pym::append_be<std::uint16_t>(out, 0);
  pym::append_be<std::uint32_t>(out, static_cast<std::uint32_t>(job.size()));
  out.insert(out.end(), job.begin(), job.end());
  return out;
}

}  // namespace ZrBidi
