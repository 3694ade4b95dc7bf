#pragma once
// What the four option panels share: binding their controls to the queue's PPD options
// and the job's print settings, through the dialog host's callbacks.
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "pde/outlet_state.h"
#include "pde/panel_settings.h"

namespace pde {

// One option of a panel: its control, its label and its settings key, by outlet name.
struct OptionRow {
  const char* key;
  const char* control;  // nullptr: the panel handles the value itself
  const char* label;
  const char* pmKey;
};

class PDEBaseView : public QWidget {
  Q_OBJECT
 public:
  ~PDEBaseView() override;
  // False when the host cannot mark PPD choices: such a panel is not offered.
  bool initialized() const { return initialized_; }

  // The dialog host's side.
  virtual QString panelName() const;
  QString panelKind() const;
  QWidget* panelView();
  void willShow();
  virtual bool shouldHide();
  bool shouldPrint();
  // The error key that refuses printing (see shouldPrint); nothing when printing may go on.
  std::optional<std::string> printRefusal() const;
  std::vector<std::string> supportedPPDOptionKeys() const { return PPDKeys_; }
  bool restoreValuesAndReturnError();
  bool saveValuesAndReturnError();
  virtual SummaryInfo summaryInfo();
  bool shouldShowHelp();
  const std::string& thePDEName() const { return thePDEName_; }
  const OutputBin& outputBin() const { return outputBin_; }

  std::optional<std::string> getSetting(const std::string& key) const;
  void setSetting(const std::string& value, const std::string& key);
  std::optional<std::string> ppdTitle(const std::string& key) const { return settings_.ppdTitle(key); }
  std::optional<std::string> getPageSize() const { return settings_.getPageSize(); }
  bool checkFileOutput() const { return settings_.checkFileOutput(); }
  static bool checkProcess(const std::vector<std::string>& names);
  static QString localizedString(const char* key);
  static const char* helpAnchor() { return "QxHelpAnchor"; }

 public slots:
  virtual void PPDOptionKeyValueDidChange(QObject* control);
  void showHelpFile() { shouldShowHelp(); }

 signals:
  // A user's action changed a value (the host's summary follows).
  void valuesChanged();

 protected:
  PDEBaseView(PDEPluginCallback& callback, const std::vector<OptionRow>& rows);
  void setPDEName(const std::string& name) { thePDEName_ = name; }
  void setPPDKeys(const std::vector<std::string>& keys);

  // The panel's layout, made once, the first time the view is asked for.
  virtual void buildView() = 0;
  virtual std::string determineKey(const QObject* control) const;
  virtual QWidget* determineUI(const std::string& key) const;
  virtual QWidget* determineLabel(const std::string& key) const;
  std::string determinePMKey(const std::string& key) const;
  virtual void constrainControls() {}
  virtual void initializeControls();
  virtual void resoreValues();
  virtual void saveValues();
  virtual void updateControls();

  void initControl(const std::string& key);
  std::optional<std::string> captureControl(const std::string& key) const;
  void updateControl(const std::string& value, const std::string& key);
  void applyStates(const OutletStates& states);
  QWidget* outlet(const char* name) const;
  // Wires the option controls' user actions to PPDOptionKeyValueDidChange.
  void connectControls();
  std::string binValue(const std::string& key) const;
  void removeSummary(SummaryInfo& info, const std::vector<std::string>& keys) const;

  OutputBin outputBin_;
  std::vector<std::string> PPDKeys_;
  PanelSettings settings_;
  // Set while the panel itself moves its controls: that is no user's action.
  bool updating_ = false;

 private:
  std::vector<OptionRow> rows_;
  std::string thePDEName_;
  bool initialized_ = false;
  bool viewBuilt_ = false;
};

}  // namespace pde
