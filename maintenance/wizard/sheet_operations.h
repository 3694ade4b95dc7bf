#pragma once
// The device operations of the maintenance pages. Each opens the chosen printer, makes
// one request (or a reset followed by a check-pattern job), closes it and returns one
// result code: 0 success, the printer's codes, 1000 to 1011 of the library, a job that
// could not be sent as its code - 1000. Each goes to the printer of the state it was made
// with (sheet_printer.h): in demo mode that answers at once. They block for as long as the
// printer takes: pages call them through the sheet's runner (NSWizardPages::run / later),
// never on the main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_state.h"

namespace pym::wizard {

// Head numbers 0 to 5: colour 1, colour 2, white 1, white 2, special 1, special 2.
struct HeadSlot {
  int kind;   // 0 colour, 1 white, 2 special
  int index;  // 0 or 1
};
HeadSlot headSlot(int head);

// Schedule times at this interface are hour*100 + minute; kNoScheduleTime for none.
inline constexpr int kNoScheduleTime = 0xFFFF;
int toPrinterTime(int decimal);  // hour*256 + minute
int fromPrinterTime(int printer);

// Check-pattern job resources.
const char* colorPattern(int kind);
const char* firePattern(int head);
const char* positionPattern(bool special, bool posBack);
const char* samePattern(int kind);
inline constexpr char kFeedPattern1[] = "PlatenFeeding1";
inline constexpr char kFeedPattern2[] = "PlatenFeeding2";

// How often the demo log download reports progress.
inline constexpr int kDemoLogPieces = 42002;

class SheetOperations {
 public:
  explicit SheetOperations(SheetSnapshot state) : state_(std::move(state)) {}
  // The state as it is now.
  static SheetOperations current() { return SheetOperations(sheet_state::snapshot()); }
  const SheetSnapshot& state() const { return state_; }

  int getIdentifiers(std::optional<std::string>& digits18, std::optional<std::string>& serial,
                     std::optional<std::string>& mac) const;
  int setHeadNo(const std::string& serial, int head) const;
  int getVRate(std::array<int, 6>& heads) const;
  int setVRate(int value, int head) const;

  int resetColorAndSendCheckColor(int kind, bool reset) const;
  int adjustColor(int kind, int value) const;
  int resetFireAndSendCheckFire(int head) const;
  int adjustFire(int head, int value) const;
  int sendCheckPos(bool special, bool reset) const;
  int adjustPos(bool special, int x, int y) const;
  int getPositionX(bool special, std::uint8_t& x) const;
  int sendCheckSameHead(int kind, bool reset) const;
  int adjustSameHead(int kind, int value) const;
  int resetFeedAndSendCheckFeed1() const;
  int sendCheckFeed2() const;
  int adjustFeed(int fwd, int rvs) const;
  int setBeltAndHead2(int param1, int param2, int param3, int param4) const;

  int getAssign(std::uint8_t& assign) const;
  int setAssign(std::uint8_t assign) const;
  // The name, or none on failure; the open or fetch code goes to `code`.
  std::optional<std::string> getHostname(int& code) const;
  int setHostname(const std::string& name) const;
  int getAddress(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gateway) const;
  int setAddress(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) const;
  int setLocalTime(std::uint32_t seconds) const;

  // Up to 8 entries; on failure count, times and flags are left as they were.
  int getCirculationSchedule(int& count, std::array<int, 8>& times, std::array<bool, 8>& longs) const;
  // Converts `times` in place to the printer's form before sending.
  int setCirculationSchedule(int count, std::array<int, 8>& times, const std::array<bool, 8>& longs) const;
  int resetCirculationSchedule() const;
  // Always 7 days; a day without a start or stop keeps kNoScheduleTime there.
  int getHumidifySchedule(int& count, std::array<int, 7>& starts, std::array<int, 7>& stops) const;
  int setHumidifySchedule(int count, std::array<int, 7>& starts, std::array<int, 7>& stops) const;
  int resetHumidifySchedule() const;
  int getHumidifyExtension(std::uint8_t& extension) const;
  int setHumidifyExtension(std::uint8_t extension) const;

  // Writes the printer's log into `path`, calling `progress` with 0 for every piece
  // (on the calling thread; false stops the download). The file is kept only when the
  // download succeeded; a file that cannot be created is 1008 and no printer is asked.
  int getLog(const std::string& path, const std::function<bool(int)>& progress) const;

  // The firmware updater's requests (SheetPrinter's).
  int isModel(const std::string& model, bool& matches) const;
  int getFirmwareVersions(std::array<std::uint32_t, kFirmwareVersionCount>& versions) const;
  int enterMaintenance() const;
  void sendFirmware(int count, const std::uint8_t* kinds, const std::uint32_t* sizes, std::uint32_t version,
                    const std::uint8_t* const* data) const;

 private:
  const SheetPrinter& device() const { return *state_.device; }

  SheetSnapshot state_;
};

}  // namespace pym::wizard
