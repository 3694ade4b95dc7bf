#pragma once
// One printer handle of the communication library and its error record, for one
// operation: open, one or two requests, close. Every request returns the record's code:
// 0 success, the printer's own codes, or the library's 1000 to 1011.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bidi/zrbidi.h"

namespace pym::wizard {

// Block ids and offsets (from the first data byte) of the EEPROM values the pages read.
inline constexpr std::uint32_t kEepromNetwork = 0x8011;   // address, mask, gateway at 60, 64, 68
inline constexpr std::uint32_t kEepromPosition = 0x8013;  // X at 52 + 2*(resolution 1) + 4*(special)
inline constexpr std::uint32_t kEepromVRating = 0x8016;   // six heads at 432 to 437
// The code of a reply that cannot be read: malformed text, or an EEPROM block too short
// for the offsets read.
inline constexpr int kIncorrectResponse = 1006;
// The code of a file the log cannot be written into.
inline constexpr int kOsError = 1008;

// The firmware version keys, in the order of the version words.
inline constexpr int kFirmwareVersionCount = 13;

class ZrBidiWrap {
 public:
  ZrBidiWrap() = default;
  ~ZrBidiWrap();  // closes a printer still open
  ZrBidiWrap(const ZrBidiWrap&) = delete;
  ZrBidiWrap& operator=(const ZrBidiWrap&) = delete;

  // No name (no printer chosen yet) reports 1000.
  int open(const std::optional<std::string>& queueName);
  void close();
  bool isOpen() const { return printer_ != nullptr; }

  int maintenance();
  // Missing keys give none; on failure the out-parameters are untouched.
  int getIdentifiers(std::optional<std::string>& digits18, std::optional<std::string>& serial,
                     std::optional<std::string>& mac);
  // count = the keys of the reply; versions in the order of kFirmwareVersionKeys.
  int getVersion(int& count, std::array<std::uint32_t, kFirmwareVersionCount>& versions);
  // One entry per component, all with `version`; the data stay the caller's.
  int setFirmware(int count, const std::uint8_t* kinds, const std::uint32_t* sizes, std::uint32_t version,
                  const std::uint8_t* const* data);

  int setHeadNo(const std::string& serial, int kind, int index);
  int getVRate(std::array<std::uint8_t, 6>& heads);
  int setVRate(int value, int kind, int index);
  int resetColor(int kind);
  int adujstColor(int kind, int headA, int headB);
  int resetFire(int resolution, int kind, int index);
  int adjustFire(int resolution, int kind, int index, int c, int m, int y, int k);
  int resetSameHead(int resolution, int kind);
  int adjustSameHead(int resolution, int kind, int x);
  int adjustImpact(bool reset, int fwd, int rvs);
  int setBeltAndHead2(int param1, int param2, int param3, int param4);
  int resetPosition(int resolution, bool special);
  int adjustPosition(int resolution, bool special, int x, int y);
  int getPositionX(int resolution, bool special, std::uint8_t& x);

  int getIpAssign(std::uint8_t& assign);
  int setIpAssign(std::uint8_t assign);
  // The name, or none on failure; the code goes to `code`.
  std::optional<std::string> getHostName(int& code);
  int setHostName(const std::string& name);
  // Host byte order.
  int getIpAddress(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gateway);
  int setIpAddress(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway);

  // `chunk` gets each piece of the log; false stops the download.
  int getLog(const std::function<bool(const std::uint8_t*, std::size_t)>& chunk);
  int setLocalTime(std::uint32_t seconds);

  // Times are hour*256 + minute (0xFFFF: none); kinds 1 long, 0 normal.
  int getCirculationSchedule(int& count, std::array<int, 8>& times, std::array<int, 8>& kinds);
  int setCirculationSchedule(int count, const std::array<int, 8>& times, const std::array<bool, 8>& longs);
  int getHumidifySchedule(int& count, std::array<int, 7>& starts, std::array<int, 7>& stops);
  int setHumidifySchedule(int count, const std::array<int, 7>& starts, const std::array<int, 7>& stops);
  int getHumidifyExtension(std::uint8_t& extension);
  int setHumidifyExtension(std::uint8_t extension);

  // The message key of a result code for the maintenance application's alerts; none for 0.
  static const char* getErrMsg(int code);

 private:
  int code() const { return err_.code; }

  zrbidi_printer_tag* printer_ = nullptr;
  zrbidi_error_tag err_{0, nullptr};
};

// The firmware version keys of the printer's reply, in version-word order.
extern const std::array<const char*, kFirmwareVersionCount> kFirmwareVersionKeys;

}  // namespace pym::wizard
