/*
 * Builds the controls of the adjustment pages step by step and gives them their texts by key. The
 * Add functions append to the caller's OutletColumn in call order, which is the order from top to
 * bottom on the page, and return plain structs of pointers. The Set functions take those structs
 * afterwards, so a step must be built before its texts are set. The structs own nothing: the
 * controls belong to the widget of their column or to the panel's dialog.
 */
#include "maintenance/pages/adjust_steps.h"

#include "maintenance/wizard/control_text.h"

namespace pym::maintenance {

using wizard::SetControlLocalizedText;

namespace {

// Kind, digit and role are joined without a separator: "label", 6, "Step" gives "label6Step", and
// an empty role gives "image2". The arg calls are chained, so a kind holding a marker such as "%2"
// would be filled by the next call.
QString Name(const char* kind, int digit, const char* role) {
  return QStringLiteral("%1%2%3").arg(QLatin1String(kind)).arg(digit).arg(QLatin1String(role));
}

void SetText(QWidget* control, const char* key) {
  if (key != nullptr) SetControlLocalizedText(control, key);
}

}  // namespace

Heading AddHeading(OutletColumn& column, int digit) {
  return Heading{column.label(Name("label", digit, "Step")), column.label(Name("label", digit, "Title")),
                 column.label(Name("label", digit, "Message"))};
}

void SetTexts(const Heading& heading, const char* step, const char* title, const char* message) {
  SetText(heading.step, step);
  SetText(heading.title, title);
  SetText(heading.message, message);
}

// The stretch at the end takes the spare height and keeps the controls together at the top;
// whatever is added to the column later lands below it.
PrepareStep AddPrepareStep(OutletColumn& column, int digit) {
  PrepareStep s{AddHeading(column, digit), column.check(Name("check", digit, "Finish"))};
  column.stretch();
  return s;
}

// Radio and done label of a row come from the same cell name, so index i means the same head in
// both lists. No stretch is added and the note stays null, which leaves the caller free to append
// below the matrix.
HeadStep AddHeadStep(OutletColumn& column, int digit, const std::vector<const char*>& cells) {
  HeadStep s{AddHeading(column, digit), nullptr};
  std::vector<QString> radios, labels;
  for (const char* cell : cells) {
    radios.push_back(Name("radio", digit, cell));
    labels.push_back(Name("label", digit, cell));
  }
  s.heads = new RadioMatrix(column, Name("matrix", digit, "Head"), radios, labels);
  return s;
}

// Image, memo and reset stay null unless asked for, so code shared between procedures must test
// them before use. Note and caution are there in either case.
PatternStep AddPatternStep(OutletColumn& column, int digit, bool image, bool reset) {
  PatternStep s{AddHeading(column, digit)};
  if (image) s.image = column.image(Name("image", digit, ""));
  if (reset) {
    s.memo = column.label(Name("label", digit, "Memo"));
    s.reset = column.check(Name("check", digit, "Reset"));
  }
  s.note = column.label(Name("label", digit, "Note"));
  s.caution = column.label(Name("label", digit, "Caution"));
  column.stretch();
  return s;
}

ReadStep AddReadStep(OutletColumn& column, int digit, bool image) {
  ReadStep s{AddHeading(column, digit)};
  if (image) s.image = column.image(Name("image", digit, ""));
  s.note = column.label(Name("label", digit, "Note"));
  column.stretch();
  return s;
}

// The popup keeps the order of the items, so its index can be turned into a step by the function
// that made them.
ValueStep AddValueStep(OutletColumn& column, QWidget* owner, int digit, const std::vector<std::string>& items) {
  ValueStep s{AddHeading(column, digit)};
  s.number = column.label(Name("label", digit, "Number"));
  s.popup = column.popup(Name("popup", digit, "Number"), items);
  s.example = column.button(Name("button", digit, "Example"));
  s.note = column.label(Name("label", digit, "Note"));
  column.stretch();
  // The example is a dialog with a column of its own: print and close go there, not on the page.
  // The close button is made last because the column only appends. Its name begins with "label",
  // whereas AddResultPanel names its close button with "button".
  s.panel = new ExamplePanel(owner, Name("panel", digit, "Example"));
  s.print = s.panel->column().label(Name("label", digit, "Print"));
  s.close = s.panel->closeButton(Name("label", digit, "Close"));
  return s;
}

void SetExampleTexts(const ValueStep& value, const char* print) {
  SetControlLocalizedText(value.example, "IDS_EXAMPLE");
  SetControlLocalizedText(value.note, "IDS_NEXT");
  SetText(value.print, print);
  SetControlLocalizedText(value.close, "IDS_CLOSE");
}

// Yes is cell 0 and No is cell 1, the numbering buttonMask expects as its result column. The
// trailing true picks the RadioMatrix constructor that sets the cells side by side.
ResultStep AddResultStep(OutletColumn& column, int digit) {
  ResultStep s{AddHeading(column, digit)};
  s.result = new RadioMatrix(column, Name("matrix", digit, "Result"),
                             {Name("radio", digit, "Yes"), Name("radio", digit, "No")}, true);
  s.example = column.button(Name("button", digit, "Example"));
  s.note = column.label(Name("label", digit, "Note"));
  s.readjust = column.button(Name("button", digit, "Readjust"));
  s.returnTitle = column.label(Name("label", digit, "ReturnTitle"));
  s.back = column.button(Name("button", digit, "Return"));
  column.stretch();
  return s;
}

// Unlike the keys that pass through SetText, returnTitle and back are handed on without a null
// test, so both must be given.
void SetResultTexts(const ResultStep& result, const char* returnTitle, const char* back) {
  SetControlLocalizedText(result.result->cell(0), "IDS_YES");
  SetControlLocalizedText(result.result->cell(1), "IDS_NO");
  SetControlLocalizedText(result.example, "IDS_EXAMPLE");
  SetControlLocalizedText(result.note, "IDS_NEXT");
  SetControlLocalizedText(result.readjust, "IDS_FIRE6_READJUST");
  SetControlLocalizedText(result.returnTitle, returnTitle);
  SetControlLocalizedText(result.back, back);
}

// The panel's name has the same form as the one in AddValueStep, so two panels under one owner
// need different digits to be found by name, as with panel4Example and panel6Example.
ResultPanel AddResultPanel(QWidget* owner, int digit, bool pictures) {
  ResultPanel s{new ExamplePanel(owner, Name("panel", digit, "Example"))};
  OutletColumn& column = s.panel->column();
  s.goodTitle = column.label(Name("label", digit, "GoodTitle"));
  s.goodMessage = column.label(Name("label", digit, "GoodMessage"));
  if (pictures) s.goodImage = column.image(Name("image", digit, "Good"));
  s.badTitle = column.label(Name("label", digit, "BadTitle"));
  s.badMessage = column.label(Name("label", digit, "BadMessage"));
  if (pictures) s.badImage = column.image(Name("image", digit, "Bad"));
  s.close = s.panel->closeButton(Name("button", digit, "Close"));
  return s;
}

void SetResultPanelTexts(const ResultPanel& panel, const char* good, const char* bad) {
  SetControlLocalizedText(panel.goodTitle, "IDS_FIRE_EXAM2_GOOD");
  SetText(panel.goodMessage, good);
  SetControlLocalizedText(panel.badTitle, "IDS_FIRE_EXAM2_BAD");
  SetText(panel.badMessage, bad);
  SetControlLocalizedText(panel.close, "IDS_CLOSE");
}

}  // namespace pym::maintenance
