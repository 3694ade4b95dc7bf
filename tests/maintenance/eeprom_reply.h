#pragma once
// The printer's answer to loading an EEPROM block, as the simulator is told to give it.
#include <algorithm>
#include <cstdint>

#include "tools/printer_simulator/reply_table.h"

namespace pymtest {

inline constexpr std::uint16_t kLoadEepromRequest = 0x1C;
inline constexpr std::uint16_t kLoadEepromReply = 0x07;

inline void PutBe32(pym::simulator::Bytes& bytes, std::size_t offset, std::uint32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The load reply of a block: header, data, and the sum of the data's big-endian words.
inline pym::simulator::Bytes EepromReply(std::uint32_t blockId, const pym::simulator::Bytes& data) {
  pym::simulator::Bytes reply(20 + data.size(), 0);
  PutBe32(reply, 8, blockId);
  PutBe32(reply, 16, static_cast<std::uint32_t>(data.size()));
  std::copy(data.begin(), data.end(), reply.begin() + 20);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t j = 0; j < 4; ++j) word = (word << 8) | (i + j < data.size() ? data[i + j] : 0);
    sum += word;
  }
  PutBe32(reply, reply.size(), sum);
  return reply;
}

}  // namespace pymtest
