#pragma once
// The page set the adjustment procedures share: a preparation page, a head page, a
// pattern page that prints the check pattern, reading and value pages, a check page,
// the result page (Yes goes on, No offers Readjust) and a completion page. A page set
// fills in its controls and roles; here are the head-page preselection, the result-page
// rules, the button masks and the Back and Next moves.
#include <QCheckBox>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>

#include "maintenance/pages/adjust_logic.h"
#include "maintenance/pages/adjust_steps.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

struct AdjustShape {
  adjust::PageRoles roles;
  int head = 1;  // -1: no head page and no done mask
  int pattern = 2;
  int reading = 3;
  int value = 4;
  int done = 7;
  int returnTo = 1;
  bool returnChecks = true;
  bool refreshHeadOnBack = false;  // Back from the pattern page chooses the head again
};

// A procedure's done mask in the sheet.
struct DoneMask {
  std::int32_t (*get)();
  void (*set)(std::int32_t);
};

class AdjustPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  using wizard::NSWizardPages::setVisible;  // QWidget's, beside the page set's own
  void startPage(int step) override;
  void adjustWizardButton() override;
  void actionWizardButton(int button, int step) override;

  void selectResult();
  void pushReadjust();
  void pushReturn();

 protected:
  explicit AdjustPages(AdjustShape shape, QWidget* parent = nullptr);

  // Controls of the shared rules; the preparation box and the head matrix may be none.
  void bindPrepare(QCheckBox* box);
  void bindHeads(RadioMatrix* heads, adjust::HeadRows rows, DoneMask mask);
  void bindResult(const ResultStep& result);
  // Shows `panel` when `button` is pressed.
  void bindExample(QPushButton* button, ExamplePanel* panel);

  int headRow() const;
  std::int32_t doneMask() const { return mask_.get ? mask_.get() : 0; }
  void setDoneMask(std::int32_t mask) const {
    if (mask_.set) mask_.set(mask);
  }
  void clearDoneBit(int row) const { setDoneMask(doneMask() & ~(1 << row)); }

  // Runs a device operation for stopPage: its alert, and the step is left only on 0.
  wizard::Stop check(std::function<int(const wizard::SheetOperations&)> operation);

  // The cells the model offers (the head page's set-up).
  void setVisible();
  void startHeadPage();
  void startResultPage();

  OutletColumn addColumn();
  // The steps in order; `headNote` names a label below the heads. The result page's
  // example is bound by the page set.
  HeadedSteps addHeadedSteps(int headDigit, const std::vector<const char*>& cells, bool reset,
                             const std::vector<std::string>& items, const char* headNote = nullptr);
  // The shared rules over those steps.
  void bindHeaded(const HeadedSteps& steps, adjust::HeadRows rows, DoneMask mask);

 private:
  int resultColumn() const;

  AdjustShape shape_;
  QCheckBox* prepare_ = nullptr;
  RadioMatrix* heads_ = nullptr;
  adjust::HeadRows rows_{0, 0};
  DoneMask mask_{nullptr, nullptr};
  RadioMatrix* result_ = nullptr;
  QPushButton* readjust_ = nullptr;
  QLabel* resultNote_ = nullptr;
};

}  // namespace pym::maintenance
