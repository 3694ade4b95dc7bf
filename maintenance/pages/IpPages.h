#pragma once
// How the printer gets its IPv4 address: by hand (address, mask, gateway) or
// automatically with a host name.
#include <cstdint>
#include <memory>

#include "maintenance/pages/page_widgets.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class IpPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  // `assign` as the printer reported it: 0 manual, 1 automatic.
  explicit IpPages(std::uint8_t assign, QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override { adjustWizardButtonEx(); }
  void actionWizardButton(int button, int step) override;

 private:
  struct Values {
    std::uint32_t address = 0;
    std::uint32_t mask = 0;
    std::uint32_t gateway = 0;
    std::string hostname;
  };
  // The values the step of `assign` shows, from the printer.
  static int readValues(const wizard::SheetOperations& device, std::uint8_t assign, Values& values);
  void keep(const Values& values);
  // Reads the values of the assignment's step and shows that step.
  void showAssignStep();

  std::uint8_t m_assign;
  std::uint32_t m_address = 0;
  std::uint32_t m_mask = 0;
  std::uint32_t m_gateway = 0;
  QString m_hostname;

  std::unique_ptr<RadioRows> select_;
  QLineEdit* text2Address_ = nullptr;
  QLineEdit* text2Mask_ = nullptr;
  QLineEdit* text2Gateway_ = nullptr;
  QLineEdit* text3Hostname_ = nullptr;
  std::vector<std::pair<QWidget*, const char*>> texts_;
};

}  // namespace pym::maintenance
