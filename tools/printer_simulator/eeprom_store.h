#pragma once
// The simulated printer's EEPROM: the bytes of each block, as a load request returns them
// and a store request replaces them. By default the blocks the maintenance pages read
// hold the values of a printer in use: its network settings, stored print positions and
// head V-ratings.
#include <cstdint>
#include <map>

#include "tools/printer_simulator/reply_table.h"

namespace pym::simulator {

inline constexpr std::uint32_t kNetworkBlock = 0x8011;   // address, mask, gateway at 60, 64, 68
inline constexpr std::uint32_t kPositionBlock = 0x8013;  // horizontal positions at 52, 54, 56, 58
inline constexpr std::uint32_t kVRatingBlock = 0x8016;   // the six heads at 432 to 437

inline constexpr std::uint32_t kSimulatedAddress = 0xC0A80032;  // 192.168.0.50
inline constexpr std::uint32_t kSimulatedMask = 0xFFFFFF00;     // 255.255.255.0
inline constexpr std::uint32_t kSimulatedGateway = 0xC0A80001;  // 192.168.0.1
// Far enough from the ends of -64..63 that every step of the position pages fits.
inline constexpr std::int8_t kSimulatedPosition = 0;
inline constexpr std::uint8_t kSimulatedVRating = 9;  // V-ratings run from 0 to 17

using EepromBlocks = std::map<std::uint32_t, Bytes>;

EepromBlocks default_eeprom_blocks();

// The load reply of a block: result word 0, the block id, its size, its bytes and the sum
// of their big-endian words. A block never stored is empty.
Bytes eeprom_load_payload(const EepromBlocks& blocks, std::uint32_t blockId);
// Keeps the block of a store request's payload (id, word, size, bytes, word sum); false,
// and nothing kept, for a payload that does not add up.
bool eeprom_store(EepromBlocks& blocks, const Bytes& request);

void set_network_addresses(EepromBlocks& blocks, std::uint32_t address, std::uint32_t mask, std::uint32_t gateway);
// Every horizontal position the position pages read: colour and special, both resolutions.
void set_stored_positions(EepromBlocks& blocks, std::int8_t position);
void set_v_ratings(EepromBlocks& blocks, std::uint8_t rating);

}  // namespace pym::simulator
