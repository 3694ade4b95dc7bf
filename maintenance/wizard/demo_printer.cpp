// The demo printer: every request succeeds at once with fixed values, and the log download
// only reports its progress.
#include <chrono>
#include <thread>

#include "maintenance/wizard/sheet_operations.h"
#include "maintenance/wizard/sheet_printer.h"

namespace pym::wizard {

namespace {

class DemoPrinter final : public SheetPrinter {
 public:
  int getIdentifiers(const SheetSnapshot&, std::optional<std::string>& digits18, std::optional<std::string>& serial,
                     std::optional<std::string>& mac) const override {
    digits18 = "QPYM424H0000000";
    serial = "A0000000";
    mac = "00-00-00-00-00-00";
    return 0;
  }
  int setHeadNo(const SheetSnapshot&, const std::string&, int) const override { return 0; }
  int getVRate(const SheetSnapshot&, std::array<int, 6>& heads) const override {
    heads = {6, 6, 9, 9, 12, 12};
    return 0;
  }
  int setVRate(const SheetSnapshot&, int, int) const override { return 0; }

  int resetColorAndSendCheckColor(const SheetSnapshot&, int, bool) const override { return 0; }
  int adjustColor(const SheetSnapshot&, int, int) const override { return 0; }
  int resetFireAndSendCheckFire(const SheetSnapshot&, int) const override { return 0; }
  int adjustFire(const SheetSnapshot&, int, int) const override { return 0; }
  int sendCheckPos(const SheetSnapshot&, bool, bool) const override { return 0; }
  int adjustPos(const SheetSnapshot&, bool, int, int) const override { return 0; }
  int getPositionX(const SheetSnapshot&, bool, std::uint8_t& x) const override {
    x = 0;
    return 0;
  }
  int sendCheckSameHead(const SheetSnapshot&, int, bool) const override { return 0; }
  int adjustSameHead(const SheetSnapshot&, int, int) const override { return 0; }
  int resetFeedAndSendCheckFeed1(const SheetSnapshot&) const override { return 0; }
  int sendCheckFeed2(const SheetSnapshot&) const override { return 0; }
  int adjustFeed(const SheetSnapshot&, int, int) const override { return 0; }
  int setBeltAndHead2(const SheetSnapshot&, int, int, int, int) const override { return 0; }

  int getAssign(const SheetSnapshot&, std::uint8_t& assign) const override {
    assign = 0;
    return 0;
  }
  int setAssign(const SheetSnapshot&, std::uint8_t) const override { return 0; }
  std::optional<std::string> getHostname(const SheetSnapshot&, int& code) const override {
    code = 0;
    return std::string("PYM6");
  }
  int setHostname(const SheetSnapshot&, const std::string&) const override { return 0; }
  int getAddress(const SheetSnapshot&, std::uint32_t& address, std::uint32_t& mask,
                 std::uint32_t& gateway) const override {
    address = 0xC0A80000u;
    mask = 0xFFFFFF00u;
    gateway = 0xCAA800FEu;
    return 0;
  }
  int setAddress(const SheetSnapshot&, std::uint32_t, std::uint32_t, std::uint32_t) const override { return 0; }
  int setLocalTime(const SheetSnapshot&, std::uint32_t) const override { return 0; }

  // Six entries; the caller's last two stay.
  int getCirculationSchedule(const SheetSnapshot&, int& count, std::array<int, 8>& times,
                             std::array<bool, 8>& longs) const override {
    count = 6;
    times = {0, 300, 600, 900, 1200, 1800, times[6], times[7]};
    longs[0] = true;
    return 0;
  }
  int setCirculationSchedule(const SheetSnapshot&, int, const std::array<int, 8>&,
                             const std::array<bool, 8>&) const override {
    return 0;
  }
  int getHumidifySchedule(const SheetSnapshot&, int& count, std::array<int, 7>& starts,
                          std::array<int, 7>& stops) const override {
    count = 7;
    starts.fill(kNoScheduleTime);
    stops.fill(kNoScheduleTime);
    for (const int day : {1, 3, 6}) {
      starts[day] = 900;
      stops[day] = 1800;
    }
    return 0;
  }
  int setHumidifySchedule(const SheetSnapshot&, int, const std::array<int, 7>&,
                          const std::array<int, 7>&) const override {
    return 0;
  }
  int getHumidifyExtension(const SheetSnapshot&, std::uint8_t& extension) const override {
    extension = 1;
    return 0;
  }
  int setHumidifyExtension(const SheetSnapshot&, std::uint8_t) const override { return 0; }

  // Long enough for the progress bar to be seen moving; no file is written.
  int getLog(const SheetSnapshot&, const std::string&, const std::function<bool(int)>& progress) const override {
    for (int i = 0; i < kDemoLogPieces; ++i) {
      if (!progress(0)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return 0;
  }

  int isModel(const SheetSnapshot&, const std::string&, bool& matches) const override {
    matches = true;
    return 0;
  }
  int getFirmwareVersions(const SheetSnapshot&,
                          std::array<std::uint32_t, kFirmwareVersionCount>& versions) const override {
    versions.fill(kDemoFirmwareVersion);
    return 0;
  }
  int enterMaintenance(const SheetSnapshot&) const override { return 0; }
  void sendFirmware(const SheetSnapshot&, int, const std::uint8_t*, const std::uint32_t*, std::uint32_t,
                    const std::uint8_t* const*) const override {}
};

}  // namespace

const SheetPrinter& demoPrinter() {
  static const DemoPrinter printer;
  return printer;
}

}  // namespace pym::wizard
