#include "maintenance/MainPages.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "maintenance/remote_selection.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* WrappingLabel(QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(parent), name);
  label->setWordWrap(true);
  return label;
}

}  // namespace

MainPages::MainPages(QWidget* parent) : NSWizardPages(parent) {
  auto* step = new QWidget(this);
  auto* layout = new QVBoxLayout(step);
  layout->setContentsMargins(0, 0, 0, 0);  // the window keeps the margins
  labelConnect_ = WrappingLabel(step, "labelConnect");
  layout->addWidget(labelConnect_);

  auto* printerRow = new QHBoxLayout();
  labelSelect_ = Named(new QLabel(step), "labelSelect");
  popupPrinter_ = Named(new QComboBox(step), "popupPrinter");
  popupPrinter_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  buttonSearch_ = Named(new QPushButton(step), "buttonSearch");
  buttonSearch_->installEventFilter(this);
  printerRow->addWidget(labelSelect_);
  printerRow->addWidget(popupPrinter_, 1);
  printerRow->addWidget(buttonSearch_);
  layout->addLayout(printerRow);

  labelMenu_ = WrappingLabel(step, "labelMenu");
  layout->addWidget(labelMenu_);

  viewMenu_ = Named(new QScrollArea(step), "viewMenu");
  viewMenu_->setWidgetResizable(true);
  auto* list = new QWidget(viewMenu_);
  auto* grid = new QGridLayout(list);
  grid->setColumnMinimumWidth(0, 20);
  grid->setColumnStretch(1, 1);
  radios_ = new QButtonGroup(this);
  for (std::size_t i = 0; i < kProcedures.size(); ++i) {
    radio_[i] = Named(new QRadioButton(list), kProcedures[i].radio);
    label_[i] = WrappingLabel(list, kProcedures[i].label);
    radios_->addButton(radio_[i], static_cast<int>(i));
    grid->addWidget(radio_[i], static_cast<int>(2 * i), 0, 1, 2);
    grid->addWidget(label_[i], static_cast<int>(2 * i + 1), 1);
  }
  grid->setRowStretch(static_cast<int>(2 * kProcedures.size()), 1);
  viewMenu_->setWidget(list);
  layout->addWidget(viewMenu_, 1);
  addStep(step);

  connect(buttonSearch_, &QPushButton::clicked, this, [this] { pushSearch(true); });
  connect(popupPrinter_, &QComboBox::currentIndexChanged, this, [this] { adjustWizardButton(); });
  connect(radios_, &QButtonGroup::idClicked, this, [this] { adjustWizardButton(); });
}

MainPages::~MainPages() = default;

void MainPages::viewDidLoad() {
  NSWizardPages::viewDidLoad();
  remote_ = new RemoteSelection(this);
  connect(remote_, &RemoteSelection::received, this, &MainPages::notified);
}

void MainPages::setLanguage() {
  SetControlLocalizedText(labelConnect_, "IDS_MAIN_1");
  SetControlLocalizedText(labelSelect_, "IDS_MAIN_2");
  SetControlLocalizedText(buttonSearch_, "IDS_BTN_RESEARCH");
  SetControlLocalizedText(labelMenu_, "IDS_MAIN_3");
  for (std::size_t i = 0; i < kProcedures.size(); ++i) {
    SetControlLocalizedText(radio_[i], kProcedures[i].radioKey);
    SetControlLocalizedText(label_[i], kProcedures[i].labelKey);
  }
}

void MainPages::viewWillAppear() {
  pushSearch(false);
  // The list's end that holds the chosen procedure: IP address and log lie below.
  const int code = getWizPage();
  QScrollBar* bar = viewMenu_->verticalScrollBar();
  bar->setValue(code == kPageIp || code == kPageLog ? bar->maximum() : 0);
}

bool MainPages::eventFilter(QObject* watched, QEvent* event) {
  // The modifiers of the press that clicks Search, by mouse or by key.
  if (watched == buttonSearch_) {
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress)
      searchModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
      searchModifiers_ = static_cast<QKeyEvent*>(event)->modifiers();
  }
  return NSWizardPages::eventFilter(watched, event);
}

void MainPages::pushSearch(bool withModifiers) {
  if (withModifiers) {
    const Qt::KeyboardModifiers held = searchModifiers_ | QGuiApplication::keyboardModifiers();
    if (held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::ControlModifier)) sheet_state::setDemoMode(true);
    searchModifiers_ = {};
  }
  std::optional<std::string> remembered;
  if (popupPrinter_->currentIndex() >= 0) remembered = popupPrinter_->currentText().toStdString();

  const PrinterList list = NSWizardSheet::getPrinterList();
  {
    const QSignalBlocker quiet(popupPrinter_);
    popupPrinter_->clear();
    for (const auto& [name, type] : list) popupPrinter_->addItem(QString::fromStdString(name), QVariant::fromValue(type));
    popupPrinter_->setCurrentIndex(selectionAfterRefresh(list, remembered));
  }
  adjustWizardButton();
}

int MainPages::chosenMenu() const { return radios_->checkedId(); }

std::uint32_t MainPages::selectedType() const {
  if (popupPrinter_->currentIndex() < 0) return 0;
  return popupPrinter_->currentData().value<std::uint32_t>();
}

void MainPages::adjustWizardButton() {
  const MainButtons buttons = adjustMainButtons(selectedType(), popupPrinter_->currentIndex() >= 0, chosenMenu());
  radio_[kMenuIp]->setEnabled(buttons.ipOffered);
  label_[kMenuIp]->setEnabled(buttons.ipOffered);  // drawn in the disabled text colour
  if (buttons.moveToVRate) radio_[kMenuVRate]->setChecked(true);
  runCallback(buttons.mask);
}

int MainPages::getWizPage() const {
  const int chosen = chosenMenu();
  return chosen < 0 ? 0 : kProcedures[static_cast<std::size_t>(chosen)].pageCode;
}

void MainPages::selectMenuIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kProcedures.size())) return;
  radio_[static_cast<std::size_t>(index)]->setChecked(true);
}

void MainPages::actionWizardButton(int button, int step) {
  if (button != kButtonNext) {
    NSWizardPages::actionWizardButton(button, step);
    return;
  }
  if (popupPrinter_->currentIndex() < 0) return;
  const std::string title = popupPrinter_->currentText().toStdString();
  if (sheet_state::getPrinter() != title) {
    sheet_state::setPrinter(title);
    sheet_state::setMachineType(selectedType());
    sheet_state::resetAllDone();
  }
  // Without a chosen procedure Next would only disable every button.
  if (const int code = getWizPage(); code != 0) runCallback(code);
}

void MainPages::notified(const QString& text) {
  if (text == QLatin1String(kEcho)) return;
  if (isVisible()) {
    for (const auto& [key, value] : parseSelection(text.toStdString())) {
      if (key == "printer") {
        if (value == kVirtualPrinter) {
          sheet_state::setDemoMode(true);
          pushSearch(false);
        }
        {
          const QSignalBlocker quiet(popupPrinter_);
          popupPrinter_->setCurrentIndex(popupPrinter_->findText(QString::fromStdString(value), Qt::MatchExactly));
        }
        adjustWizardButton();
      } else if (key == "menu") {
        if (const auto index = menuIndex(value)) selectMenuIndex(*index);
      }
    }
  }
  RemoteSelection::post(QString::fromLatin1(kEcho));
}

}  // namespace pym::maintenance
