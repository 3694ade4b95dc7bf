#include "maintenance/wizard/ZrBidiWrap.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "maintenance/wizard/mainte_text.h"
#include "platform/byte_order.h"

namespace pym::wizard {

const std::array<const char*, kFirmwareVersionCount> kFirmwareVersionKeys = {
    "main_pcb_firmware",       "actuator_pcb_firmware_1", "actuator_pcb_firmware_2", "actuator_pcb_firmware_3",
    "message_data",            "test_print_data",         "head_firmware_color_a",   "head_firmware_color_b",
    "head_firmware_white_a",   "head_firmware_white_b",   "head_firmware_special_a", "head_firmware_special_b",
    "lcd_firmware"};

namespace {

constexpr int kNoTime = 0xFFFF;

struct StringRelease {
  void operator()(char* text) const { zrbidi_free_string(text); }
};
using OwnedString = std::unique_ptr<char, StringRelease>;

struct BlockRelease {
  void operator()(zrbidi_eeprom_block_data_tag* block) const { zrbidi_free_eeprom_block_data(block); }
};
using OwnedBlock = std::unique_ptr<zrbidi_eeprom_block_data_tag, BlockRelease>;

// A JSON object of the library, or none when the text is missing or no object.
std::optional<nlohmann::json> ParseObject(const char* text) {
  if (text == nullptr) return std::nullopt;
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// The leading decimal number of the text, 0 when it starts with none.
int LeadingNumber(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    if (value > 0xFFFF) break;
  }
  return value;
}

// "HH:MM" as hour*256 + minute.
int TimeOfKey(std::string_view text) {
  const int hour = LeadingNumber(text.substr(0, std::min<std::size_t>(2, text.size())));
  const int minute = text.size() > 3 ? LeadingNumber(text.substr(3)) : 0;
  return ((hour & 0xFF) << 8) | (minute & 0xFF);
}

std::vector<std::string> SortedKeys(const nlohmann::json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  });
  return keys;
}

std::string StringOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

void SplitTime(int time, std::uint8_t& hour, std::uint8_t& minute) {
  if (time == kNoTime) {
    hour = minute = 255;
  } else {
    hour = static_cast<std::uint8_t>(time >> 8);
    minute = static_cast<std::uint8_t>(time);
  }
}

std::uint32_t Be32(const std::uint8_t* bytes) {
  return pym::load_be32(bytes);
}

int S8(int value) { return static_cast<signed char>(value); }

bool ForwardLog(void* user, const std::uint8_t* data, std::size_t length) {
  return (*static_cast<const std::function<bool(const std::uint8_t*, std::size_t)>*>(user))(data, length);
}

}  // namespace

ZrBidiWrap::~ZrBidiWrap() { close(); }

int ZrBidiWrap::open(const std::optional<std::string>& queueName) {
  close();
  printer_ = zrbidi_open_printer(queueName ? queueName->c_str() : nullptr, &err_);
  return code();
}

void ZrBidiWrap::close() {
  if (printer_ == nullptr) return;
  zrbidi_close_printer(printer_);
  printer_ = nullptr;
}

int ZrBidiWrap::maintenance() {
  zrbidi_is_maintenance_mode_acceptable(printer_, &err_);
  return code();
}

int ZrBidiWrap::getIdentifiers(std::optional<std::string>& digits18, std::optional<std::string>& serial,
                               std::optional<std::string>& mac) {
  OwnedString text(zrbidi_fetch_identifiers(printer_, &err_));
  if (code() != 0) return code();
  const auto object = ParseObject(text.get());
  if (!object) return err_.code = kIncorrectResponse;
  const auto field = [&](const char* key) -> std::optional<std::string> {
    const auto it = object->find(key);
    if (it == object->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  digits18 = field("digits_18_code");
  serial = field("serial_number");
  mac = field("mac_address");
  return 0;
}

int ZrBidiWrap::getVersion(int& count, std::array<std::uint32_t, kFirmwareVersionCount>& versions) {
  OwnedString text(zrbidi_fetch_firmware_version_for_pym6(printer_, &err_));
  if (code() != 0) return code();
  const auto object = ParseObject(text.get());
  if (!object) return err_.code = kIncorrectResponse;
  count = static_cast<int>(object->size());
  for (int i = 0; i < kFirmwareVersionCount; ++i) {
    const auto it = object->find(kFirmwareVersionKeys[i]);
    versions[i] = it == object->end() ? 0 : versionValue(QString::fromStdString(StringOf(*it)));
  }
  return 0;
}

int ZrBidiWrap::setFirmware(int count, const std::uint8_t* kinds, const std::uint32_t* sizes, std::uint32_t version,
                            const std::uint8_t* const* data) {
  std::vector<zrbidi_firmware_tag> entries(static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i] = zrbidi_firmware_tag{kinds[i], 0, version, sizes[i], data[i]};
  zrbidi_update_firmware(printer_, entries.data(), entries.size(), &err_);
  return code();
}

int ZrBidiWrap::setHeadNo(const std::string& serial, int kind, int index) {
  zrbidi_update_print_head_serial_number_with_index(printer_, kind, index, serial.c_str(), &err_);
  return code();
}

int ZrBidiWrap::getVRate(std::array<std::uint8_t, 6>& heads) {
  OwnedBlock block(zrbidi_load_eeprom_block_data(printer_, kEepromVRating, &err_));
  if (code() != 0) return code();
  if (!block || block->size < 438) return err_.code = kIncorrectResponse;
  std::copy_n(block->data + 432, heads.size(), heads.begin());
  return 0;
}

int ZrBidiWrap::setVRate(int value, int kind, int index) {
  zrbidi_update_v_rating_with_index(printer_, kind, index, static_cast<unsigned>(value), &err_);
  return code();
}

int ZrBidiWrap::resetColor(int kind) {
  zrbidi_reset_v_rating_adjustment(printer_, kind, &err_);
  return code();
}

int ZrBidiWrap::adujstColor(int kind, int headA, int headB) {
  zrbidi_update_v_rating_adjustment(printer_, kind, S8(headA), S8(headB), &err_);
  return code();
}

int ZrBidiWrap::resetFire(int resolution, int kind, int index) {
  if (kind == 0) zrbidi_reset_color_firing_adjustment_with_index(printer_, index, resolution, &err_);
  else if (kind == 1) zrbidi_reset_white_firing_adjustment_with_index(printer_, index, resolution, &err_);
  else zrbidi_reset_special_firing_adjustment_with_index(printer_, index, resolution, &err_);
  return code();
}

int ZrBidiWrap::adjustFire(int resolution, int kind, int index, int c, int m, int y, int k) {
  if (resolution == 1) {
    c *= 2;
    m *= 2;
    y *= 2;
    k *= 2;
  }
  // White and special heads take their four values in the other order.
  if (kind == 0)
    zrbidi_update_color_firing_adjustment_with_index(printer_, index, resolution, S8(c), S8(m), S8(y), S8(k), &err_);
  else if (kind == 1)
    zrbidi_update_white_firing_adjustment_with_index(printer_, index, resolution, S8(k), S8(y), S8(c), S8(m), &err_);
  else
    zrbidi_update_special_firing_adjustment_with_index(printer_, index, resolution, S8(k), S8(y), S8(c), S8(m),
                                                       &err_);
  return code();
}

int ZrBidiWrap::resetSameHead(int resolution, int kind) {
  if (kind == 0) zrbidi_reset_color_heads_alignment(printer_, resolution, &err_);
  else if (kind == 1) zrbidi_reset_white_heads_alignment(printer_, resolution, &err_);
  else zrbidi_reset_special_heads_alignment(printer_, resolution, &err_);
  return code();
}

int ZrBidiWrap::adjustSameHead(int resolution, int kind, int x) {
  if (kind == 0) zrbidi_update_color_heads_alignment(printer_, resolution, S8(x), &err_);
  else if (kind == 1) zrbidi_update_white_heads_alignment(printer_, resolution, S8(x), &err_);
  else zrbidi_update_special_heads_alignment(printer_, resolution, S8(x), &err_);
  return code();
}

int ZrBidiWrap::adjustImpact(bool reset, int fwd, int rvs) {
  if (reset) zrbidi_reset_carriage_round_trip_misalignment_correction(printer_, &err_);
  else zrbidi_update_carriage_round_trip_misalignment_correction(printer_, S8(rvs), S8(fwd), &err_);
  return code();
}

int ZrBidiWrap::setBeltAndHead2(int param1, int param2, int param3, int param4) {
  zrbidi_update_belt_pitch_print_head_length_correction(printer_, S8(param1), S8(param2), S8(param3), S8(param4),
                                                        &err_);
  return code();
}

int ZrBidiWrap::resetPosition(int resolution, bool special) {
  if (special) zrbidi_reset_white_special_alignment(printer_, resolution, &err_);
  else zrbidi_reset_white_color_alignment(printer_, resolution, &err_);
  return code();
}

int ZrBidiWrap::adjustPosition(int resolution, bool special, int x, int y) {
  if (resolution == 1) {
    x *= 2;
    y *= 2;
  }
  if (special) zrbidi_update_white_special_alignment(printer_, resolution, S8(x), S8(y), &err_);
  else zrbidi_update_white_color_alignment(printer_, resolution, S8(x), S8(y), &err_);
  return code();
}

int ZrBidiWrap::getPositionX(int resolution, bool special, std::uint8_t& x) {
  OwnedBlock block(zrbidi_load_eeprom_block_data(printer_, kEepromPosition, &err_));
  if (code() != 0) return code();
  const std::size_t offset = 52 + 2 * (resolution == 1) + 4 * special;
  if (!block || block->size <= offset) return err_.code = kIncorrectResponse;
  x = block->data[offset];
  return 0;
}

int ZrBidiWrap::getIpAssign(std::uint8_t& assign) {
  assign = static_cast<std::uint8_t>(zrbidi_fetch_ip_address_configuration(printer_, &err_));
  return code();
}

int ZrBidiWrap::setIpAssign(std::uint8_t assign) {
  zrbidi_update_ip_address_configuration(printer_, assign, &err_);
  return code();
}

std::optional<std::string> ZrBidiWrap::getHostName(int& result) {
  OwnedString text(zrbidi_fetch_hostname(printer_, &err_));
  result = code();
  if (result != 0 || !text) return std::nullopt;
  return std::string(text.get());
}

int ZrBidiWrap::setHostName(const std::string& name) {
  zrbidi_update_hostname(printer_, name.c_str(), &err_);
  return code();
}

int ZrBidiWrap::getIpAddress(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gateway) {
  OwnedBlock block(zrbidi_load_eeprom_block_data(printer_, kEepromNetwork, &err_));
  if (code() != 0) return code();
  if (!block || block->size < 72) return err_.code = kIncorrectResponse;
  address = Be32(block->data + 60);
  mask = Be32(block->data + 64);
  gateway = Be32(block->data + 68);
  return 0;
}

int ZrBidiWrap::setIpAddress(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) {
  const zrbidi_ipv4_address_set_tag set{htonl(address), htonl(mask), htonl(gateway)};
  zrbidi_update_ipv4_address(printer_, set, &err_);
  return code();
}

int ZrBidiWrap::getLog(const std::function<bool(const std::uint8_t*, std::size_t)>& chunk) {
  zrbidi_fetch_log(printer_, &ForwardLog, const_cast<void*>(static_cast<const void*>(&chunk)), &err_);
  return code();
}

int ZrBidiWrap::setLocalTime(std::uint32_t seconds) {
  zrbidi_update_local_time(printer_, static_cast<time_t>(seconds), &err_);
  return code();
}

int ZrBidiWrap::getCirculationSchedule(int& count, std::array<int, 8>& times, std::array<int, 8>& kinds) {
  OwnedString text(zrbidi_fetch_circulation_schedule(printer_, &err_));
  if (code() != 0) return code();
  const auto object = ParseObject(text.get());
  if (!object) return err_.code = kIncorrectResponse;
  int taken = 0;
  for (const std::string& key : SortedKeys(*object)) {
    if (taken == 8) break;
    times[taken] = TimeOfKey(key);
    kinds[taken] = StringOf((*object)[key]) == "long" ? 1 : 0;
    ++taken;
  }
  count = taken;
  return 0;
}

int ZrBidiWrap::setCirculationSchedule(int count, const std::array<int, 8>& times, const std::array<bool, 8>& longs) {
  zrbidi_circulation_schedule_tag schedule{};
  schedule.count = static_cast<std::uint8_t>(std::clamp(count, 0, 8));
  for (int i = 0; i < schedule.count; ++i) {
    SplitTime(times[i], schedule.entries[i].hour, schedule.entries[i].minute);
    schedule.entries[i].kind = longs[i] ? 2 : 1;
  }
  zrbidi_update_circulation_schedule(printer_, schedule, &err_);
  return code();
}

int ZrBidiWrap::getHumidifySchedule(int& count, std::array<int, 7>& starts, std::array<int, 7>& stops) {
  OwnedString text(zrbidi_fetch_humidify_schedule(printer_, &err_));
  if (code() != 0) return code();
  const auto object = ParseObject(text.get());
  if (!object) return err_.code = kIncorrectResponse;
  starts.fill(kNoTime);
  stops.fill(kNoTime);
  for (const std::string& key : SortedKeys(*object)) {
    if (key.size() != 1 || key[0] < '0' || key[0] > '6') continue;
    const std::string value = StringOf((*object)[key]);
    const auto comma = value.find(',');
    if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) continue;
    const std::string_view start = std::string_view(value).substr(0, comma);
    const std::string_view stop = std::string_view(value).substr(comma + 1);
    const int day = key[0] - '0';
    starts[day] = start.empty() ? kNoTime : TimeOfKey(start);
    stops[day] = stop.empty() ? kNoTime : TimeOfKey(stop);
  }
  count = 7;
  return 0;
}

int ZrBidiWrap::setHumidifySchedule(int count, const std::array<int, 7>& starts, const std::array<int, 7>& stops) {
  zrbidi_humidify_schedule_tag schedule{};
  schedule.count = static_cast<std::uint8_t>(std::clamp(count, 0, 7));
  for (int i = 0; i < schedule.count; ++i) {
    auto& entry = schedule.entries[i];
    entry.weekday = static_cast<zrbidi_humidify_weekday_tag>(i);
    SplitTime(starts[i], entry.start_hour, entry.start_minute);
    SplitTime(stops[i], entry.stop_hour, entry.stop_minute);
  }
  zrbidi_update_humidify_schedule(printer_, schedule, &err_);
  return code();
}

int ZrBidiWrap::getHumidifyExtension(std::uint8_t& extension) {
  extension = static_cast<std::uint8_t>(zrbidi_fetch_humidify_extension(printer_, &err_));
  return code();
}

int ZrBidiWrap::setHumidifyExtension(std::uint8_t extension) {
  zrbidi_update_humidify_extension(printer_, extension, &err_);
  return code();
}

const char* ZrBidiWrap::getErrMsg(int code) {
  switch (code) {
    case 0: return nullptr;
    case 1: case 14: case 15: case 16: case 17: case 18: return "IDS_ERR_MAINTE";
    case 6: return "IDS_ERR_DEVICE";
    case 7: return "IDS_ERR_EEPROM_WRITE";
    case 12: return "IDS_IP1_FAILED1";
    case 13: return "IDS_IP1_FAILED2";
    case 19: return "IDS_ERR_TIME";
    case 1001: case 1002: case 1003: case 1004: case 1007: case 1010: return "IDS_ERR_UNEXPECTED_ERROR";
    case 1005: case 1006: case 1011: return "IDS_EER_COMMUNICATION";
    case 1009: return "IDS_ERR_USB_BUSY";
    case -210: return "IDS_IP_CHKVER";
    case -211: return "IDS_IP1_2";
    case -220: return "IDS_POS_ERR_1";
    case -221: return "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1";
    case -222: return "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3";
    case -223: return "IDS_ERR_HEADNO";
    case -224: return "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4";
    case -225: return "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX5";
    case -226: return "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX6";
    case -227: return "IDS_HUMID2_MESSAGE1";
    case -228: return "IDS_HUMID2_MESSAGE2";
    default: return "IDS_ERR_BUG";
  }
}

}  // namespace pym::wizard
