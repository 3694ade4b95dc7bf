#include "maintenance/wizard/sheet_operations.h"

#include <algorithm>

#include "maintenance/wizard/sheet_printer.h"

namespace pym::wizard {

HeadSlot headSlot(int head) { return HeadSlot{head / 2, head % 2}; }

int toPrinterTime(int decimal) {
  if (decimal == kNoScheduleTime) return decimal;
  return (((decimal / 100) % 100) << 8) | (decimal % 100);
}

int fromPrinterTime(int printer) {
  if (printer == kNoScheduleTime) return printer;
  return (printer >> 8) * 100 + (printer & 0xFF);
}

const char* colorPattern(int kind) {
  return kind == 0 ? "ColorAdjustColor" : kind == 1 ? "ColorAdjustWhite" : "ColorAdjustSpecial";
}

const char* firePattern(int head) {
  static const char* const names[] = {"FireColor1", "FireColor2", "FireWhite1",
                                      "FireWhite2", "FireSpecial1", "FireSpecial2"};
  return names[std::clamp(head, 0, 5)];
}

const char* positionPattern(bool special, bool posBack) {
  static const char* const names[] = {"SetPosColor1", "SetPosColor2", "SetPosSpecial1", "SetPosSpecial2"};
  return names[2 * special + posBack];
}

const char* samePattern(int kind) { return kind == 0 ? "SameColor" : kind == 1 ? "SameWhite" : "SameSpecial"; }

int SheetOperations::getIdentifiers(std::optional<std::string>& digits18, std::optional<std::string>& serial,
                                    std::optional<std::string>& mac) const {
  return device().getIdentifiers(state_, digits18, serial, mac);
}

int SheetOperations::setHeadNo(const std::string& serial, int head) const {
  return device().setHeadNo(state_, serial, head);
}

int SheetOperations::getVRate(std::array<int, 6>& heads) const { return device().getVRate(state_, heads); }

int SheetOperations::setVRate(int value, int head) const { return device().setVRate(state_, value, head); }

int SheetOperations::resetColorAndSendCheckColor(int kind, bool reset) const {
  return device().resetColorAndSendCheckColor(state_, kind, reset);
}

int SheetOperations::adjustColor(int kind, int value) const { return device().adjustColor(state_, kind, value); }

int SheetOperations::resetFireAndSendCheckFire(int head) const {
  return device().resetFireAndSendCheckFire(state_, head);
}

int SheetOperations::adjustFire(int head, int value) const { return device().adjustFire(state_, head, value); }

int SheetOperations::sendCheckPos(bool special, bool reset) const {
  return device().sendCheckPos(state_, special, reset);
}

int SheetOperations::adjustPos(bool special, int x, int y) const { return device().adjustPos(state_, special, x, y); }

int SheetOperations::getPositionX(bool special, std::uint8_t& x) const {
  return device().getPositionX(state_, special, x);
}

int SheetOperations::sendCheckSameHead(int kind, bool reset) const {
  return device().sendCheckSameHead(state_, kind, reset);
}

int SheetOperations::adjustSameHead(int kind, int value) const {
  return device().adjustSameHead(state_, kind, value);
}

int SheetOperations::resetFeedAndSendCheckFeed1() const { return device().resetFeedAndSendCheckFeed1(state_); }

int SheetOperations::sendCheckFeed2() const { return device().sendCheckFeed2(state_); }

int SheetOperations::adjustFeed(int fwd, int rvs) const { return device().adjustFeed(state_, fwd, rvs); }

int SheetOperations::setBeltAndHead2(int param1, int param2, int param3, int param4) const {
  return device().setBeltAndHead2(state_, param1, param2, param3, param4);
}

int SheetOperations::getAssign(std::uint8_t& assign) const { return device().getAssign(state_, assign); }

int SheetOperations::setAssign(std::uint8_t assign) const { return device().setAssign(state_, assign); }

std::optional<std::string> SheetOperations::getHostname(int& code) const { return device().getHostname(state_, code); }

int SheetOperations::setHostname(const std::string& name) const { return device().setHostname(state_, name); }

int SheetOperations::getAddress(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gateway) const {
  return device().getAddress(state_, address, mask, gateway);
}

int SheetOperations::setAddress(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) const {
  return device().setAddress(state_, address, mask, gateway);
}

int SheetOperations::setLocalTime(std::uint32_t seconds) const { return device().setLocalTime(state_, seconds); }

int SheetOperations::getCirculationSchedule(int& count, std::array<int, 8>& times, std::array<bool, 8>& longs) const {
  return device().getCirculationSchedule(state_, count, times, longs);
}

int SheetOperations::setCirculationSchedule(int count, std::array<int, 8>& times,
                                            const std::array<bool, 8>& longs) const {
  const int taken = std::clamp(count, 0, 8);
  for (int i = 0; i < taken; ++i) times[i] = toPrinterTime(times[i]);
  return device().setCirculationSchedule(state_, taken, times, longs);
}

int SheetOperations::resetCirculationSchedule() const { return device().setCirculationSchedule(state_, 0, {}, {}); }

int SheetOperations::getHumidifySchedule(int& count, std::array<int, 7>& starts, std::array<int, 7>& stops) const {
  return device().getHumidifySchedule(state_, count, starts, stops);
}

int SheetOperations::setHumidifySchedule(int count, std::array<int, 7>& starts, std::array<int, 7>& stops) const {
  const int taken = std::clamp(count, 0, 7);
  for (int i = 0; i < taken; ++i) {
    starts[i] = toPrinterTime(starts[i]);
    stops[i] = toPrinterTime(stops[i]);
  }
  return device().setHumidifySchedule(state_, taken, starts, stops);
}

int SheetOperations::resetHumidifySchedule() const { return device().setHumidifySchedule(state_, 0, {}, {}); }

int SheetOperations::getHumidifyExtension(std::uint8_t& extension) const {
  return device().getHumidifyExtension(state_, extension);
}

int SheetOperations::setHumidifyExtension(std::uint8_t extension) const {
  return device().setHumidifyExtension(state_, extension);
}

int SheetOperations::getLog(const std::string& path, const std::function<bool(int)>& progress) const {
  return device().getLog(state_, path, progress);
}

int SheetOperations::isModel(const std::string& model, bool& matches) const {
  return device().isModel(state_, model, matches);
}

int SheetOperations::getFirmwareVersions(std::array<std::uint32_t, kFirmwareVersionCount>& versions) const {
  return device().getFirmwareVersions(state_, versions);
}

int SheetOperations::enterMaintenance() const { return device().enterMaintenance(state_); }

void SheetOperations::sendFirmware(int count, const std::uint8_t* kinds, const std::uint32_t* sizes,
                                   std::uint32_t version, const std::uint8_t* const* data) const {
  device().sendFirmware(state_, count, kinds, sizes, version, data);
}

}  // namespace pym::wizard
