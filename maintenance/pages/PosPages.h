#pragma once
// The print position: the colour or special print aligned with the white print on a
// T-shirt or on paper, the horizontal correction checked against the stored value.
#include "maintenance/pages/AdjustPages.h"

namespace pym::maintenance {

class PosPages : public AdjustPages {
  Q_OBJECT

 public:
  explicit PosPages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  // 0 for the first background, 1 for the other.
  void setLanguageType(int background);

 protected:
  void viewDidLoad() override;

 private:
  Heading background_;
  RadioMatrix* backgrounds_;
  HeadStep head_;
  PatternStep pattern_;
  ReadStep reading_;
  Heading value_;
  QLabel *labelX_, *labelY_, *valueNote_, *valueImage_, *print_;
  QComboBox *popupX_, *popupY_;
  QPushButton *valueExample_, *printClose_;
  ExamplePanel* valuePanel_;
  ReadStep check_;
  ResultStep result_;
  ResultPanel examples_;
  Heading done_;
};

}  // namespace pym::maintenance
