#pragma once
// The plug-in's principal class: hands a print dialog the driver's four panels.
#include <memory>
#include <string>
#include <vector>

#include "pde/pde_base_view.h"

namespace pde {

// The type under which a dialog asks a printer driver for its panels.
inline constexpr const char* kPrinterPanelsType = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

class PYM6SP_PDEPlugin {
 public:
  bool initWithBundle() { return true; }
  // Main, ink, advanced and machine panels for the printer type; none for any other.
  std::vector<std::unique_ptr<PDEBaseView>> PDEPanelsForType(const std::string& type,
                                                            PDEPluginCallback& host) const;
};

}  // namespace pde
