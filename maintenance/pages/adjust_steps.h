#pragma once
// The steps of the adjustment page sets, built from the digit their outlets carry
// ("label6Step", "matrix6Result"...), and the texts every page set gives them alike.
#include <vector>

#include "maintenance/pages/adjust_widgets.h"

namespace pym::maintenance {

struct Heading {
  QLabel *step, *title, *message;
};

// label<d>Step, label<d>Title, label<d>Message: the top of every step, all of the last one.
Heading AddHeading(OutletColumn& column, int digit);
// Texts by key; a null key leaves the control as it is.
void SetTexts(const Heading& heading, const char* step, const char* title, const char* message = nullptr);

struct PrepareStep {
  Heading heading;
  QCheckBox* finish;  // check<d>Finish
};
PrepareStep AddPrepareStep(OutletColumn& column, int digit);

struct HeadStep {
  Heading heading;
  RadioMatrix* heads;  // matrix<d>Head: radio<d><Cell> with done labels label<d><Cell>
  QLabel* note = nullptr;
};
HeadStep AddHeadStep(OutletColumn& column, int digit, const std::vector<const char*>& cells);

// The pattern page: its picture and the memo with the reset box where the procedure has them.
struct PatternStep {
  Heading heading;
  QLabel* image = nullptr;
  QLabel* memo = nullptr;
  QCheckBox* reset = nullptr;
  QLabel* note = nullptr;
  QLabel* caution = nullptr;
};
PatternStep AddPatternStep(OutletColumn& column, int digit, bool image, bool reset);

// The reading and check pages.
struct ReadStep {
  Heading heading;
  QLabel* image = nullptr;
  QLabel* note = nullptr;
};
ReadStep AddReadStep(OutletColumn& column, int digit, bool image);

// The value page of one popup, with its example panel (label<d>Print, label<d>Close).
struct ValueStep {
  Heading heading;
  QLabel* number = nullptr;
  QComboBox* popup = nullptr;
  QPushButton* example = nullptr;
  QLabel* note = nullptr;
  ExamplePanel* panel = nullptr;
  QLabel* print = nullptr;
  QPushButton* close = nullptr;
};
ValueStep AddValueStep(OutletColumn& column, QWidget* owner, int digit, const std::vector<std::string>& items);
void SetExampleTexts(const ValueStep& value, const char* print);

struct ResultStep {
  Heading heading;
  RadioMatrix* result = nullptr;  // radio<d>Yes, radio<d>No
  QPushButton* example = nullptr;
  QLabel* note = nullptr;
  QPushButton* readjust = nullptr;
  QLabel* returnTitle = nullptr;
  QPushButton* back = nullptr;  // button<d>Return
};
ResultStep AddResultStep(OutletColumn& column, int digit);
void SetResultTexts(const ResultStep& result, const char* returnTitle, const char* back);

// The result page's examples, good and bad, with their pictures where the procedure has them.
struct ResultPanel {
  ExamplePanel* panel = nullptr;
  QLabel* goodTitle = nullptr;
  QLabel* goodMessage = nullptr;
  QLabel* badTitle = nullptr;
  QLabel* badMessage = nullptr;
  QLabel* goodImage = nullptr;
  QLabel* badImage = nullptr;
  QPushButton* close = nullptr;
};
ResultPanel AddResultPanel(QWidget* owner, int digit, bool pictures);
// Null message keys leave the messages to the page set (joined texts).
void SetResultPanelTexts(const ResultPanel& panel, const char* good, const char* bad);

// The eight steps of a procedure with a head page and one value popup: preparation 0,
// head (outlets of `headDigit`), pattern 2, reading 3, value 4, check 5, result 6, done 7.
struct HeadedSteps {
  PrepareStep prepare;
  HeadStep head;
  PatternStep pattern;
  ReadStep reading;
  ValueStep value;
  ReadStep check;
  ResultStep result;
  Heading done;
};

}  // namespace pym::maintenance
