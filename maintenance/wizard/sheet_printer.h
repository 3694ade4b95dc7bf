#pragma once
// The printer the sheet's operations talk to: the chosen queue over the communication
// library, or the demo printer that answers at once. sheet_state picks one when demo mode
// switches; each call gets the state of the moment its operation was made. Results are
// SheetOperations' codes.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "maintenance/wizard/ZrBidiWrap.h"

namespace pym::wizard {

struct SheetSnapshot;

// Every firmware component of the demo printer reads so (0.01.0000).
inline constexpr std::uint32_t kDemoFirmwareVersion = 0x00010000;

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;

  virtual int getIdentifiers(const SheetSnapshot& at, std::optional<std::string>& digits18,
                             std::optional<std::string>& serial, std::optional<std::string>& mac) const = 0;
  virtual int setHeadNo(const SheetSnapshot& at, const std::string& serial, int head) const = 0;
  virtual int getVRate(const SheetSnapshot& at, std::array<int, 6>& heads) const = 0;
  virtual int setVRate(const SheetSnapshot& at, int value, int head) const = 0;

  virtual int resetColorAndSendCheckColor(const SheetSnapshot& at, int kind, bool reset) const = 0;
  virtual int adjustColor(const SheetSnapshot& at, int kind, int value) const = 0;
  virtual int resetFireAndSendCheckFire(const SheetSnapshot& at, int head) const = 0;
  virtual int adjustFire(const SheetSnapshot& at, int head, int value) const = 0;
  virtual int sendCheckPos(const SheetSnapshot& at, bool special, bool reset) const = 0;
  virtual int adjustPos(const SheetSnapshot& at, bool special, int x, int y) const = 0;
  virtual int getPositionX(const SheetSnapshot& at, bool special, std::uint8_t& x) const = 0;
  virtual int sendCheckSameHead(const SheetSnapshot& at, int kind, bool reset) const = 0;
  virtual int adjustSameHead(const SheetSnapshot& at, int kind, int value) const = 0;
  virtual int resetFeedAndSendCheckFeed1(const SheetSnapshot& at) const = 0;
  virtual int sendCheckFeed2(const SheetSnapshot& at) const = 0;
  virtual int adjustFeed(const SheetSnapshot& at, int fwd, int rvs) const = 0;
  virtual int setBeltAndHead2(const SheetSnapshot& at, int param1, int param2, int param3, int param4) const = 0;

  virtual int getAssign(const SheetSnapshot& at, std::uint8_t& assign) const = 0;
  virtual int setAssign(const SheetSnapshot& at, std::uint8_t assign) const = 0;
  virtual std::optional<std::string> getHostname(const SheetSnapshot& at, int& code) const = 0;
  virtual int setHostname(const SheetSnapshot& at, const std::string& name) const = 0;
  virtual int getAddress(const SheetSnapshot& at, std::uint32_t& address, std::uint32_t& mask,
                         std::uint32_t& gateway) const = 0;
  virtual int setAddress(const SheetSnapshot& at, std::uint32_t address, std::uint32_t mask,
                         std::uint32_t gateway) const = 0;
  virtual int setLocalTime(const SheetSnapshot& at, std::uint32_t seconds) const = 0;

  // Times in the sheet's form (hour*100 + minute).
  virtual int getCirculationSchedule(const SheetSnapshot& at, int& count, std::array<int, 8>& times,
                                     std::array<bool, 8>& longs) const = 0;
  // Times already in the printer's form; `count` within 0 to 8.
  virtual int setCirculationSchedule(const SheetSnapshot& at, int count, const std::array<int, 8>& times,
                                     const std::array<bool, 8>& longs) const = 0;
  virtual int getHumidifySchedule(const SheetSnapshot& at, int& count, std::array<int, 7>& starts,
                                  std::array<int, 7>& stops) const = 0;
  // Times already in the printer's form; `count` within 0 to 7.
  virtual int setHumidifySchedule(const SheetSnapshot& at, int count, const std::array<int, 7>& starts,
                                  const std::array<int, 7>& stops) const = 0;
  virtual int getHumidifyExtension(const SheetSnapshot& at, std::uint8_t& extension) const = 0;
  virtual int setHumidifyExtension(const SheetSnapshot& at, std::uint8_t extension) const = 0;

  virtual int getLog(const SheetSnapshot& at, const std::string& path,
                     const std::function<bool(int)>& progress) const = 0;

  // The firmware updater's requests.
  // `matches` tells whether the printer's 18-digit code begins with `model` (any case).
  virtual int isModel(const SheetSnapshot& at, const std::string& model, bool& matches) const = 0;
  virtual int getFirmwareVersions(const SheetSnapshot& at,
                                  std::array<std::uint32_t, kFirmwareVersionCount>& versions) const = 0;
  virtual int enterMaintenance(const SheetSnapshot& at) const = 0;
  // One transfer of `count` components; what the transfer reports is not the result.
  virtual void sendFirmware(const SheetSnapshot& at, int count, const std::uint8_t* kinds,
                            const std::uint32_t* sizes, std::uint32_t version,
                            const std::uint8_t* const* data) const = 0;
};

// The two printers, one each for the whole process.
const SheetPrinter& queuePrinter();
const SheetPrinter& demoPrinter();

}  // namespace pym::wizard
