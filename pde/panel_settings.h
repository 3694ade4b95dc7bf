#pragma once
// A panel's values as the dialog keeps them: the PPD's marked choices, and beside them the
// job's print settings for the options that have a settings key.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pde/pde_callback.h"

namespace pde {

using OutputBin = std::map<std::string, std::string>;

inline constexpr const char* kSummaryDisplayOrder = "Summary Display Order";

struct SummaryInfo {
  std::map<std::string, std::string> entries;  // option text -> value text
  std::vector<std::string> order;              // every title, removed entries included
  void remove(const std::optional<std::string>& title) {
    if (title) entries.erase(*title);
  }
};

// Maps an option key to its settings key; empty when the option lives in the PPD only.
using PMKeyOf = std::function<std::string(const std::string& key)>;

class PanelSettings {
 public:
  PanelSettings(PDEPluginCallback& host, PMKeyOf pmKey);

  ppd_file_t* ppd() const { return ppd_; }
  PDEPluginCallback& host() const { return host_; }
  bool defines(const std::string& key) const;
  // The keys the PPD defines, in their order.
  std::vector<std::string> definedKeys(const std::vector<std::string>& keys) const;

  // The marked choice (else the default), "None" read as ""; a print setting wins.
  std::optional<std::string> getSetting(const std::string& key) const;
  void setSetting(const std::string& value, const std::string& key) const;
  std::optional<std::string> ppdTitle(const std::string& key) const;
  SummaryInfo summary(const std::vector<std::string>& keys, const OutputBin& bin) const;
  // The page format's paper when the PPD offers it as a page size.
  std::optional<std::string> getPageSize() const;
  bool checkFileOutput() const;

 private:
  PDEPluginCallback& host_;
  PMKeyOf pmKey_;
  ppd_file_t* ppd_;
};

}  // namespace pde
