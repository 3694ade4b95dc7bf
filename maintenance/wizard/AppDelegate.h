#pragma once
// The wizard window (content view, busy indicator, Close, Back, Next and Finish) and the
// reaction to the page sets' callback: a mask enables buttons, a page-set code shows the
// page set that the application's table creates for it.
#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "maintenance/wizard/NSWizardSheet.h"

class QLabel;
class QPushButton;
class QProgressBar;
class QWidget;

namespace pym::wizard {

class NSWizardPages;

// One row per page-set code of an application.
struct PageSetRow {
  std::function<std::shared_ptr<NSWizardPages>(std::uint8_t assign)> create;
  // The page set is made once and shown again each time (the maintenance main page).
  bool keep = false;
  // The printer's IP address assignment is read first and handed to `create`; a failure
  // is alerted and the current page set stays.
  bool asksAssign = false;
};
using PageSetTable = std::map<int, PageSetRow>;

enum class ButtonStyle {
  Each,                // every bit enables its button
  FinishReplacesNext,  // Finish shown in Next's place when bit 8 is set (firmware updater)
};

// Makes the application's sheet (the firmware updater's has operations of its own).
using SheetFactory =
    std::function<std::unique_ptr<NSWizardSheet>(QWidget* view, std::function<void(int)> callback, WizardOptions)>;

struct AppOptions {
  QString windowTitleKey;
  QSize windowSize{660, 700};
  ButtonStyle buttons = ButtonStyle::Each;
  WizardOptions wizard;
  SheetFactory makeSheet;  // none: a plain NSWizardSheet
};

class AppDelegate : public QObject {
  Q_OBJECT

 public:
  AppDelegate(PageSetTable table, AppOptions options);
  ~AppDelegate() override;

  // Builds the sheet, the kept page sets, and shows page set -1.
  void applicationDidFinishLaunching();

  void pushClose();
  void pushBack();
  void pushNext();
  void pushFinish();

  void wizardCallback(int value);
  void setWizardPages(int code);
  void setWizardButton(int mask);

  QWidget* window() const { return window_.get(); }
  QWidget* view() const { return view_; }
  NSWizardSheet* sheet() const { return sheet_.get(); }
  std::shared_ptr<NSWizardPages> kept(int code) const;
  // The button Enter presses: Next or Finish as the last mask applied enables them.
  QPushButton* defaultButton() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  // A close while a device operation runs: the window greys and waits for the printer.
  bool holdClose();

  PageSetTable table_;
  AppOptions options_;
  std::unique_ptr<QWidget> window_;
  QWidget* view_ = nullptr;
  QProgressBar* busyIndicator_ = nullptr;
  QPushButton* btnClose_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnNext_ = nullptr;
  QPushButton* btnFinish_ = nullptr;
  QLabel* waitLabel_ = nullptr;
  bool closeWhenIdle_ = false;
  // The Enter last typed in a field that has an Enter action of its own.
  struct FieldEnter {
    const QEvent* event = nullptr;
    quint64 timestamp = 0;
  };
  FieldEnter fieldEnter_;
  // Declared after the window: the sheet lets go of its page set before the window goes.
  std::unique_ptr<NSWizardSheet> sheet_;
  std::map<int, std::shared_ptr<NSWizardPages>> kept_;
};

}  // namespace pym::wizard
