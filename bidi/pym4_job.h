#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bidi/sequence_ref.h"

namespace ZrBidi {

using Bytes = std::vector<std::uint8_t>;

struct JobStart {
  std::uint8_t kind = 0;
  std::uint8_t type = 0;
  std::uint32_t jobId = 0;

  Bytes Serialize() const;
};

struct JobEnd {
  std::uint8_t kind = 0;
  std::uint32_t jobId = 0;

  Bytes Serialize() const;
};

struct Command {
  std::uint16_t id = 0;
  Bytes payload;

  Bytes Serialize() const;
};

struct RequestCommand {
  std::uint16_t id = 0;
  Bytes payload;
  // How many reply commands this request makes the printer send.
  std::uint8_t expectedResponseCount = 0;
};

// A reply job as parsed from the printer.
struct Pym4Job {
  JobStart start;
  std::vector<Command> commands;
  JobEnd end;

  Bytes Serialize() const;
};

struct Pym4RequestJob {
  JobStart start;
  std::vector<RequestCommand> commands;
  JobEnd end;

  Bytes Serialize() const;
  std::size_t RequiredResponseCount() const;
};

// The payload of the store-EEPROM command; the data stay the caller's.
struct EepromBlockData {
  std::uint32_t blockId = 0;
  std::uint32_t value = 0;
  ByteRef data;

  Bytes Serialize() const;
};

// 32-bit wrap-around sum of big-endian words; a short last word is padded with zeros.
std::uint32_t WordSum(ByteRef data);

// Wraps one serialised job for the print port over TCP.
Bytes SerializeAsPym4NetworkBidi(const Bytes& job);

inline constexpr std::size_t kJobStartRecordSize = 32;
inline constexpr std::size_t kJobEndRecordSize = 16;
inline constexpr std::size_t kCommandHeaderSize = 8;
inline constexpr std::size_t kJobPreambleSize = 2432;
inline constexpr std::size_t kJobPaddingUnit = 2048;
inline constexpr std::size_t kNetworkBidiHeaderSize = 8;
inline constexpr std::uint8_t kJobStartMagic[5] = {0x1B, 0x7C, 0x31, 0x30, 0x40};
inline constexpr std::uint8_t kJobEndMagic[5] = {0x1B, 0x7C, 0x31, 0x30, 0x24};
inline constexpr std::uint8_t kCommandMark = 0x23;
inline constexpr std::uint8_t kNetworkBidiMark = 0x40;

}  // namespace ZrBidi
