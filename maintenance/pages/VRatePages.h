#pragma once
// Each print head's serial number and V-rating, head by head until all are done.
#include <QComboBox>
#include <array>
#include <memory>

#include "maintenance/pages/head_serial.h"
#include "maintenance/pages/page_widgets.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class VRatePages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  using wizard::NSWizardPages::setVisible;  // QWidget's, beside the page set's own
  explicit VRatePages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override;
  void actionWizardButton(int button, int step) override;

  // The V-rating of each head as last read or written; -1 until read.
  const std::array<int, kHeadRows>& vrates() const { return vrate_; }

 protected:
  void viewDidLoad() override;

 private:
  void setVisible();
  int chosenRow() const { return std::max(heads_->selectedRow(), 0); }
  void stopPage2();

  std::unique_ptr<RadioRows> heads_;
  std::array<QLabel*, kHeadRows> doneLabels_{};
  QLabel* label2Head_ = nullptr;
  QLineEdit* text2Number_ = nullptr;
  QComboBox* popup2VRate_ = nullptr;
  std::vector<std::pair<QWidget*, const char*>> texts_;
  TypingObserver typing_;
  std::array<int, kHeadRows> vrate_{-1, -1, -1, -1, -1, -1};
  bool step2next = false;
};

}  // namespace pym::maintenance
