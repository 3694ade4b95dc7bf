#pragma once
// The maintenance application's main page: a printer of the print system and one of the
// eleven procedures; Next opens the procedure. Another program may choose both over the
// session bus; Search with Shift and Control held switches demo mode on.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <array>

#include "maintenance/main_page_logic.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class RemoteSelection;

class MainPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit MainPages(QWidget* parent = nullptr);
  ~MainPages() override;

  void setLanguage() override;
  void viewWillAppear() override;
  void adjustWizardButton() override;
  void actionWizardButton(int button, int step) override;

  int getWizPage() const;  // the chosen procedure's page-set code, 0 for none
  void selectMenuIndex(int index);
  void pushSearch(bool withModifiers = false);
  void notified(const QString& text);

 protected:
  void viewDidLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int chosenMenu() const;
  std::uint32_t selectedType() const;

  QLabel* labelConnect_;
  QLabel* labelSelect_;
  QComboBox* popupPrinter_;
  QPushButton* buttonSearch_;
  QLabel* labelMenu_;
  QScrollArea* viewMenu_;
  QButtonGroup* radios_;
  std::array<QRadioButton*, 11> radio_{};
  std::array<QLabel*, 11> label_{};
  RemoteSelection* remote_ = nullptr;
  Qt::KeyboardModifiers searchModifiers_;
};

}  // namespace pym::maintenance
