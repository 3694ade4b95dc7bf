// Decoders of the status blocks. Every block starts with the same first 352 bytes; the
// realtime family and the six-colour family differ in their maintenance part and beyond.
#include <cstddef>
#include <cstdint>

#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"
#include "bidi/status/status_reading.h"

namespace ZrBidi {

namespace {

// Six lists of 40 bytes start here, so they end at 8 + 240 = 248, where the one-byte settings
// begin.
constexpr std::size_t kCodeListsAt = 8;
// Twenty codes of two bytes; the element count given to to_array has to agree with this stride.
constexpr std::size_t kCodeListBytes = 40;
// Each job id directly follows its name: 432 + 128 = 560 and 564 + 128 = 692.
constexpr std::size_t kNameBytes = 128;

DateTime TimeAt(ByteRef payload, std::size_t offset) {
  // The time is read as a signed 32-bit number; a field that is cut off gives 0.
  return DateTime{ReadStatusField<std::int32_t>(payload, offset)};
}

std::uint32_t CountAt(ByteRef payload, std::size_t offset) { return ReadStatusField<std::uint32_t>(payload, offset); }

commands::Ipv4Address AddressAt(ByteRef payload, std::size_t offset) {
  // The four bytes are taken in payload order, one array slot each, so no byte swapping is
  // involved.
  return commands::Ipv4Address(to_array<std::uint8_t, 4>(payload.substr(offset)));
}

commands::FirmwareVersion VersionAt(ByteRef payload, std::size_t offset) {
  return commands::FirmwareVersion::From(payload.substr(offset));
}

// The members whose names differ between the two families.
commands::FirmwareVersion& SecondFirmwareVersion(RealtimeStatus& s) { return s.maintenance_firmware_version; }
// Bytes 316 to 319 hold this version in both families. Overloading on the record type lets the
// shared template write them without knowing the member's name.
commands::FirmwareVersion& SecondFirmwareVersion(RealtimeStatusPym6Base& s) { return s.actuator_firmware_version; }
std::int16_t& FifthInkLevel(RealtimeStatus& s) { return s.ink_level_white_12; }
// Bytes 348 and 349, for whichever family the record belongs to.
std::int16_t& FifthInkLevel(RealtimeStatusPym6Base& s) { return s.ink_level_white; }
std::int16_t& SixthInkLevel(RealtimeStatus& s) { return s.ink_level_white_34; }
// Bytes 350 and 351 are a second white ink level in one family and the cleaning solution in the
// other.
std::int16_t& SixthInkLevel(RealtimeStatusPym6Base& s) { return s.cleaning_solution_level; }

// Bytes 4 to 351 and the maintenance words both families share (352 to 383, 412 to 427).
// The caller has checked that the payload holds them.
template <typename Record>
void ParseSharedPart(ByteRef payload, Record& status) {
  status.printer_status = ParsePrinterStatus(ReadStatusField<std::uint32_t>(payload, 4));
  // The pointers stand in block order, since the index alone decides the offset: errors_wait_ok
  // has index 3 and is read from 8 + 3 * 40 = 128.
  StatusCodeList* const lists[] = {&status.errors_fatal,   &status.errors_fatal_2,   &status.errors_usual,
                                   &status.errors_wait_ok, &status.errors_wait_ok_2, &status.warnings};
  for (std::size_t k = 0; k < std::size(lists); ++k)
    *lists[k] = to_array<std::uint16_t, 20>(payload.substr(kCodeListsAt + kCodeListBytes * k));

  // Plain indexing has no bounds test, unlike the ReadStatus helpers, so it depends on the size
  // test in the callers. The enums accept a byte that has no named value; to_json deals with it
  // later.
  status.print_direction = PrintDirection{payload[248]};
  status.backlight = payload[249];
  status.screen_timeout = ScreenTimeout{payload[250]};
  status.menu_timeout = MenuTimeout{payload[251]};
  status.speaker_volume = payload[252];
  status.temperature_in = TemperatureUnit{payload[253]};
  // A nonzero byte counts as true, not just 1.
  status.low_temperature_mode_enabled = ReadStatusFlag(payload, 254);
  status.auto_cleaning_setting = payload[255];
  status.auto_cleaning_start_timing = AutoCleaningStartTiming{payload[256]};
  status.flushing_interval = payload[257];
  status.flushing_volume = payload[258];
  status.auto_job_delete_enabled = ReadStatusFlag(payload, 259);
  status.receiving_print_enabled = ReadStatusFlag(payload, 260);
  status.print_button_enabled = ReadStatusFlag(payload, 261);
  status.menu_operation_locked = ReadStatusFlag(payload, 262);
  status.dhcp_enabled = ReadStatusFlag(payload, 263);

  // The field ends at 295, right before the address. A name that fills all 32 bytes has no zero
  // byte and is still read whole.
  status.hostname = ReadStatusText(payload, 264, 32);
  status.ip_address = AddressAt(payload, 296);
  status.subnet_mask = AddressAt(payload, 300);
  status.default_gateway = AddressAt(payload, 304);
  status.total_prints = CountAt(payload, 308);

  // Seven versions follow one another four bytes apart, from 312 to 339.
  status.main_firmware_version = VersionAt(payload, 312);
  SecondFirmwareVersion(status) = VersionAt(payload, 316);
  status.lcd_firmware_version = VersionAt(payload, 320);
  status.head_firmware_version = VersionAt(payload, 324);
  status.message_data_version = VersionAt(payload, 328);
  status.font_data_version = VersionAt(payload, 332);
  status.test_print_data_version = VersionAt(payload, 336);

  // Six signed 16-bit levels, two bytes apart; the bytes FF FF read as -1.
  status.ink_level_black = ReadStatusField<std::int16_t>(payload, 340);
  status.ink_level_yellow = ReadStatusField<std::int16_t>(payload, 342);
  status.ink_level_cyan = ReadStatusField<std::int16_t>(payload, 344);
  status.ink_level_magenta = ReadStatusField<std::int16_t>(payload, 346);
  FifthInkLevel(status) = ReadStatusField<std::int16_t>(payload, 348);
  SixthInkLevel(status) = ReadStatusField<std::int16_t>(payload, 350);

  // The auto-cleaning pair is count first; the other pairs are date first.
  status.auto_cleaning = {CountAt(payload, 352), TimeAt(payload, 356)};
  status.white_ink_circulation = {TimeAt(payload, 360)};
  status.white_ink_refill = {TimeAt(payload, 364)};
  // The record takes the count first whatever the block order, so the offsets run backwards here:
  // 372 for the count, then 368 for the date.
  status.cap_wiper = {CountAt(payload, 372), TimeAt(payload, 368)};
  status.nozzle_guards = {CountAt(payload, 380), TimeAt(payload, 376)};

  // Bytes 384 to 411 are passed over because the two families use them differently; each caller
  // decodes them itself.
  status.v_rating_setting = {TimeAt(payload, 412)};
  status.firing_adjustment = {TimeAt(payload, 416)};
  status.platen_rolling_adjustment = {TimeAt(payload, 420)};
  status.white_color_alignment = {TimeAt(payload, 424)};
}

// Bytes 4 to 427; false, reading nothing, when the payload is shorter than the block.
bool ParseRealtimeStatusData(const ByteRef& payload, RealtimeStatus& status) {
  // This test is also what permits the unchecked indexing in ParseSharedPart, so it must stay
  // ahead of that call.
  if (payload.size() < kRealtimeStatusSize) return false;
  ParseSharedPart(payload, status);
  status.wiper_cleaner_for_color = {CountAt(payload, 388), TimeAt(payload, 384)};
  status.wiper_cleaner_for_white = {CountAt(payload, 396), TimeAt(payload, 392)};
  // These two parts have a count and no date in the block.
  status.flushing_foam_for_color = {CountAt(payload, 400)};
  status.flushing_foam_for_white = {CountAt(payload, 404)};
  status.carriage_speed_adjustment = {TimeAt(payload, 408)};
  return true;
}

// Bytes 428 to 695. Complete once the payload holds the first byte of the reserved job id;
// what was read before an early return stays in the record.
bool ParseRealtimeStatusDataEx(const ByteRef& payload, RealtimeStatusEx& status) {
  const std::size_t size = payload.size();
  // A word that is not wholly present reads as 0, which decodes as stopping alone; the false
  // returned by the next test tells the caller that the word was cut.
  status.platen_status = ParsePlatenStatus(ReadStatusField<std::uint32_t>(payload, 428));
  // Each test asks whether the field before it was complete, so the field after it may still be
  // partial. With 600 bytes the current job is whole, the reserved name gets at most its first 36
  // bytes, and the result is false.
  if (size < 432) return false;
  status.current_job.name = ReadStatusText(payload, 432, kNameBytes);
  if (size < 560) return false;
  status.current_job.job_id = CountAt(payload, 560);
  if (size < 564) return false;
  status.reserved_job.name = ReadStatusText(payload, 564, kNameBytes);
  if (size < 692) return false;
  // No test follows the last field: from 692 bytes on the call succeeds, and an id with fewer than
  // four bytes present reads 0.
  status.reserved_job.job_id = CountAt(payload, 692);
  return true;
}

// Bytes 696 to 863, complete once the payload reaches the temperature.
bool ParseLiveStatusData(const ByteRef& payload, LiveStatus& status) {
  const std::size_t size = payload.size();
  // Here the first test comes before any read, so below 696 bytes the members of this part keep
  // their defaults.
  if (size < 696) return false;
  status.maintaining_status = ParseMaintainingStatus(ReadStatusField<std::uint64_t>(payload, 696));
  if (size < 704) return false;
  constexpr std::size_t kCartridgesAt = 704;
  // The view is limited to six records so that the texts from 824 on are not taken for further
  // cartridges.
  status.ink_cartridge_status = commands::ParseInkCartridgeRecords(
      payload.substr(kCartridgesAt, 6 * commands::kInkCartridgeRecordSize));
  if (size < 824) return false;
  status.digits_18_code = ReadStatusText(payload, 824, 20);
  if (size < 844) return false;
  status.serial_number = ReadStatusText(payload, 844, 12);
  if (size < 856) return false;
  // Success needs 856 bytes only. With 860 bytes the temperature is read and the humidity is 0.
  status.temperature = ReadStatusField<std::int32_t>(payload, 856);
  status.humidity = ReadStatusField<std::int32_t>(payload, 860);
  return true;
}

// Bytes 4 to 695 of the six-colour block; false, reading nothing, below 696 bytes.
// Bytes 392 to 399 and 404 to 411 carry nothing for this family.
bool ParseRealtimeStatusPym6BaseData(const ByteRef& payload, RealtimeStatusPym6Base& status) {
  // One test covers the whole base part, so the job fields below need no stepwise checks like
  // those of the other family.
  if (payload.size() < kRealtimeStatusPym6BaseSize) return false;
  ParseSharedPart(payload, status);
  status.maintenance_unit_parts = {CountAt(payload, 388), TimeAt(payload, 384)};
  status.mist_fan_filter = {CountAt(payload, 400)};
  // The word has the same offset as in the other family but other bit meanings, hence its own
  // parser.
  status.platen_status = ParsePlatenStatusPym6(ReadStatusField<std::uint32_t>(payload, 428));
  status.current_job = {ReadStatusText(payload, 432, kNameBytes), CountAt(payload, 560)};
  status.reserved_job = {ReadStatusText(payload, 564, kNameBytes), CountAt(payload, 692)};
  return true;
}

// Three signed 32-bit values from 696 on. The base parser must have succeeded first; the last
// value reads 0 if it is cut off, without making the result false.
bool ParseRealtimeStatusPym6Data(const ByteRef& payload, RealtimeStatusPym6& status) {
  const std::size_t size = payload.size();
  status.white_ink_circulation_time_until_next_run = ReadStatusField<std::int32_t>(payload, 696);
  if (size < 700) return false;
  status.long_time_maintenance_time_remaining = ReadStatusField<std::int32_t>(payload, 700);
  if (size < 704) return false;
  status.printing_time_remaining = ReadStatusField<std::int32_t>(payload, 704);
  return true;
}

// Two signed 32-bit values side by side, eight bytes in all, which is why the callers' offsets
// step by 8.
EnvironmentStatus EnvironmentAt(ByteRef payload, std::size_t offset) {
  return {ReadStatusField<std::int32_t>(payload, offset), ReadStatusField<std::int32_t>(payload, offset + 4)};
}

// Starts at 696 like the other family's live part, but no cartridge records follow the maintenance
// word, so the 18-digit code is at 704 instead of 824.
bool ParseLiveStatusPym6Data(const ByteRef& payload, LiveStatusPym6& status) {
  const std::size_t size = payload.size();
  status.maintaining_status = ParseMaintainingStatus(ReadStatusField<std::uint64_t>(payload, 696));
  if (size < 704) return false;
  status.digits_18_code = ReadStatusText(payload, 704, 20);
  if (size < 724) return false;
  status.serial_number = ReadStatusText(payload, 724, 12);
  if (size < 736) return false;
  status.outside = EnvironmentAt(payload, 736);
  if (size < 744) return false;
  status.right_side = EnvironmentAt(payload, 744);
  if (size < 752) return false;
  // From 752 bytes on the result is true; a value of this pair that is not wholly present reads 0.
  status.left_side = EnvironmentAt(payload, 752);
  return true;
}

}  // namespace

RealtimeStatus RealtimeStatus::From(SequenceRef<unsigned char> payload, bool& ok) {
  // The record is returned even when ok is false, with defaults or partly filled, so the caller
  // has to look at ok first.
  RealtimeStatus status;
  ok = ParseRealtimeStatusData(payload, status);
  return status;
}

RealtimeStatusEx RealtimeStatusEx::From(SequenceRef<unsigned char> payload, bool& ok) {
  RealtimeStatusEx status;
  // The && keeps the order: the extension is read only after the base part was accepted. Both fill
  // the same object, the first through its base class.
  ok = ParseRealtimeStatusData(payload, status) && ParseRealtimeStatusDataEx(payload, status);
  return status;
}

LiveStatus LiveStatus::From(SequenceRef<unsigned char> payload, bool& ok) {
  LiveStatus status;
  // Three stages on one object; the first that fails stops the rest, and what was already read
  // stays.
  ok = ParseRealtimeStatusData(payload, status) && ParseRealtimeStatusDataEx(payload, status) &&
       ParseLiveStatusData(payload, status);
  return status;
}

RealtimeStatusPym6 RealtimeStatusPym6::From(SequenceRef<unsigned char> payload, bool& ok) {
  RealtimeStatusPym6 status;
  // The extra times are looked at only when the 696-byte base part is there.
  ok = ParseRealtimeStatusPym6BaseData(payload, status) && ParseRealtimeStatusPym6Data(payload, status);
  return status;
}

LiveStatusPym6 LiveStatusPym6::From(SequenceRef<unsigned char> payload, bool& ok) {
  LiveStatusPym6 status;
  // Shares the base stage with RealtimeStatusPym6, then reads the bytes from 696 on in a different
  // layout.
  ok = ParseRealtimeStatusPym6BaseData(payload, status) && ParseLiveStatusPym6Data(payload, status);
  return status;
}

}  // namespace ZrBidi
