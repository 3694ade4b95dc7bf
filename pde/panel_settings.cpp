/*
 * Reads and writes option values across two stores, the PPD and the job's print settings, on
 * behalf of a panel. Reading starts from the PPD and lets a print setting override it; writing
 * fills the print setting, where there is one, and tells the host of the PPD change. The PPD
 * pointer may be null, and each lookup checks for that.
 */
#include "pde/panel_settings.h"

#include <cstring>

#include "pde/pde_values.h"

// libcups keeps its PPD functions, deprecated, and the panels are bound to the PPD.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pde {
namespace {

ppd_choice_t* find_choice(ppd_option_t* option, const std::string& keyword) {
  return option ? ppdFindChoice(option, keyword.c_str()) : nullptr;
}

}  // namespace

// The host is kept by reference and must outlive this object; the PPD pointer is fetched once,
// here, and not refreshed.
PanelSettings::PanelSettings(PDEPluginCallback& host, PMKeyOf pmKey)
    : host_(host), pmKey_(pmKey), ppd_(host.ppdFile()) {}

bool PanelSettings::defines(const std::string& key) const {
  return ppd_ && ppdFindOption(ppd_, key.c_str());
}

std::vector<std::string> PanelSettings::definedKeys(const std::vector<std::string>& keys) const {
  std::vector<std::string> defined;
  for (const std::string& key : keys)
    if (defines(key)) defined.push_back(key);
  return defined;
}

// Nothing means that the PPD does not define the option; an empty string is a real value, such as
// a choice of "None".
std::optional<std::string> PanelSettings::getSetting(const std::string& key) const {
  if (!ppd_) return std::nullopt;
  ppd_option_t* option = ppdFindOption(ppd_, key.c_str());
  if (!option) return std::nullopt;
  std::string value;
  if (ppd_choice_t* marked = ppdFindMarkedChoice(ppd_, key.c_str()))
    value = marked->choice;
  else
    value = option->defchoice;
  // Cleared before the print settings are consulted, so a "None" stored there is returned as it
  // stands.
  if (value == "None") value.clear();
  const std::optional<std::string> name = cfstrFromPMKey(pmKey_(key));
  if (PrintSettings* settings = host_.printSettings(); settings && name) {
    if (auto found = settings->find(*name); found != settings->end()) value = found->second;
  }
  return value;
}

void PanelSettings::setSetting(const std::string& value, const std::string& key) const {
  const std::optional<std::string> name = cfstrFromPMKey(pmKey_(key));
  if (PrintSettings* settings = host_.printSettings(); settings && name) (*settings)[*name] = value;
  host_.willChangePPDOptionKeyValue(key, value);
}

std::optional<std::string> PanelSettings::ppdTitle(const std::string& key) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, key.c_str()) : nullptr;
  if (!option) return std::nullopt;
  return std::string(option->text);
}

SummaryInfo PanelSettings::summary(const std::vector<std::string>& keys, const OutputBin& bin) const {
  SummaryInfo info;
  for (const std::string& key : keys) {
    ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, key.c_str()) : nullptr;
    if (!option) continue;
    const std::string title = option->text;
    const auto found = bin.find(key);
    const std::string value = found == bin.end() ? std::string() : found->second;
    ppd_choice_t* choice = find_choice(option, value);
    // A value that matches no choice, such as a free number, is shown raw. Entries are keyed by
    // title, so options with the same text share one entry.
    info.entries[title] = choice ? std::string(choice->text) : value;
    info.order.push_back(title);
  }
  return info;
}

std::optional<std::string> PanelSettings::getPageSize() const {
  std::optional<std::string> paper = host_.pageFormat();
  if (!paper || paper->empty()) return std::nullopt;
  ppd_option_t* sizes = ppd_ ? ppdFindOption(ppd_, "PageSize") : nullptr;
  // With no PageSize option to check against, the host's paper is accepted as it is.
  if (!sizes) return paper;
  if (!find_choice(sizes, *paper)) return std::nullopt;
  return paper;
}

bool PanelSettings::checkFileOutput() const {
  // Matches anywhere in the printer's name, not just the whole name.
  return host_.PMPrinter().find("FileOutput") != std::string::npos;
}

}  // namespace pde
