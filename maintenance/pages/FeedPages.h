#pragma once
// The platen feeding adjustment in two stages: the carriage round-trip correction read
// on a first pattern and confirmed, then the belt pitch and head length values read on
// a second one.
#include <array>

#include "maintenance/pages/AdjustPages.h"

namespace pym::maintenance {

class FeedPages : public AdjustPages {
  Q_OBJECT

 public:
  explicit FeedPages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;

 private:
  PrepareStep prepare_;
  PatternStep pattern1_;
  ReadStep reading1_;
  Heading roundTrip_;
  QComboBox *forward_, *reverse_;
  QPushButton *roundTripExample_, *roundTripClose_;
  QLabel *roundTripNote_, *roundTripPrint_;
  ExamplePanel* roundTripPanel_;
  ReadStep check_;
  ResultStep result_;
  ResultPanel examples_;
  PatternStep pattern2_;
  ReadStep reading2_;
  Heading belt_;
  std::array<QComboBox*, 4> belts_;
  QPushButton *beltExample_, *beltClose_;
  QLabel* beltPrint_;
  ExamplePanel* beltPanel_;
  Heading done_;
};

}  // namespace pym::maintenance
