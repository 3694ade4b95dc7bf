#pragma once
// What the main page decides, without its widgets: the procedures and their codes, the
// selection after a refresh, the buttons, and the remote selection's text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maintenance/wizard/ZrPrinter.h"

namespace pym::maintenance {

struct Procedure {
  const char* radio;      // outlet names
  const char* label;
  const char* radioKey;   // texts
  const char* labelKey;
  int pageCode;
};

// In menu-index order, the index a remote selection names.
extern const std::array<Procedure, 11> kProcedures;
inline constexpr int kMenuVRate = 0;
inline constexpr int kMenuIp = 6;

// The item to select after a refresh: the remembered title when still listed, else the
// first; -1 for an empty list.
int selectionAfterRefresh(const wizard::PrinterList& list, const std::optional<std::string>& remembered);

struct MainButtons {
  bool ipOffered;       // radioIp and labelIp enabled
  bool moveToVRate;     // the IP choice moves to V-rating
  int mask;
};
// `type` of the selected printer (0: none), `chosen` menu index (-1: none).
MainButtons adjustMainButtons(std::uint32_t type, bool printerSelected, int chosen);

// "key=value&key=value": elements without "=" are skipped, the value is what follows the
// first "=".
std::vector<std::pair<std::string, std::string>> parseSelection(const std::string& text);
// A menu value: a decimal index 0 to 10, else none (the element then changes nothing).
std::optional<int> menuIndex(const std::string& value);

inline constexpr char kEcho[] = "echo";

}  // namespace pym::maintenance
