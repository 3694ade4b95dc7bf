/*
 * Keeps EEPROM blocks in a map from block id to bytes and translates them to and from the payloads
 * of load and store requests. A store replaces a whole block, while the setters patch fields at
 * fixed offsets inside one, and the default blocks are built with those same setters. Nothing here
 * locks, so callers sharing a map between threads must serialise their calls.
 */
#include "tools/printer_simulator/eeprom_store.h"

#include <algorithm>

#include "bidi/pym4_job.h"
#include "platform/byte_order.h"

namespace pym::simulator {
namespace {

constexpr std::size_t kLoadHeaderSize = 20;   // result, unused word, block id, second word, size
constexpr std::size_t kStoreHeaderSize = 12;  // block id, word, size
constexpr std::size_t kNetworkSize = 72;
constexpr std::size_t kPositionSize = 64;
constexpr std::size_t kVRatingSize = 438;
constexpr std::size_t kFirstPosition = 52;
constexpr std::size_t kLastPosition = 58;
constexpr std::size_t kFirstVRating = 432;
constexpr std::size_t kVRatingHeads = 6;

std::uint32_t word_sum(const Bytes& data) { return ZrBidi::WordSum(ZrBidi::ByteRef(data.data(), data.size())); }

// Creates a missing block and only ever grows one, padding with zeros, so the setters' fixed
// offsets are in range even after a store left the block shorter.
Bytes& block_of(EepromBlocks& blocks, std::uint32_t blockId, std::size_t size) {
  Bytes& data = blocks[blockId];
  if (data.size() < size) data.resize(size, 0);
  return data;
}

}  // namespace

EepromBlocks default_eeprom_blocks() {
  EepromBlocks blocks;
  set_network_addresses(blocks, kSimulatedAddress, kSimulatedMask, kSimulatedGateway);
  set_stored_positions(blocks, kSimulatedPosition);
  set_v_ratings(blocks, kSimulatedVRating);
  return blocks;
}

Bytes eeprom_load_payload(const EepromBlocks& blocks, std::uint32_t blockId) {
  const auto found = blocks.find(blockId);
  const Bytes empty;
  const Bytes& data = found == blocks.end() ? empty : found->second;
  // Bytes not written below stay zero, including the result word at 0, which
  // PrinterSimulator::Answer overwrites. For a 72-byte block the sum goes to offset 20 + 72 = 92.
  Bytes payload(kLoadHeaderSize, 0);
  put_be32(payload, 8, blockId);
  put_be32(payload, 16, static_cast<std::uint32_t>(data.size()));
  payload.insert(payload.end(), data.begin(), data.end());
  put_be32(payload, payload.size(), word_sum(data));
  return payload;
}

bool eeprom_store(EepromBlocks& blocks, const Bytes& request) {
  if (request.size() < kStoreHeaderSize + 4) return false;
  const std::uint32_t size = load_be32(request.data() + 8);
  // The sum is taken in 64 bits, so a size near 0xFFFFFFFF cannot wrap round and pass. Bytes after
  // the word sum are ignored.
  if (request.size() < kStoreHeaderSize + 4 + std::uint64_t{size}) return false;
  const auto begin = request.begin() + kStoreHeaderSize;
  Bytes data(begin, begin + size);
  if (load_be32(request.data() + kStoreHeaderSize + size) != word_sum(data)) return false;
  blocks[load_be32(request.data())] = std::move(data);
  return true;
}

void set_network_addresses(EepromBlocks& blocks, std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) {
  Bytes& data = block_of(blocks, kNetworkBlock, kNetworkSize);
  put_be32(data, 60, address);
  put_be32(data, 64, mask);
  put_be32(data, 68, gateway);
}

void set_stored_positions(EepromBlocks& blocks, std::int8_t position) {
  Bytes& data = block_of(blocks, kPositionBlock, kPositionSize);
  // Writes offsets 52, 54, 56 and 58 and leaves the bytes between them alone. A negative position
  // is kept as two's complement: -1 becomes 0xFF.
  for (std::size_t at = kFirstPosition; at <= kLastPosition; at += 2) data[at] = static_cast<std::uint8_t>(position);
}

void set_v_ratings(EepromBlocks& blocks, std::uint8_t rating) {
  Bytes& data = block_of(blocks, kVRatingBlock, kVRatingSize);
  std::fill_n(data.begin() + kFirstVRating, kVRatingHeads, rating);
}

}  // namespace pym::simulator
