#pragma once
// Building blocks of the reply parsers, shared by the buffer and the stream forms.
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/byte_order.h"
#include "bidi/byte_source.h"
#include "bidi/pym4_job.h"
#include "bidi/reply_limits.h"

namespace ZrBidi {

template <typename Source>
void SkipNull(Source& in) {
  while (in.Peek() == 0) in.Next();
}

// Finds the next job start anywhere ahead and reads its record.
template <typename Source>
JobStart ParseJobStart(Source& in) {
  if (!SkipPast(in, kJobStartMagic) || in.AtEnd()) ThrowIncorrectResponse();
  std::array<std::uint8_t, kJobStartRecordSize - sizeof(kJobStartMagic)> rest{};
  const std::size_t got = in.Read(rest.data(), rest.size());
  if (Source::kStrict && got < rest.size()) ThrowIncorrectResponse();
  return JobStart{rest[0], rest[1], pym::load_be_padded<std::uint32_t>(ByteRef(rest.data(), rest.size()), 3)};
}

struct CommandHeader {
  std::uint16_t id;
  std::uint32_t length;
};

// Expects the input at "##".
template <typename Source>
CommandHeader ParseCommandHeader(Source& in) {
  in.Next();
  if (in.Next() != kCommandMark) ThrowIncorrectResponse();
  const auto id = ReadBytesAs<std::uint16_t>(in);
  if (in.AtEnd()) ThrowIncorrectResponse();
  const auto length = ReadBytesAs<std::uint32_t>(in);
  if (in.AtEnd()) ThrowIncorrectResponse();
  return CommandHeader{id, length};
}

// The payload of a command; a buffer cuts it at its end, a stream must hold all of it
// and may announce no more than `limit` bytes.
template <typename Source>
Bytes ReadPayload(Source& in, std::uint32_t length, std::uint64_t limit = kMaxCollectedReply) {
  if (Source::kStrict && length > limit) ThrowIncorrectResponse();
  Bytes payload;
  if (CopyN(in, length, payload) < length && Source::kStrict) ThrowIncorrectResponse();
  return payload;
}

template <typename Source>
Command ParseCommand(Source& in) {
  const CommandHeader header = ParseCommandHeader(in);
  return Command{header.id, ReadPayload(in, header.length)};
}

template <typename Source>
JobEnd ParseJobEnd(Source& in) {
  std::array<std::uint8_t, kJobEndRecordSize> record{};
  const std::size_t got = in.Read(record.data(), record.size());
  if (Source::kStrict && got < record.size()) ThrowIncorrectResponse();
  if (std::memcmp(record.data(), kJobEndMagic, sizeof(kJobEndMagic)) != 0) ThrowIncorrectResponse();
  return JobEnd{record[5], pym::load_be_padded<std::uint32_t>(ByteRef(record.data(), record.size()), 8)};
}

// One job: onStart(JobStart), then onCommand(CommandHeader, Source&) for each command,
// which must consume exactly the payload, then the job end record is read and returned.
template <typename Source, typename OnStart, typename OnCommand>
JobEnd TraversePym4Job(Source& in, OnStart&& onStart, OnCommand&& onCommand) {
  onStart(ParseJobStart(in));
  SkipNull(in);
  while (in.Peek() == kCommandMark) {
    onCommand(ParseCommandHeader(in), in);
    SkipNull(in);
  }
  return ParseJobEnd(in);
}

template <typename Source>
Pym4Job ParsePym4JobImpl(Source& in) {
  Pym4Job job;
  std::uint64_t held = 0;  // all commands together stay within the limit
  job.end = TraversePym4Job(
      in, [&](const JobStart& start) { job.start = start; },
      [&](const CommandHeader& header, Source& source) {
        job.commands.push_back(Command{header.id, ReadPayload(source, header.length, kMaxCollectedReply - held)});
        held += job.commands.back().payload.size();
      });
  return job;
}

// Finds "@@" and reads the envelope's length; the 16-bit field after the mark is ignored.
template <typename Source>
std::uint32_t TraversePym4NetworkBidi(Source& in) {
  constexpr std::uint8_t kMark[2] = {kNetworkBidiMark, kNetworkBidiMark};
  if (!SkipPast(in, kMark) || in.AtEnd()) ThrowIncorrectResponse();
  ReadBytesAs<std::uint16_t>(in);
  return ReadBytesAs<std::uint32_t>(in);
}

}  // namespace ZrBidi
