// The chosen queue's printer, over the communication library: each call opens it, makes
// its requests and closes it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/ZrPrinter.h"
#include "maintenance/wizard/sheet_operations.h"
#include "maintenance/wizard/sheet_printer.h"

namespace pym::wizard {

namespace {

// Opens the printer, runs one request and closes it; a failed open is the result.
template <typename Request>
int WithPrinter(const SheetSnapshot& at, Request request) {
  ZrBidiWrap wrap;
  if (const int opened = wrap.open(at.printer); opened != 0) return opened;
  return request(wrap);
}

// For the writes that go on without a printer: the library then reports 1000.
template <typename Request>
int WithAnyPrinter(const SheetSnapshot& at, Request request) {
  ZrBidiWrap wrap;
  wrap.open(at.printer);
  return request(wrap);
}

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

int sendPattern(const SheetSnapshot& at, const std::string& name) { return ZrPrinter::sendData(at.printer, name); }

class QueuePrinter final : public SheetPrinter {
 public:
  int getIdentifiers(const SheetSnapshot& at, std::optional<std::string>& digits18,
                     std::optional<std::string>& serial, std::optional<std::string>& mac) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getIdentifiers(digits18, serial, mac); });
  }

  int setHeadNo(const SheetSnapshot& at, const std::string& serial, int head) const override {
    const HeadSlot slot = headSlot(head);
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setHeadNo(serial, slot.kind, slot.index); });
  }

  int getVRate(const SheetSnapshot& at, std::array<int, 6>& heads) const override {
    std::array<std::uint8_t, 6> bytes{};
    const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.getVRate(bytes); });
    if (code == 0) std::copy(bytes.begin(), bytes.end(), heads.begin());
    return code;
  }

  int setVRate(const SheetSnapshot& at, int value, int head) const override {
    const HeadSlot slot = headSlot(head);
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setVRate(value, slot.kind, slot.index); });
  }

  int resetColorAndSendCheckColor(const SheetSnapshot& at, int kind, bool reset) const override {
    if (reset)
      if (const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.resetColor(kind); }); code != 0)
        return code;
    return sendPattern(at, colorPattern(kind));
  }

  int adjustColor(const SheetSnapshot& at, int kind, int value) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.adujstColor(kind, value, -value); });
  }

  int resetFireAndSendCheckFire(const SheetSnapshot& at, int head) const override {
    const HeadSlot slot = headSlot(head);
    if (const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.resetFire(1, slot.kind, slot.index); });
        code != 0)
      return code;
    return sendPattern(at, firePattern(head));
  }

  int adjustFire(const SheetSnapshot& at, int head, int value) const override {
    const HeadSlot slot = headSlot(head);
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.adjustFire(1, slot.kind, slot.index, 0, 0, 0, value); });
  }

  int sendCheckPos(const SheetSnapshot& at, bool special, bool reset) const override {
    if (reset)
      if (const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.resetPosition(1, special); }); code != 0)
        return code;
    return sendPattern(at, positionPattern(special, at.posBack != 0));
  }

  int adjustPos(const SheetSnapshot& at, bool special, int x, int y) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.adjustPosition(1, special, x, y); });
  }

  int getPositionX(const SheetSnapshot& at, bool special, std::uint8_t& x) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getPositionX(1, special, x); });
  }

  int sendCheckSameHead(const SheetSnapshot& at, int kind, bool reset) const override {
    if (reset)
      if (const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.resetSameHead(1, kind); }); code != 0)
        return code;
    return sendPattern(at, samePattern(kind));
  }

  int adjustSameHead(const SheetSnapshot& at, int kind, int value) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.adjustSameHead(1, kind, value); });
  }

  int resetFeedAndSendCheckFeed1(const SheetSnapshot& at) const override {
    if (const int code = WithPrinter(at, [&](ZrBidiWrap& w) { return w.adjustImpact(true, 0, 0); }); code != 0)
      return code;
    return sendPattern(at, kFeedPattern1);
  }

  int sendCheckFeed2(const SheetSnapshot& at) const override { return sendPattern(at, kFeedPattern2); }

  int adjustFeed(const SheetSnapshot& at, int fwd, int rvs) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.adjustImpact(false, fwd, rvs); });
  }

  int setBeltAndHead2(const SheetSnapshot& at, int param1, int param2, int param3, int param4) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setBeltAndHead2(param1, param2, param3, param4); });
  }

  int getAssign(const SheetSnapshot& at, std::uint8_t& assign) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getIpAssign(assign); });
  }

  int setAssign(const SheetSnapshot& at, std::uint8_t assign) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setIpAssign(assign); });
  }

  std::optional<std::string> getHostname(const SheetSnapshot& at, int& code) const override {
    std::optional<std::string> name;
    code = WithPrinter(at, [&](ZrBidiWrap& w) {
      int fetched = 0;
      name = w.getHostName(fetched);
      return fetched;
    });
    return name;
  }

  int setHostname(const SheetSnapshot& at, const std::string& name) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setHostName(name); });
  }

  int getAddress(const SheetSnapshot& at, std::uint32_t& address, std::uint32_t& mask,
                 std::uint32_t& gateway) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getIpAddress(address, mask, gateway); });
  }

  int setAddress(const SheetSnapshot& at, std::uint32_t address, std::uint32_t mask,
                 std::uint32_t gateway) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setIpAddress(address, mask, gateway); });
  }

  int setLocalTime(const SheetSnapshot& at, std::uint32_t seconds) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setLocalTime(seconds); });
  }

  int getCirculationSchedule(const SheetSnapshot& at, int& count, std::array<int, 8>& times,
                             std::array<bool, 8>& longs) const override {
    int found = 0;
    std::array<int, 8> printerTimes{};
    std::array<int, 8> kinds{};
    const int code =
        WithPrinter(at, [&](ZrBidiWrap& w) { return w.getCirculationSchedule(found, printerTimes, kinds); });
    if (code != 0) return code;
    count = found;
    for (int i = 0; i < found; ++i) {
      times[i] = fromPrinterTime(printerTimes[i]);
      longs[i] = kinds[i] != 0;
    }
    return 0;
  }

  int setCirculationSchedule(const SheetSnapshot& at, int count, const std::array<int, 8>& times,
                             const std::array<bool, 8>& longs) const override {
    return WithAnyPrinter(at, [&](ZrBidiWrap& w) { return w.setCirculationSchedule(count, times, longs); });
  }

  int getHumidifySchedule(const SheetSnapshot& at, int& count, std::array<int, 7>& starts,
                          std::array<int, 7>& stops) const override {
    int found = 0;
    std::array<int, 7> printerStarts{};
    std::array<int, 7> printerStops{};
    const int code =
        WithPrinter(at, [&](ZrBidiWrap& w) { return w.getHumidifySchedule(found, printerStarts, printerStops); });
    if (code != 0) return code;
    count = found;
    for (int i = 0; i < found; ++i) {
      starts[i] = fromPrinterTime(printerStarts[i]);
      stops[i] = fromPrinterTime(printerStops[i]);
    }
    return 0;
  }

  int setHumidifySchedule(const SheetSnapshot& at, int count, const std::array<int, 7>& starts,
                          const std::array<int, 7>& stops) const override {
    return WithAnyPrinter(at, [&](ZrBidiWrap& w) { return w.setHumidifySchedule(count, starts, stops); });
  }

  int getHumidifyExtension(const SheetSnapshot& at, std::uint8_t& extension) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getHumidifyExtension(extension); });
  }

  int setHumidifyExtension(const SheetSnapshot& at, std::uint8_t extension) const override {
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.setHumidifyExtension(extension); });
  }

  int getLog(const SheetSnapshot& at, const std::string& path,
             const std::function<bool(int)>& progress) const override {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
    if (!file) return kOsError;
    bool written = true;
    bool stopped = false;
    int code = WithAnyPrinter(at, [&](ZrBidiWrap& w) {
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

  int isModel(const SheetSnapshot& at, const std::string& model, bool& matches) const override {
    std::optional<std::string> digits, serial, mac;
    if (const int code = getIdentifiers(at, digits, serial, mac)) return code;
    std::string code = digits.value_or("");
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    matches = code.starts_with(model);
    return 0;
  }

  int getFirmwareVersions(const SheetSnapshot& at,
                          std::array<std::uint32_t, kFirmwareVersionCount>& versions) const override {
    int count = 0;
    return WithPrinter(at, [&](ZrBidiWrap& w) { return w.getVersion(count, versions); });
  }

  int enterMaintenance(const SheetSnapshot& at) const override {
    return WithPrinter(at, [](ZrBidiWrap& w) { return w.maintenance(); });
  }

  void sendFirmware(const SheetSnapshot& at, int count, const std::uint8_t* kinds, const std::uint32_t* sizes,
                    std::uint32_t version, const std::uint8_t* const* data) const override {
    WithPrinter(at, [&](ZrBidiWrap& w) { return w.setFirmware(count, kinds, sizes, version, data); });
  }
};

}  // namespace

const SheetPrinter& queuePrinter() {
  static const QueuePrinter printer;
  return printer;
}

}  // namespace pym::wizard
