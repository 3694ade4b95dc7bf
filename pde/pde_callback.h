#pragma once
// What a print dialog offers the panels: the queue's PPD, the job's print settings, the
// chosen paper and the printer, and the one call that marks a PPD choice for the job.
#include <cups/ppd.h>

#include <map>
#include <optional>
#include <string>

namespace pde {

// Print settings of the job: name -> value, both texts.
using PrintSettings = std::map<std::string, std::string>;

class PDEPluginCallback {
 public:
  virtual ~PDEPluginCallback() = default;
  // A dialog that cannot mark PPD choices gets no panels.
  virtual bool respondsToWillChangePPDOptionKeyValue() const { return true; }
  virtual void willChangePPDOptionKeyValue(const std::string& key, const std::string& choice) = 0;
  virtual ppd_file_t* ppdFile() = 0;
  // nullptr when the dialog keeps no print settings.
  virtual PrintSettings* printSettings() { return nullptr; }
  // The PPD paper name of the page format's paper; empty when there is none.
  virtual std::optional<std::string> pageFormat() { return std::nullopt; }
  // The printer's identifier (the queue name).
  virtual std::string PMPrinter() { return {}; }
};

}  // namespace pde
