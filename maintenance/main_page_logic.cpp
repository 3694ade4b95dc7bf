/*
 * Holds the main page's decisions as plain functions over values. The procedure table ties them
 * together: its row numbers are the menu indexes that adjustMainButtons compares and menuIndex
 * accepts. parseSelection splits a remote text into pairs, and menuIndex turns a menu value into a
 * row number or refuses it.
 */
#include "maintenance/main_page_logic.h"

#include <charconv>

#include "api/print_queues.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

// Row order matters: kMenuVRate is 0 and kMenuIp is 6, so radioVRate must stay first and radioIp
// seventh.
const std::array<Procedure, 11> kProcedures = {{
    {"radioVRate", "labelVRate", "IDS_RADIO_VRATING", "IDS_MAIN_8", kPageVRate},
    {"radioColor", "labelColor", "IDS_RADIO_COLOR", "IDS_MAIN_14", kPageColor},
    {"radioFire", "labelFire", "IDS_RADIO_FIRE", "IDS_MAIN_4", kPageFire},
    {"radioSame", "labelSame", "IDS_RADIO_SAME", "IDS_MAIN_13", kPageSame},
    {"radioFeed", "labelFeed", "IDS_RADIO_IMPACT", "IDS_MAIN_9", kPageFeed},
    {"radioPos", "labelPos", "IDS_RADIO_POS", "IDS_MAIN_5", kPagePos},
    {"radioIp", "labelIp", "IDS_RADIO_IP", "IDS_MAIN_6", kPageIp},
    {"radioLog", "labelLog", "IDS_RADIO_LOG", "IDS_MAIN_7", kPageLog},
    {"radioTime", "labelTime", "IDS_RADIO_LOCAL_TIME_SETTING", "IDS_MAIN_11", kPageTime},
    {"radioCirc", "labelCirc", "IDS_RADIO_CIRCULATION_SCHEDULE", "IDS_MAIN_12", kPageCirc},
    {"radioHumid", "labelHumid", "IDS_RADIO_HUMID", "IDS_MAIN_10", kPageHumid},
}};

// With equal titles in the list, the first one wins.
int selectionAfterRefresh(const PrinterList& list, const std::optional<std::string>& remembered) {
  if (list.empty()) return -1;
  if (remembered)
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].first == *remembered) return static_cast<int>(i);
  return 0;
}

// A type of 0 lacks the network bit, so IP stays offered while there is no printer. A network
// printer with chosen at 6 gives ipOffered false and moveToVRate true.
MainButtons adjustMainButtons(std::uint32_t type, bool printerSelected, int chosen) {
  const bool network = (type & PYM_PRINTER_NETWORK) != 0;
  return MainButtons{!network, network && chosen == kMenuIp,
                     printerSelected ? (kButtonClose | kButtonNext) : kButtonClose};
}

// The text "a=1&b&c=x=y" gives (a, 1) and (c, x=y). Order and repeated keys are kept.
std::vector<std::pair<std::string, std::string>> parseSelection(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> elements;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string element = text.substr(start, end - start);
    if (const auto equals = element.find('='); equals != std::string::npos)
      elements.emplace_back(element.substr(0, equals), element.substr(equals + 1));
    // After the last element this moves start to size() + 1, which ends the loop.
    start = end + 1;
  }
  return elements;
}

std::optional<int> menuIndex(const std::string& value) {
  int index = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
  // from_chars stops at the first character that is no digit, so the end test is what refuses
  // "5x"; "10" gives 10.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (index < 0 || index >= static_cast<int>(kProcedures.size())) return std::nullopt;
  return index;
}

}  // namespace pym::maintenance
