/*
 * Drives a panel from a table of OptionRow entries that tie an option key to its control, label
 * and settings key by name. Values travel from the settings into outputBin_, from there to the
 * controls, and back the same way when saved. A user's change is captured into the bin, after
 * which the constraints are applied anew and valuesChanged is emitted. Subclasses supply the
 * widgets and rules; updating_ marks changes made by the program, so that sliders do not report
 * them as the user's.
 */
#include "pde/pde_base_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSlider>

#include <climits>
#include <cstdlib>

#include "api/print_handle.h"
#include "api/send_data.h"
#include "pde/controls.h"
#include "pde/pde_values.h"
#include "platform/qt/texts.h"

// libcups keeps its PPD functions, deprecated, and the panels are bound to the PPD.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pde {
namespace {

QString utf8(const std::string& text) { return QString::fromStdString(text); }

// The whole text must be a number: "12" passes, while "12a" and the empty string do not.
bool is_integer(const char* text) {
  char* end = nullptr;
  std::strtol(text, &end, 10);
  return *text && end && *end == '\0';
}

}  // namespace

// The lambda reads rows_ only when a setting is looked up, and the PanelSettings constructor
// merely stores it.
PDEBaseView::PDEBaseView(PDEPluginCallback& callback, const std::vector<OptionRow>& rows)
    : settings_(callback, [this](const std::string& key) { return determinePMKey(key); }),
      rows_(rows) {
  initialized_ = callback.respondsToWillChangePPDOptionKeyValue();
}

PDEBaseView::~PDEBaseView() = default;

// Keys the PPD lacks are dropped here, so the loops over PPDKeys_ deal only with options it
// defines.
void PDEBaseView::setPPDKeys(const std::vector<std::string>& keys) { PPDKeys_ = settings_.definedKeys(keys); }

QString PDEBaseView::panelName() const { return pym::qt::text(thePDEName_.c_str()); }

QString PDEBaseView::panelKind() const {
  return QStringLiteral("com.tessary.pym6sp.pde.") + utf8(thePDEName_);
}

QWidget* PDEBaseView::panelView() {
  if (!viewBuilt_) {
    // Set before building, so that a call to panelView() from within buildView() does not build
    // twice. Connecting comes last because it looks the finished widgets up by name.
    viewBuilt_ = true;
    buildView();
    connectControls();
  }
  return this;
}

void PDEBaseView::willShow() {
  panelView();
  // Must precede restoring: it gives cells and popup items the keywords that updateControl
  // searches for, and sliders the range that their values would otherwise be clamped to.
  initializeControls();
  restoreValuesAndReturnError();
}

bool PDEBaseView::restoreValuesAndReturnError() {
  // Each step feeds the next: the settings fill the bin, the bin fills the controls, and the
  // constraints then judge the restored values.
  resoreValues();
  updateControls();
  constrainControls();
  return true;
}

bool PDEBaseView::saveValuesAndReturnError() {
  // Text being edited is taken as it stands.
  if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      field && !field->isReadOnly() && isAncestorOf(field))
    field->clearFocus();
  // Runs after the focus is cleared, since losing focus makes a line edit emit editingFinished and
  // its handlers may still change the bin.
  saveValues();
  return true;
}

bool PDEBaseView::shouldHide() {
  saveValues();
  return true;
}

// Returns the key of a message, not its text. The page size is checked first, and the viewer
// process matters only when the printer writes to a file.
std::optional<std::string> PDEBaseView::printRefusal() const {
  if (!getPageSize()) return "ErrorPageSize";
  if (checkFileOutput() && !checkProcess({PRINT_FILE_VIEWER_NAME})) return "ErrorFileViewer";
  return std::nullopt;
}

bool PDEBaseView::shouldPrint() {
  // A refusal ends here with a warning, before any value is saved.
  if (const std::optional<std::string> refusal = printRefusal()) {
    QMessageBox::warning(window(), QGuiApplication::applicationDisplayName(), localizedString(refusal->c_str()));
    return false;
  }
  return saveValuesAndReturnError();
}

bool PDEBaseView::checkProcess(const std::vector<std::string>& names) {
  // One running process is enough; a negative id counts as not running, and an empty list gives
  // false.
  for (const std::string& name : names)
    if (GetProcessID(name.c_str()) >= 0) return true;
  return false;
}

QString PDEBaseView::localizedString(const char* key) { return pym::qt::text(key); }

// No help book travels with the panels here: the host shows its own help.
bool PDEBaseView::shouldShowHelp() { return true; }

void PDEBaseView::initializeControls() {
  for (const std::string& key : PPDKeys_) initControl(key);
}

void PDEBaseView::resoreValues() {
  for (const std::string& key : PPDKeys_) {
    // An option without a setting loses its old entry, so a value from an earlier restore cannot
    // linger in the bin.
    if (std::optional<std::string> value = getSetting(key))
      outputBin_[key] = *value;
    else
      outputBin_.erase(key);
  }
}

void PDEBaseView::updateControls() {
  for (const std::string& key : PPDKeys_) updateControl(binValue(key), key);
}

void PDEBaseView::saveValues() {
  // A key missing from the bin is saved as an empty string, because binValue does not tell the two
  // apart.
  for (const std::string& key : PPDKeys_) setSetting(binValue(key), key);
}

SummaryInfo PDEBaseView::summaryInfo() {
  // The summary shows stored values: this reload overwrites bin entries that have not been saved
  // yet.
  resoreValues();
  return settings_.summary(PPDKeys_, outputBin_);
}

void PDEBaseView::removeSummary(SummaryInfo& info, const std::vector<std::string>& keys) const {
  // Summary entries are keyed by the option's title, hence the translation from key to title.
  for (const std::string& key : keys) info.remove(ppdTitle(key));
}

std::optional<std::string> PDEBaseView::getSetting(const std::string& key) const {
  return settings_.getSetting(key);
}

void PDEBaseView::setSetting(const std::string& value, const std::string& key) {
  settings_.setSetting(value, key);
}

std::string PDEBaseView::binValue(const std::string& key) const {
  const auto found = outputBin_.find(key);
  return found == outputBin_.end() ? std::string() : found->second;
}

void PDEBaseView::PPDOptionKeyValueDidChange(QObject* control) {
  const std::string key = determineKey(control);
  if (!key.empty()) {
    // When the control yields no value the old entry stays, yet the constraints still run and the
    // signal is still emitted.
    if (std::optional<std::string> value = captureControl(key)) outputBin_[key] = *value;
  }
  constrainControls();
  emit valuesChanged();
}

std::string PDEBaseView::determineKey(const QObject* control) const {
  if (!control) return {};
  const std::string name = control->objectName().toStdString();
  // The control's own name is tried first; only a cell that matches no row falls back to its
  // matrix, through one recursive call.
  for (const OptionRow& row : rows_)
    if (row.control && name == row.control) return row.key;
  // A matrix cell stands for its matrix.
  if (control->parent() && qobject_cast<const ButtonMatrix*>(control->parent()))
    return determineKey(control->parent());
  return {};
}

QWidget* PDEBaseView::determineUI(const std::string& key) const {
  for (const OptionRow& row : rows_)
    if (key == row.key) return row.control ? outlet(row.control) : nullptr;
  return nullptr;
}

QWidget* PDEBaseView::determineLabel(const std::string& key) const {
  for (const OptionRow& row : rows_)
    if (key == row.key) return row.label ? outlet(row.label) : nullptr;
  return nullptr;
}

std::string PDEBaseView::determinePMKey(const std::string& key) const {
  // An unknown key and a row without a settings key both give an empty string, so callers cannot
  // tell them apart.
  for (const OptionRow& row : rows_)
    if (key == row.key) return row.pmKey ? row.pmKey : "";
  return {};
}

// Searches the whole widget tree below the panel and gives null when the name is absent; callers
// have to check.
QWidget* PDEBaseView::outlet(const char* name) const {
  return findChild<QWidget*>(QString::fromLatin1(name));
}

void PDEBaseView::initControl(const std::string& key) {
  ppd_option_t* option = settings_.ppd() ? ppdFindOption(settings_.ppd(), key.c_str()) : nullptr;
  if (!option) return;
  QWidget* label = determineLabel(key);
  QWidget* control = determineUI(key);
  if (!label && !control) return;
  const QString text = QString::fromUtf8(option->text);
  // The title goes to the label with a colon, else to a button serving as label, else onto the
  // control itself if it is a button but no color well.
  if (auto* field = qobject_cast<QLabel*>(label))
    field->setText(text + QLatin1Char(':'));
  else if (auto* button = qobject_cast<QAbstractButton*>(label))
    button->setText(text);
  else if (auto* check = qobject_cast<QAbstractButton*>(control); check && !qobject_cast<ColorWell*>(control))
    check->setText(text);

  if (auto* matrix = qobject_cast<ButtonMatrix*>(control)) {
    const auto& cells = matrix->cells();
    // Cells and choices pair up by position, and the shorter list ends the loop: with four cells
    // and three choices, the fourth cell keeps its text.
    for (std::size_t i = 0; i < cells.size() && i < static_cast<std::size_t>(option->num_choices); ++i) {
      cells[i]->setText(QString::fromUtf8(option->choices[i].text));
      // The choice's keyword is kept apart from its visible text; captureControl and updateControl
      // work with this property.
      cells[i]->setProperty(kRepresentedObject, QString::fromUtf8(option->choices[i].choice));
    }
  } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
    // The panel is initialized each time it is shown, so without this the items would pile up.
    popup->clear();
    for (int i = 0; i < option->num_choices; ++i)
      popup->addItem(QString::fromUtf8(option->choices[i].text),
                     QString::fromUtf8(option->choices[i].choice));
  } else if (qobject_cast<ColorWell*>(control)) {
    closeSharedColorPanel();
  } else if (auto* slider = qobject_cast<QSlider*>(control)) {
    // The slider spans the option's numeric choices.
    int low = INT_MAX, high = INT_MIN;
    // Choices "None", "0", "3" and "5" give the range 0 to 5. With no numeric choice low stays
    // above high and the range is left alone.
    for (int i = 0; i < option->num_choices; ++i) {
      if (!is_integer(option->choices[i].choice)) continue;
      const int value = std::atoi(option->choices[i].choice);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    if (low <= high) {
      // Narrowing the range can move the slider and emit valueChanged, which must not be taken for
      // the user's change.
      const QScopedValueRollback<bool> quiet(updating_, true);
      slider->setRange(low, high);
    }
  }
}

// Nothing means there is no control, no selection or an unsupported widget, and the caller then
// keeps its value; an empty string is a value to store.
std::optional<std::string> PDEBaseView::captureControl(const std::string& key) const {
  QWidget* control = determineUI(key);
  if (!control) return std::nullopt;
  if (auto* matrix = qobject_cast<ButtonMatrix*>(control)) {
    QRadioButton* cell = matrix->selectedCell();
    if (!cell) return std::nullopt;
    return cell->property(kRepresentedObject).toString().toStdString();
  }
  if (auto* popup = qobject_cast<QComboBox*>(control)) {
    if (popup->currentIndex() < 0) return std::nullopt;
    return popup->currentData().toString().toStdString();
  }
  // Tested before the general button case, so a well that is also a button yields its color and
  // not a checked state.
  if (auto* well = qobject_cast<ColorWell*>(control)) return stringFromColor(well->color());
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return stringFromBoolean(button->isChecked());
  if (auto* slider = qobject_cast<QSlider*>(control)) return stringFromSlider(slider->value());
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text().toStdString();
  if (auto* field = qobject_cast<QLabel*>(control)) return field->text().toStdString();
  return std::nullopt;
}

void PDEBaseView::updateControl(const std::string& value, const std::string& key) {
  QWidget* control = determineUI(key);
  if (!control) return;
  // Silences the slider's change handler while values are set, and restores the former state on
  // every way out.
  const QScopedValueRollback<bool> quiet(updating_, true);
  const QString text = utf8(value);
  if (auto* matrix = qobject_cast<ButtonMatrix*>(control)) {
    for (QRadioButton* cell : matrix->cells()) {
      // If no cell carries the value, the selection stays as it was; the popup below behaves
      // likewise when findData returns -1.
      if (cell->property(kRepresentedObject).toString() == text) {
        cell->setChecked(true);
        break;
      }
    }
  } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
    if (const int index = popup->findData(text); index >= 0) popup->setCurrentIndex(index);
  } else if (auto* well = qobject_cast<ColorWell*>(control)) {
    well->setColor(colorFromString(value));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setChecked(booleanFromString(value));
  } else if (auto* slider = qobject_cast<QSlider*>(control)) {
    slider->setValue(integerFromString(value));
  } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
    field->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  }
}

// Call once, after the widgets exist; a second call would connect them twice. Popups and buttons
// use activated and clicked, which setting a value by program does not emit. Line edits and labels
// get no connection here.
void PDEBaseView::connectControls() {
  for (const OptionRow& row : rows_) {
    QWidget* control = row.control ? outlet(row.control) : nullptr;
    if (!control) continue;
    if (auto* matrix = qobject_cast<ButtonMatrix*>(control)) {
      connect(matrix, &ButtonMatrix::cellClicked, this,
              [this, matrix](QRadioButton*) { PPDOptionKeyValueDidChange(matrix); });
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
      connect(popup, &QComboBox::activated, this, [this, popup](int) { PPDOptionKeyValueDidChange(popup); });
    } else if (auto* well = qobject_cast<ColorWell*>(control)) {
      connect(well, &ColorWell::colorChanged, this, [this, well] { PPDOptionKeyValueDidChange(well); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      connect(button, &QAbstractButton::clicked, this,
              [this, button](bool) { PPDOptionKeyValueDidChange(button); });
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
      // The value field beside the slider follows it, whoever moves it.
      const QString field = QString::fromLatin1(row.control).replace(QLatin1String("slider"), QLatin1String("text"));
      // "sliderTolerance" leads to "textTolerance"; a slider without such a label simply goes
      // without.
      if (auto* value = findChild<QLabel*>(field)) {
        connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
        // Setting the number by hand is needed because valueChanged fires only on a change, so the
        // label would start out blank.
        value->setNum(slider->value());
      }
      connect(slider, &QSlider::valueChanged, this, [this, slider](int) {
        // The guard covers this handler only; the value label keeps following the slider during
        // program updates.
        if (!updating_) PPDOptionKeyValueDidChange(slider);
      });
    }
  }
}

void PDEBaseView::applyStates(const OutletStates& states) {
  // Touches only outlets that some rule names. Both flags are applied, so an outlet named just by
  // enable() is also made visible, through the default of OutletState.
  for (const auto& [name, state] : states.all()) {
    QWidget* widget = outlet(name.c_str());
    if (!widget) continue;
    widget->setHidden(!state.visible);
    setFieldEnabled(widget, state.enabled);
  }
}

}  // namespace pde
