#pragma once
// A print dialog of the tests' own on the driver's PPD: it marks what the panels choose
// and keeps print settings, page format and printer as a test sets them.
#include <cups/ppd.h>

#include <string>
#include <utility>
#include <vector>

#include "pde/pde_callback.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pymtest::pde {

inline std::string driver_ppd_path() { return std::string(PYM_SOURCE_DIR) + "/filter/PYM6SP.ppd"; }

class FakeHost : public ::pde::PDEPluginCallback {
 public:
  explicit FakeHost(bool marksChoices = true, const std::string& ppdPath = driver_ppd_path())
      : marksChoices_(marksChoices), ppd_(ppdOpenFile(ppdPath.c_str())) {
    if (ppd_) ppdMarkDefaults(ppd_);
  }
  ~FakeHost() override {
    if (ppd_) ppdClose(ppd_);
  }
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  bool respondsToWillChangePPDOptionKeyValue() const override { return marksChoices_; }
  void willChangePPDOptionKeyValue(const std::string& key, const std::string& choice) override {
    changes.emplace_back(key, choice);
    ppdMarkOption(ppd_, key.c_str(), choice.c_str());
  }
  ppd_file_t* ppdFile() override { return ppd_; }
  ::pde::PrintSettings* printSettings() override { return keepsSettings ? &settings : nullptr; }
  std::optional<std::string> pageFormat() override { return paper; }
  std::string PMPrinter() override { return printer; }

  // Marks a choice as a saved option of the queue would.
  void mark(const char* key, const char* choice) { ppdMarkOption(ppd_, key, choice); }
  std::string marked(const char* key) const {
    ppd_choice_t* choice = ppdFindMarkedChoice(ppd_, key);
    return choice ? choice->choice : "";
  }

  bool keepsSettings = true;
  ::pde::PrintSettings settings;
  std::optional<std::string> paper = "14x16";
  std::string printer = "PYM6SP";
  std::vector<std::pair<std::string, std::string>> changes;

 private:
  bool marksChoices_;
  ppd_file_t* ppd_;
};

}  // namespace pymtest::pde
