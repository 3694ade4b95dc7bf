/*
 * Hosts the driver's panels in tabs and passes their choices to a QueueHost, which saves or prints
 * them. A panel's valuesChanged leads to refreshSummary, which first saves the shown panel and
 * then rebuilds the summary tree from all panels. The tab index doubles as the index into panels_,
 * and shown_ remembers which panel is active so that switchTab can hide it before showing the
 * next. Save and Print collect the option keys of all panels and leave the CUPS work to the host.
 */
#include "pde/host/pde_host_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pde/pym6sp_pde_plugin.h"
#include "platform/qt/texts.h"

// libcups keeps its PPD functions, deprecated, and the panels are bound to the PPD.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pde {
namespace {

using pym::qt::text;

QPushButton* button(const char* name, const char* key, QWidget* parent) {
  auto* b = new QPushButton(text(key), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

PdeHostWindow::PdeHostWindow(QueueHost& host, std::string file, QWidget* parent)
    : QDialog(parent), host_(host), file_(std::move(file)) {
  setObjectName(QStringLiteral("PdeHost"));
  setWindowTitle(text("PdeHostTitle").arg(QString::fromStdString(host.queue())));
  auto* layout = new QVBoxLayout(this);

  auto* pageRow = new QHBoxLayout;
  auto* pageLabel = new QLabel(text("Platen"), this);
  pageLabel->setObjectName(QStringLiteral("labelPageSize"));
  pageSizes_ = new QComboBox(this);
  pageSizes_->setObjectName(QStringLiteral("popupPageSize"));
  pageRow->addWidget(pageLabel);
  pageRow->addWidget(pageSizes_, 1);
  layout->addLayout(pageRow);
  fileLabel_ = new QLabel(this);
  fileLabel_->setObjectName(QStringLiteral("labelFile"));
  fileLabel_->setWordWrap(true);
  layout->addWidget(fileLabel_);

  // Made in the order Tab visits them: the panels' controls, the summary, the buttons.
  auto* middle = new QHBoxLayout;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabPanels"));
  middle->addWidget(tabs_, 3);
  layout->addLayout(middle, 1);
  fillPageSizes();
  const PYM6SP_PDEPlugin plugin;
  // Each panel is appended in the same order as its tab, and switchTab and showHelp rely on that
  // to use a tab index on panels_. Inserting, moving or skipping a tab would break the match.
  for (std::unique_ptr<PDEBaseView>& panel : plugin.PDEPanelsForType(kPrinterPanelsType, host_)) {
    PDEBaseView* view = panel.release();
    tabs_->addTab(view->panelView(), view->panelName());
    connect(view, &PDEBaseView::valuesChanged, this, &PdeHostWindow::refreshSummary);
    panels_.push_back(view);
  }
  summary_ = new QTreeWidget(this);
  summary_->setObjectName(QStringLiteral("treeSummary"));
  summary_->setColumnCount(2);
  summary_->setHeaderLabels({text("SummaryOption"), text("SummaryValue")});
  summary_->setMinimumWidth(260);
  middle->addWidget(summary_, 2);

  auto* buttons = new QHBoxLayout;
  QPushButton* help = button("buttonHelp", "Help", this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("labelStatus"));
  QPushButton* cancel = button("buttonCancel", "Cancel", this);
  QPushButton* saveButton = button("buttonSave", "Save", this);
  QPushButton* printButton = button("buttonPrint", "Print", this);
  // One result drives both the enabled state and the default button, so Enter cannot trigger Print
  // when there is no readable file.
  const bool printable = showFile();
  printButton->setEnabled(printable);
  printButton->setDefault(printable);
  buttons->addWidget(help);
  buttons->addWidget(status_, 1);
  buttons->addWidget(cancel);
  buttons->addWidget(saveButton);
  buttons->addWidget(printButton);
  layout->addLayout(buttons);
  connect(help, &QPushButton::clicked, this, &PdeHostWindow::showHelp);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(saveButton, &QPushButton::clicked, this, &PdeHostWindow::save);
  connect(printButton, &QPushButton::clicked, this, &PdeHostWindow::print);

  // Every panel starts from the saved values, so saving one never shown keeps them.
  for (PDEBaseView* panel : panels_) panel->willShow();
  // shown_ is still -1 during both loops, so a valuesChanged emitted here refreshes the summary
  // without saving any panel.
  for (PDEBaseView* panel : panels_) panel->shouldHide();
  shown_ = tabs_->currentIndex();
  if (shown_ >= 0) panels_[shown_]->willShow();
  // Connected only now because adding the first tab already emits currentChanged. An earlier
  // connection would run switchTab with index 0 while panels_ is still empty.
  connect(tabs_, &QTabWidget::currentChanged, this, &PdeHostWindow::switchTab);
  refreshSummary();
  resize(820, 560);
}

PdeHostWindow::~PdeHostWindow() {
  // The panels save into the host as they go, so they go before it; the tabs they
  // leave must not show a panel already gone.
  disconnect(tabs_, nullptr, this, nullptr);
  for (PDEBaseView* panel : panels_) delete panel;
}

// A key that two panels support appears twice. That does no harm later, since cupsAddOption
// replaces an option of the same name.
std::vector<std::string> PdeHostWindow::optionKeys() const {
  std::vector<std::string> keys;
  for (const PDEBaseView* panel : panels_)
    for (const std::string& key : panel->supportedPPDOptionKeys()) keys.push_back(key);
  return keys;
}

void PdeHostWindow::fillPageSizes() {
  // Without a PPD or a PageSize option the list stays empty.
  ppd_option_t* sizes = host_.ppdFile() ? ppdFindOption(host_.ppdFile(), "PageSize") : nullptr;
  if (sizes) {
    for (int i = 0; i < sizes->num_choices; ++i)
      pageSizes_->addItem(QString::fromUtf8(sizes->choices[i].text),
                          QString::fromUtf8(sizes->choices[i].choice));
  }
  const std::optional<std::string> current = host_.pageFormat();
  // findData gives -1 for a page format that is not in the list, which leaves the box with no
  // selection instead of showing a size that is not in effect.
  pageSizes_->setCurrentIndex(current ? pageSizes_->findData(QString::fromStdString(*current)) : -1);
  // activated is emitted for the user's choices only, so setting the index from code does not
  // write back to the host.
  connect(pageSizes_, &QComboBox::activated, this, [this](int index) {
    host_.setPageSize(pageSizes_->itemData(index).toString().toStdString());
  });
}

// The old panel is hidden before the new one is shown, and shown_ is updated in between, so a
// refresh caused by willShow already saves the new panel. QTabWidget passes -1 when no tab is
// left.
void PdeHostWindow::switchTab(int index) {
  if (shown_ >= 0 && shown_ < static_cast<int>(panels_.size())) panels_[shown_]->shouldHide();
  shown_ = index;
  if (index >= 0) panels_[index]->willShow();
  refreshSummary();
}

void PdeHostWindow::saveShownPanel() {
  if (shown_ >= 0) panels_[shown_]->saveValuesAndReturnError();
}

// Saves the shown panel before asking for summaries, so its latest edits are in the host by then.
// The tree is rebuilt from nothing each time, with one group per panel.
void PdeHostWindow::refreshSummary() {
  saveShownPanel();
  summary_->clear();
  for (PDEBaseView* panel : panels_) {
    auto* group = new QTreeWidgetItem(summary_, {panel->panelName()});
    const SummaryInfo info = panel->summaryInfo();
    for (const std::string& title : info.order) {
      const auto entry = info.entries.find(title);
      // order decides the sequence and entries holds the values. A title without an entry is
      // skipped, and an entry whose title is not in order is not displayed.
      if (entry == info.entries.end()) continue;
      new QTreeWidgetItem(group, {QString::fromStdString(title), QString::fromStdString(entry->second)});
    }
  }
  summary_->expandAll();
  summary_->resizeColumnToContents(0);
}

// Edits in the shown panel go to the host first, because host_.save reads only what the host
// holds. A failure shows the host's error and leaves the status line unchanged.
bool PdeHostWindow::save() {
  saveShownPanel();
  if (!host_.save(optionKeys())) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text("ErrorSave").arg(QString::fromStdString(host_.error())));
    return false;
  }
  refreshSummary();
  status_->setText(text("Saved"));
  return true;
}

// With no file the label is hidden. A directory, a missing file or an unreadable one is still
// named in the label, with the missing-file text, but gives false.
bool PdeHostWindow::showFile() {
  if (file_.empty()) {
    fileLabel_->hide();
    return false;
  }
  const QFileInfo file(QString::fromStdString(file_));
  const bool printable = file.isFile() && file.isReadable();
  fileLabel_->setText(text(printable ? "PrintFile" : "PrintFileMissing").arg(file.absoluteFilePath()));
  return printable;
}

// Each panel can refuse the job through shouldPrint, and the first refusal stops it before
// anything is submitted. Job id 0 means failure and keeps the dialog open; any other id closes it
// as accepted.
bool PdeHostWindow::print() {
  if (file_.empty()) return false;
  for (PDEBaseView* panel : panels_)
    if (!panel->shouldPrint()) return false;
  // The job title is the last path component: /tmp/art/shirt.png is submitted as shirt.png.
  const std::string title = QFileInfo(QString::fromStdString(file_)).fileName().toStdString();
  lastJob_ = host_.print(file_, title, optionKeys());
  if (lastJob_ == 0) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text("ErrorPrint").arg(QString::fromStdString(host_.error())));
    return false;
  }
  accept();
  return true;
}

void PdeHostWindow::showHelp() {
  const int index = tabs_->currentIndex();
  // A panel that returns false from shouldShowHelp ends the request here, before the launcher is
  // tried.
  if (index < 0 || !panels_[index]->shouldShowHelp()) return;
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("UsefulLauncher"));
  if (!launcher.isEmpty() && QProcess::startDetached(launcher, {})) return;
  // open() returns at once, so the box lives on the heap and deletes itself when closed.
  auto* alert = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                text("HelpMissing"), QMessageBox::Ok, this);
  alert->setObjectName(QStringLiteral("alert"));
  alert->setAttribute(Qt::WA_DeleteOnClose);
  alert->open();
}

}  // namespace pde
