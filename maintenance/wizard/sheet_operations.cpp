#include "maintenance/wizard/sheet_operations.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/ZrPrinter.h"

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

namespace {

// Opens the printer, runs one request and closes it; a failed open is the result.
template <typename Request>
int WithPrinter(const SheetSnapshot& state, Request request) {
  ZrBidiWrap wrap;
  if (const int opened = wrap.open(state.printer); opened != 0) return opened;
  return request(wrap);
}

// For the writes that go on without a printer: the library then reports 1000.
template <typename Request>
int WithAnyPrinter(const SheetSnapshot& state, Request request) {
  ZrBidiWrap wrap;
  wrap.open(state.printer);
  return request(wrap);
}

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int SheetOperations::sendPattern(const std::string& name) const { return ZrPrinter::sendData(state_.printer, name); }

int SheetOperations::getIdentifiers(std::optional<std::string>& digits18, std::optional<std::string>& serial,
                                    std::optional<std::string>& mac) const {
  if (state_.demo) {
    digits18 = "QPYM424H0000000";
    serial = "A0000000";
    mac = "00-00-00-00-00-00";
    return 0;
  }
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getIdentifiers(digits18, serial, mac); });
}

int SheetOperations::setHeadNo(const std::string& serial, int head) const {
  if (state_.demo) return 0;
  const HeadSlot slot = headSlot(head);
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setHeadNo(serial, slot.kind, slot.index); });
}

int SheetOperations::getVRate(std::array<int, 6>& heads) const {
  if (state_.demo) {
    heads = {6, 6, 9, 9, 12, 12};
    return 0;
  }
  std::array<std::uint8_t, 6> bytes{};
  const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getVRate(bytes); });
  if (code == 0) std::copy(bytes.begin(), bytes.end(), heads.begin());
  return code;
}

int SheetOperations::setVRate(int value, int head) const {
  if (state_.demo) return 0;
  const HeadSlot slot = headSlot(head);
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setVRate(value, slot.kind, slot.index); });
}

int SheetOperations::resetColorAndSendCheckColor(int kind, bool reset) const {
  if (state_.demo) return 0;
  if (reset)
    if (const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.resetColor(kind); }); code != 0)
      return code;
  return sendPattern(colorPattern(kind));
}

int SheetOperations::adjustColor(int kind, int value) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.adujstColor(kind, value, -value); });
}

int SheetOperations::resetFireAndSendCheckFire(int head) const {
  if (state_.demo) return 0;
  const HeadSlot slot = headSlot(head);
  if (const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.resetFire(1, slot.kind, slot.index); });
      code != 0)
    return code;
  return sendPattern(firePattern(head));
}

int SheetOperations::adjustFire(int head, int value) const {
  if (state_.demo) return 0;
  const HeadSlot slot = headSlot(head);
  return WithPrinter(state_,
                     [&](ZrBidiWrap& w) { return w.adjustFire(1, slot.kind, slot.index, 0, 0, 0, value); });
}

int SheetOperations::sendCheckPos(bool special, bool reset) const {
  if (state_.demo) return 0;
  if (reset)
    if (const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.resetPosition(1, special); }); code != 0)
      return code;
  return sendPattern(positionPattern(special, state_.posBack != 0));
}

int SheetOperations::adjustPos(bool special, int x, int y) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.adjustPosition(1, special, x, y); });
}

int SheetOperations::getPositionX(bool special, std::uint8_t& x) const {
  if (state_.demo) {
    x = 0;
    return 0;
  }
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getPositionX(1, special, x); });
}

int SheetOperations::sendCheckSameHead(int kind, bool reset) const {
  if (state_.demo) return 0;
  if (reset)
    if (const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.resetSameHead(1, kind); }); code != 0)
      return code;
  return sendPattern(samePattern(kind));
}

int SheetOperations::adjustSameHead(int kind, int value) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.adjustSameHead(1, kind, value); });
}

int SheetOperations::resetFeedAndSendCheckFeed1() const {
  if (state_.demo) return 0;
  if (const int code = WithPrinter(state_, [&](ZrBidiWrap& w) { return w.adjustImpact(true, 0, 0); }); code != 0)
    return code;
  return sendPattern(kFeedPattern1);
}

int SheetOperations::sendCheckFeed2() const {
  if (state_.demo) return 0;
  return sendPattern(kFeedPattern2);
}

int SheetOperations::adjustFeed(int fwd, int rvs) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.adjustImpact(false, fwd, rvs); });
}

int SheetOperations::setBeltAndHead2(int param1, int param2, int param3, int param4) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setBeltAndHead2(param1, param2, param3, param4); });
}

int SheetOperations::getAssign(std::uint8_t& assign) const {
  if (state_.demo) {
    assign = 0;
    return 0;
  }
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getIpAssign(assign); });
}

int SheetOperations::setAssign(std::uint8_t assign) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setIpAssign(assign); });
}

std::optional<std::string> SheetOperations::getHostname(int& code) const {
  if (state_.demo) {
    code = 0;
    return std::string("PYM6");
  }
  std::optional<std::string> name;
  code = WithPrinter(state_, [&](ZrBidiWrap& w) {
    int fetched = 0;
    name = w.getHostName(fetched);
    return fetched;
  });
  return name;
}

int SheetOperations::setHostname(const std::string& name) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setHostName(name); });
}

int SheetOperations::getAddress(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gateway) const {
  if (state_.demo) {
    address = 0xC0A80000u;
    mask = 0xFFFFFF00u;
    gateway = 0xCAA800FEu;
    return 0;
  }
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getIpAddress(address, mask, gateway); });
}

int SheetOperations::setAddress(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setIpAddress(address, mask, gateway); });
}

int SheetOperations::setLocalTime(std::uint32_t seconds) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setLocalTime(seconds); });
}

int SheetOperations::getCirculationSchedule(int& count, std::array<int, 8>& times, std::array<bool, 8>& longs) const {
  if (state_.demo) {
    count = 6;
    times = {0, 300, 600, 900, 1200, 1800, times[6], times[7]};
    longs[0] = true;
    return 0;
  }
  int found = 0;
  std::array<int, 8> printerTimes{};
  std::array<int, 8> kinds{};
  const int code =
      WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getCirculationSchedule(found, printerTimes, kinds); });
  if (code != 0) return code;
  count = found;
  for (int i = 0; i < found; ++i) {
    times[i] = fromPrinterTime(printerTimes[i]);
    longs[i] = kinds[i] != 0;
  }
  return 0;
}

int SheetOperations::setCirculationSchedule(int count, std::array<int, 8>& times,
                                            const std::array<bool, 8>& longs) const {
  const int taken = std::clamp(count, 0, 8);
  for (int i = 0; i < taken; ++i) times[i] = toPrinterTime(times[i]);
  if (state_.demo) return 0;
  return WithAnyPrinter(state_, [&](ZrBidiWrap& w) { return w.setCirculationSchedule(taken, times, longs); });
}

int SheetOperations::resetCirculationSchedule() const {
  if (state_.demo) return 0;
  return WithAnyPrinter(state_, [&](ZrBidiWrap& w) { return w.setCirculationSchedule(0, {}, {}); });
}

int SheetOperations::getHumidifySchedule(int& count, std::array<int, 7>& starts, std::array<int, 7>& stops) const {
  if (state_.demo) {
    count = 7;
    starts.fill(kNoScheduleTime);
    stops.fill(kNoScheduleTime);
    for (const int day : {1, 3, 6}) {
      starts[day] = 900;
      stops[day] = 1800;
    }
    return 0;
  }
  int found = 0;
  std::array<int, 7> printerStarts{};
  std::array<int, 7> printerStops{};
  const int code =
      WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getHumidifySchedule(found, printerStarts, printerStops); });
  if (code != 0) return code;
  count = found;
  for (int i = 0; i < found; ++i) {
    starts[i] = fromPrinterTime(printerStarts[i]);
    stops[i] = fromPrinterTime(printerStops[i]);
  }
  return 0;
}

int SheetOperations::setHumidifySchedule(int count, std::array<int, 7>& starts, std::array<int, 7>& stops) const {
  const int taken = std::clamp(count, 0, 7);
  for (int i = 0; i < taken; ++i) {
    starts[i] = toPrinterTime(starts[i]);
    stops[i] = toPrinterTime(stops[i]);
  }
  if (state_.demo) return 0;
  return WithAnyPrinter(state_, [&](ZrBidiWrap& w) { return w.setHumidifySchedule(taken, starts, stops); });
}

int SheetOperations::resetHumidifySchedule() const {
  if (state_.demo) return 0;
  return WithAnyPrinter(state_, [&](ZrBidiWrap& w) { return w.setHumidifySchedule(0, {}, {}); });
}

int SheetOperations::getHumidifyExtension(std::uint8_t& extension) const {
  if (state_.demo) {
    extension = 1;
    return 0;
  }
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.getHumidifyExtension(extension); });
}

int SheetOperations::setHumidifyExtension(std::uint8_t extension) const {
  if (state_.demo) return 0;
  return WithPrinter(state_, [&](ZrBidiWrap& w) { return w.setHumidifyExtension(extension); });
}

int SheetOperations::getLog(const std::string& path, const std::function<bool(int)>& progress) const {
  if (state_.demo) {
    for (int i = 0; i < kDemoLogPieces; ++i) {
      if (!progress(0)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return 0;
  }
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
  if (!file) return kOsError;
  bool written = true;
  bool stopped = false;
  int code = WithAnyPrinter(state_, [&](ZrBidiWrap& w) {
    return w.getLog([&](const std::uint8_t* data, std::size_t length) {
      if (length > 0 && std::fwrite(data, 1, length, file.get()) != length) {
        written = false;
        return false;
      }
      stopped = stopped || !progress(0);
      return !stopped;
    });
  });
  if (std::fclose(file.release()) != 0) written = false;
  if (code == 0 && !written) code = kOsError;  // a log cut short on the disk is no log
  if (code != 0 || stopped) {  // a part of a log is no log either
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return code;
}

}  // namespace pym::wizard
