#pragma once
// The stand-in print dialog: the driver's panels as tabs, the platen as page format,
// a summary of every panel, and Save, Print and Cancel.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "pde/host/queue_host.h"
#include "pde/pde_base_view.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace pde {

class PdeHostWindow : public QDialog {
  Q_OBJECT
 public:
  // `file` may be empty: then the window only saves.
  PdeHostWindow(QueueHost& host, std::string file, QWidget* parent = nullptr);
  ~PdeHostWindow() override;

  const std::vector<PDEBaseView*>& panels() const { return panels_; }
  // Every panel's options, in panel order.
  std::vector<std::string> optionKeys() const;
  int lastJob() const { return lastJob_; }

 public slots:
  bool save();
  bool print();
  void showHelp();

 private:
  void switchTab(int index);
  void refreshSummary();
  void fillPageSizes();
  void saveShownPanel();
  // Names FILE in the window; whether it can be printed.
  bool showFile();

  QueueHost& host_;
  std::string file_;
  std::vector<PDEBaseView*> panels_;  // owned by the tabs
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* summary_ = nullptr;
  QComboBox* pageSizes_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  QLabel* status_ = nullptr;  // the window's status line
  int shown_ = -1;
  int lastJob_ = 0;
};

}  // namespace pde
