// The three CSV files of a printer log: print history, operation and maintenance events.
// The misspelt column names and texts are what readers of these files match on.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/csv_field.h"
#include "api/local_time_text.h"
#include "api/log_data.h"

namespace pym::api {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using CsvFile = std::unique_ptr<std::FILE, FileCloser>;

std::string format(const char* pattern, auto... values) {
  char text[512];
  const int size = std::snprintf(text, sizeof text, pattern, values...);
  return std::string(text, static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(sizeof text) - 1)));
}

std::string printer_clock(std::int64_t clock) { return local_time_text(clock + kPrinterEpochOffset); }

const char* on_off(bool on) { return on ? "ON" : "OFF"; }

void write_line(std::FILE* file, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
}

double colour_ink(const TJOB& job) {
  if (job.colourInk != 0) return job.colourInk / 100.0;
  std::uint32_t dots = 0;
  for (const std::uint32_t count : job.colourDots) dots += count;
  if (dots == 0) return 0;
  return dots * (job.resolution == 1200 ? 1.6e-8 : 3.8e-8) + 0.06;
}

double white_ink(const TJOB& job) {
  if (job.whiteInk != 0) return job.whiteInk / 100.0;
  std::uint32_t dots = 0;
  for (const std::uint32_t count : job.whiteDots) dots += count;
  if (dots == 0) return 0;
  return dots * 2e-8 / 0.95 + 0.2;
}

const char* machine_name(std::uint8_t machine) {
  return machine == 1 ? "PYM-611" : machine == 2 ? "PYM-622" : "unknown";
}

const char* ink_selection_name(std::uint8_t selection) {
  static constexpr const char* kNames[] = {"Color Only", "White Only", "Color+White"};
  return selection < 3 ? kNames[selection] : "unknown";
}

const char* sub_ink_name(std::uint32_t subInk) { return subInk == 0 ? "-" : subInk == 2 ? "ORGR" : "unknown"; }

const char* colour_mode_name(std::uint8_t mode) { return mode == 0 ? "Vibrant" : mode == 254 ? "-" : "Natural"; }

std::string print_row(const TPRINT& print, const TJOB& job) {
  const auto duration = static_cast<std::uint32_t>(print.end - print.start);
  const double colour = colour_ink(job);
  const double white = white_ink(job);
  std::string row = printer_clock(print.end);
  row += "," + csv_quoted(job.name.data());
  row += format(",%02u:%02u:%02u", duration / 3600, duration / 60 % 60, duration % 60);
  row += format(",%d,%d,%d", print.purgeColour, print.purgeWhite, print.purgeSpecial);
  row += format(",%f,%f,%f", colour, white, colour + white);
  row += format(",%s,%s,%s,%s", machine_name(job.machine), job.platen.data(), ink_selection_name(job.inkSelection),
                sub_ink_name(print.subInk));
  row += format(",%d,%d,%d,%s,%s,%d", job.resolution, job.highlight, job.mask, on_off(job.blackInk == 0),
                on_off(job.multipass != 0), job.minWhite);
  row += job.transparent != 0 ? format(",0x%02X%02X%02X", job.red, job.green, job.blue) : std::string(",OFF");
  row += format(",%d,%s,%d,%d,%d,%d,%d", job.choke, on_off(job.pause != 0), job.saturation, job.brightness,
                job.contrast, job.volume, job.doubleLevel);
  row += format(",%s,%s,%s,%s,%s", colour_mode_name(job.colorMode), on_off((job.modeFlags & 2) != 0),
                on_off((job.modeFlags & 4) != 0), on_off(job.uniDirection != 0),
                on_off(job.reversal != 0 && job.reversal != 254));
  row += format(",%d,%d,", print.temperature, print.humidity);
  row += local_time_text(job.created);
  return row;
}

template <typename Item, typename Clock>
std::vector<const Item*> sorted_by(const std::vector<Item>& items, Clock clock, auto keep) {
  std::vector<const Item*> chosen;
  for (const Item& item : items)
    if (keep(item)) chosen.push_back(&item);
  std::stable_sort(chosen.begin(), chosen.end(), [&](const Item* a, const Item* b) { return clock(*a) < clock(*b); });
  return chosen;
}

// The text after the clock of an operation event; nothing for kinds that write no line.
std::optional<std::string> operation_text(const TEVENT& event, const CLogData& log) {
  switch (event.kind) {
    case 0:
    case 1:
    case 2: return format("Error,%08X", event.p1);
    case 3: return format("Warning,%08X", event.p1);
    case log_code::kPrintStart:
      if (const TJOB* job = log.findJob(event.p1, event.p2)) return "Print," + csv_quoted(job->name.data());
      return "Test Print,-";
    case log_code::kPowerOn: return "Power ON,-";
    case log_code::kPowerOff: return "Power OFF,-";
    case log_code::kPrintEnd:
    case log_code::kPrintEndSubInk: return "Idle,End";
    case log_code::kPrintStopped:
    case log_code::kPrintStoppedSubInk: return "Idle,Stop";
    case log_code::kIdleInit: return "Idle,Init";
    default: return std::nullopt;
  }
}

std::string dotted(std::uint32_t value) {
  return format("%d.%d.%d.%d", value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

const char* head_name(unsigned digit) {
  static constexpr const char* kHeads[] = {"Color All", "Color A", "Color B", "White All", "White A",
                                           "White B",   "ORGR All", "ORGR A", "ORGR B"};
  return digit >= 1 && digit <= 9 ? kHeads[digit - 1] : "unknown";
}

const char* procedure_name(std::uint32_t procedure) {
  switch (procedure) {
    case 1: return "Normal Cleaning";
    case 2: return "Powerful Cleaning";
    case 3: return "Super Cleaning";
    case 4: return "Auto Cleaning";
    case 5: return "White Ink Refilling (Normal)";
    case 6: return "White Ink Refilling (Powerful)";
    case 7: return "Closure Cleaning (Normal)";
    case 8: return "Install Ink (Initial)";
    case 9: return "White Head Cleaning";
    case 10: return "Install White Ink (Cleaning)";
    case 11: return "Tube Cleaning";
    case 12: return "Exhaust Cleaning (Small)";
    case 13: return "Exhaust Cleaning (Normal)";
    case 14: return "White Ink Circulation";
    case 15: return "Install Ink (Replacing Head)";
    case 19: return "Closure Cleaning (Cleaning Solution)";
    case 20: return "Install White Ink (Pause)";
    default: return nullptr;
  }
}

const char* procedure_heads(std::uint32_t heads) {
  switch (heads) {
    case 1: return "All Heads";
    case 2: return "All Color";
    case 3: return "All White";
    case 20: return "ORGR";
    case 21: return "All Color+ORGR";
    default: return "unknown";
  }
}

std::optional<std::string> pick(std::uint32_t index, std::initializer_list<const char*> texts) {
  if (index >= texts.size()) return std::nullopt;
  return std::string(texts.begin()[index]);
}

std::optional<std::string> firing_text(std::uint32_t p1, std::uint32_t p2) {
  const std::string heads =
      std::string((p1 >> 16 & 0xFF) != 0 ? "White" : "Color") + ((p1 >> 24) == 0 ? "600" : "1200");
  if ((p1 & 0x100) != 0) return "Firing adjusted," + heads + ",Reset";
  return format("Firing adjusted,%s,%d", heads.c_str(), static_cast<int>(static_cast<std::int8_t>(p2 >> 24)));
}

std::optional<std::string> alignment_text(std::uint32_t p1) {
  if ((p1 & 0x01000000) != 0) return std::nullopt;
  if ((p1 & 0x00010000) != 0) return "White/Color Aligned,Reset,-";
  return format("White/Color Aligned,%d,%d", static_cast<int>(static_cast<std::int8_t>(p1 >> 8)),
                static_cast<int>(static_cast<std::int8_t>(p1)));
}

std::optional<std::string> enable_text(std::uint32_t p1) {
  if ((p1 & 0xFFFF) != 0) return std::nullopt;
  switch (p1 >> 16) {
    case 2: return "Print Enable,OFF,-";
    case 3: return "Print Enable,ON,-";
    case 4: return "Menu Enable,OFF,-";
    case 5: return "Menu Enable,ON,-";
    default: return std::nullopt;
  }
}

const char* flushing_volume(std::uint32_t p1) {
  return p1 == 1 ? "less" : p1 == 2 ? "normal" : p1 == 3 ? "more" : "unknown";
}

// The text after the clock of a maintenance event; nothing for cases that write no line.
std::optional<std::string> maintenance_text(const TEVENT& event) {
  const std::uint32_t code = event.kind;
  const std::uint32_t p1 = event.p1;
  const std::uint32_t p2 = event.p2;
  const auto p1s = static_cast<std::int32_t>(p1);
  const std::uint32_t high = code >> 24;
  const std::uint32_t low = code >> 16 & 0xFF;
  if (high == 0x12 && low >= 0x01 && low <= 0x09) return format("Head Replacement,%s,Done", head_name(low));
  if (high == 0x12 && low >= 0x11 && low <= 0x19) return format("Head Replacement,%s,Cancel", head_name(low - 0x10));
  if (high == 0x12 && low >= 0x90 && low <= 0x93)
    return pick(low - 0x90, {"Print Direction,Auto,-", "Print Direction,BI-Dir,-", "Print Direction,Forward,-",
                             "Print Direction,Backward,-"});
  if (high == 0x13 && low >= 0x33 && low <= 0x37)
    return pick(low - 0x33, {"Auto Screen Erase Time,Not,-", "Auto Screen Erase Time,5,-",
                             "Auto Screen Erase Time,10,-", "Auto Screen Erase Time,15,-",
                             "Auto Screen Erase Time,30,-"});
  if (high == 0x13 && low >= 0x55 && low <= 0x57)
    return pick(low - 0x55, {"Menu TimeOut,1,-", "Menu TimeOut,3,-", "Menu TimeOut,5,-"});
  if (high == 0x13 && low >= 0x90 && low <= 0x97)
    return pick(low - 0x90, {"Install Ink (Filter),Black,-", "Install Ink (Filter),Yellow,-",
                             "Install Ink (Filter),Cyan,-", "Install Ink (Filter),Magenta,-",
                             "Install Ink (Filter),White1,-", "Install Ink (Filter),White2,-",
                             "Install Ink (Filter),White3,-", "Install Ink (Filter),White4,-"});
  switch (code) {
    case 0x13000000: return "Temperture,Fahr,-";
    case 0x13010000: return "Temperture,Centi,-";
    case 0x13200000: return "Auto Job Delete,OFF,-";
    case 0x13210000: return "Auto Job Delete,ON,-";
    case 0x13300000: return format("Speaker Volume,%d,-", p1s);
    case 0x13400000: return format("AutoCleaning Interval,%d,-", p1s);
    case 0x13410000: return format("Flushing Interval,%d,-", p1s);
    case 0x13420000: return format("Flushing Volume,%s,-", flushing_volume(p1));
    case 0x12430000: return format("Print Position X,%d,-", p1s);
    case 0x12440000: return format("Print Position Y,%d,-", p1s);
    case 0x13440000: return "AutoCleaning Timing,Before,-";
    case 0x13450000: return "AutoCleaning Timing,After,-";
    case 0x12540000: return format("Maintenance Part,%08X,%08X", p1, p2);
    case 0x13600000: return "Low Temperture Mode,ON,-";
    case 0x13610000: return "Low Temperture Mode,OFF,-";
    case 0x14600000: return "IP Address (Menu)," + dotted(p1) + ",-";
    case 0x30650000: return "IP Address (PC)," + dotted(p1) + ",-";
    case 0x13700000: return "Reciving Print,OFF,-";
    case 0x13710000: return "Reciving Print,ON,-";
    case 0x14710000: return format("Back Light,%d,-", p1s);
    case 0x14800000: return "Setting info Restore,-,-";
    case 0x30000000: return enable_text(p1);
    case 0x30100000: return "Firmware Update (PC),-,-";
    case 0x12620000: return "Firmware Update (USB)," + event.text + ",-";
    case 0x30300000: return "RTC Date," + printer_clock(p1) + ",-";
    case 0x30600000: return firing_text(p1, p2);
    case 0x30610000: return "CR Speed adjusted,-,-";
    case 0x30630000: return alignment_text(p1);
    case 0x30660000:
      return format("V-rating assigned,%s,%d", p1 == 0 ? "Color" : p1 == 1 ? "White" : "unknown",
                    static_cast<std::int32_t>(p2));
    case 0x30900000: return format("Belt&Head corrented,%d,%d", p1s, static_cast<std::int32_t>(p2));
    case 0x92010000: {
      const char* procedure = procedure_name(p1);
      if (!procedure) return std::nullopt;
      return std::string(procedure) + ',' + procedure_heads(p2) + ",-";
    }
    default: return std::nullopt;
  }
}

bool write_events(const char* path, const char* header, const std::vector<TEVENT>& events, long from, long to,
                  auto text) {
  CsvFile file(std::fopen(path, "w"));
  if (!file) return false;
  write_line(file.get(), header);
  const auto chosen = sorted_by(
      events, [](const TEVENT& e) { return e.clock; },
      [&](const TEVENT& e) { return e.clock >= from && e.clock <= to; });
  for (const TEVENT* event : chosen)
    if (const std::optional<std::string> line = text(*event))
      write_line(file.get(), printer_clock(event->clock) + ',' + *line);
  return true;
}

}  // namespace

bool CLogData::writePrint(const char* path, long from, long to) const {
  CsvFile file(std::fopen(path, "w"));
  if (!file) return false;
  write_line(file.get(),
             "#clock,name,time,purgeColor,purgeWhite,purgeORGR,inkColor,inkWhite,inkAll,machine,platen,select ink,"
             "subink,resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,"
             "brightness,constrast,volume,double,colormode,ecomode,nonbleed,uni-direction,reversal,temperture,"
             "humidity,create");
  const auto chosen = sorted_by(
      prints_, [](const TPRINT& p) { return p.end; },
      [&](const TPRINT& p) { return p.start >= from && p.end <= to; });
  for (const TPRINT* print : chosen)
    if (const TJOB* job = findJob(print->id1, print->id2)) write_line(file.get(), print_row(*print, *job));
  return true;
}

bool CLogData::writeOper(const char* path, long from, long to) const {
  return write_events(path, "#clock,status,parameter", operations_, from, to,
                      [this](const TEVENT& event) { return operation_text(event, *this); });
}

bool CLogData::writeMaint(const char* path, long from, long to) const {
  return write_events(path, "#clock,status,parameter1,parameter2", maintenance_, from, to,
                      [](const TEVENT& event) { return maintenance_text(event); });
}

}  // namespace pym::api
