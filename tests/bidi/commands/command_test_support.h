#pragma once
// Helpers for the command tests: payloads written as hex text, reply jobs, error codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bidi/commands/pym4_command.h"
#include "bidi/error.h"
#include "bidi/pym4_job.h"

namespace commandtest {

using ZrBidi::Bytes;
using ZrBidi::ErrorCode;

// "01 0a FF" -> {0x01, 0x0a, 0xff}
inline Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream in(text);
  std::string item;
  while (in >> item) bytes.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
  return bytes;
}

// A reply of `size` bytes that starts with the big-endian result code.
inline Bytes CodeReply(std::uint32_t code, std::size_t size) {
  Bytes payload(size, 0);
  for (std::size_t i = 0; i < 4 && i < size; ++i) payload[i] = static_cast<std::uint8_t>(code >> (24 - 8 * i));
  return payload;
}

inline void PutBe32(Bytes& payload, std::size_t offset, std::uint32_t value) {
  if (payload.size() < offset + 4) payload.resize(offset + 4, 0);
  for (int i = 0; i < 4; ++i) payload[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

inline ZrBidi::Pym4Job Job(std::vector<ZrBidi::Command> commands, std::uint32_t jobId = 7) {
  ZrBidi::Pym4Job job;
  job.start = {0x0C, 0x43, jobId};
  job.commands = std::move(commands);
  job.end = {0, jobId};
  return job;
}

// One reply job: the maintenance-mode answer, then the command's answer.
inline std::vector<ZrBidi::Pym4Job> Reply(std::uint16_t id, Bytes payload) {
  return {Job({ZrBidi::Command{0x30, CodeReply(0, 16)}, ZrBidi::Command{id, std::move(payload)}})};
}

// The error code an action throws; fails the test when it throws no ZrBidi::Error.
inline ErrorCode CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ZrBidi::Error& error) {
    return error.Code();
  }
  ADD_FAILURE() << "no ZrBidi::Error thrown";
  return ErrorCode::Unknown;
}

// The command's payload as the control job carries it (filled up to 8 bytes).
template <typename T>
Bytes RequestPayload(const T& command) {
  return ZrBidi::commands::Pym4Command<T>(command).CreateRequest(7).commands.back().payload;
}

// Parses one reply payload the way the facade does, through the wrapper.
template <typename T>
auto ParsePayload(const T& command, Bytes payload) {
  const auto replies = Reply(command.GetCommandDefinition().responseId, std::move(payload));
  return ZrBidi::commands::Pym4Command<T>(command).ParseResponse(replies);
}

}  // namespace commandtest
