#pragma once
// One open job file and its window: the preview of a layer on a platen with rulers, the
// layer, background and white-ink controls, the status list, the detail panel, Send and
// Load/Save (the window's layout in document_window.cpp, saving and sending in
// document_save.cpp and document_send.cpp). A temporary document shows a job that a file-output queue left in the cache
// folder; it owns that file and removes it when it closes unsaved.
#include <sys/types.h>

#include <QColor>
#include <QDialog>
#include <QStringListModel>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/cache_acceptance.h"
#include "viewer/job_layers.h"
#include "viewer/vqp_source.h"
#include "viewer/vqp_string.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableView;

namespace pym::viewer {

class ColorWell;
class MyImageView;
class MyWindowView;

// What a document asks of the application.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual void runOpenCommand() = 0;
  virtual void openDropped(const QStringList& paths) = 0;
  // The viewer itself changed `name` in the cache folder: no document for that event.
  virtual void ownChange(const std::string& folderPath, const std::string& name) = 0;
  virtual void documentClosed(class Document* document) = 0;
};

// The chooser's names.
class PrnSource : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;
  void setTable(QTableView* table, const std::vector<std::string>& printers);
  const std::vector<std::string>& arrayPrn() const { return names_; }

 private:
  std::vector<std::string> names_;
};

// Its cancel ends the run with 1, as Escape does; OK with kOk.
class SelectPanel : public QDialog {
 public:
  static constexpr int kOk = 0;
  using QDialog::QDialog;
  void reject() override { done(1); }
};

class Document : public QWidget {
 public:
  // A document from a file the user chose: null when it is not a job.
  static std::unique_ptr<Document> fromFile(const std::string& path, DocumentHost* host);
  // A temporary document for a checked file of the cache folder.
  static std::unique_ptr<Document> temporary(CheckedFile file, const std::string& folderPath,
                                             DocumentHost* host);
  ~Document() override;

  bool isTemporary() const { return temporary_.has_value(); }
  const std::string& file() const { return file_; }
  dev_t device() const { return device_; }
  ino_t inode() const { return inode_; }
  VqpString& vqpString() { return *vqpString_; }
  const std::vector<int>& vqpLayer() const { return layers_.codes(); }
  int renderCount() const { return renderCount_; }
  const std::vector<QColor>& backgroundRenders() const { return backgroundRenders_; }

  // The actions of the controls.
  void changeLayer();
  void changeView();
  void changeBackground();
  void changeZoom();
  void pushDetails();
  void pushClose();
  void pushSend();
  void pushBrowse();
  void pushCancel();
  // Replaces a regular file at `target` (or makes a new one) with the job, then closes;
  // false, with an alert, when it cannot: the document and its file stay.
  bool saveTo(const QString& target);

  void setResize();
  void setScale();

  // The extension the save panel allows.
  QString saveExtension() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Document(DocumentHost* host);
  bool readFromFile(const std::string& readPath);
  void build();
  void setWindow();
  void setLayer();
  void setImage();
  void setStatus();
  void setDetail();
  int addItem(const char* key, const QString& value);
  int addSeparator();
  int addButton();
  void showBackgroundRender(const QImage& image, const QColor& colour);
  void placeFixed(QWidget* widget, double x, double y);
  // Room for every control: the status list above the bottom row, the view controls.
  QSize minimumWindowSize() const;
  void panelDidResize();
  void printerSendFile(const std::string& queue);
  void sendCandidatesArrived(const std::vector<std::string>& names);

  DocumentHost* host_;
  std::string file_;
  std::optional<CheckedFile> temporary_;
  bool saved_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::shared_ptr<VqpString> vqpString_;
  JobLayers layers_;
  int posStatus_ = 20;
  int renderCount_ = 0;
  std::vector<QColor> backgroundRenders_;

  VqpSource* vqpSource_ = nullptr;
  PrnSource* prnSource_ = nullptr;
  MyWindowView* view_ = nullptr;
  QPushButton *buttonDetail_ = nullptr, *buttonSend_ = nullptr, *buttonFile_ = nullptr,
              *buttonCancel_ = nullptr;
  QLabel *labelMinX_ = nullptr, *labelMaxX_ = nullptr, *labelMinY_ = nullptr,
         *labelMaxY_ = nullptr, *labelZeroX_ = nullptr, *labelZeroY_ = nullptr;
  QScrollArea* scrollView_ = nullptr;
  MyImageView* imageView_ = nullptr;
  QLabel *labelZoomMin_ = nullptr, *labelZoomMax_ = nullptr;
  QSlider* sliderZoom_ = nullptr;
  QLabel* labelLayer_ = nullptr;
  QComboBox* buttonLayer_ = nullptr;
  QLabel* labelBackground_ = nullptr;
  ColorWell* colorBackground_ = nullptr;
  QCheckBox *checkWhite_ = nullptr, *checkSpecial_ = nullptr;
  QDialog* panelDetail_ = nullptr;
  QFrame* tableScroll_ = nullptr;
  QTableView* tableStatus_ = nullptr;
  QPushButton* buttonClose_ = nullptr;
  SelectPanel* panelSelect_ = nullptr;
  QTableView* tableSelect_ = nullptr;
  QPushButton *buttonSelect_ = nullptr, *buttonNotselect_ = nullptr;
  std::vector<QWidget*> statusWidgets_;
};

}  // namespace pym::viewer
