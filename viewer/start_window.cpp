/*
 * Builds a small window with two labels and two buttons, and wires Open to the caller's callback
 * and Quit to the end of the application. setWaiting() picks the text of the second label; the
 * constructor calls it once, and ViewerStart again at each showing.
 */
#include "viewer/start_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/texts.h"

namespace pym::viewer {

using pym::qt::text;

StartWindow::StartWindow(const QString& folder, std::function<void()> open, QWidget* parent)
    : QWidget(parent),
      labelFolder_(new QLabel(this)),
      labelWaiting_(new QLabel(this)),
      buttonOpen_(new QPushButton(this)),
      buttonQuit_(new QPushButton(this)) {
  setObjectName(QStringLiteral("startWindow"));
  // Read once here, so the display name must be set before the window is built.
  setWindowTitle(QGuiApplication::applicationDisplayName());
  labelFolder_->setObjectName(QStringLiteral("labelFolder"));
  labelWaiting_->setObjectName(QStringLiteral("labelWaiting"));
  buttonOpen_->setObjectName(QStringLiteral("buttonOpen"));
  buttonQuit_->setObjectName(QStringLiteral("buttonQuit"));
  labelFolder_->setText(text("IDS_START_FOLDER").arg(folder));
  labelFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  labelWaiting_->setWordWrap(true);
  buttonOpen_->setText(text("IDS_START_OPEN"));
  buttonQuit_->setText(text("IDS_START_QUIT"));
  buttonOpen_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelFolder_);
  layout->addWidget(labelWaiting_);
  // Made without a parent; addLayout gives it to the outer layout, which then owns it.
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  row->addWidget(buttonOpen_);
  row->addWidget(buttonQuit_);
  layout->addLayout(row);
  // Gives the label a text until the caller reports the real state.
  setWaiting(false);

  // The callback moves into the connection and lives as long as it; an empty one makes the click
  // do nothing.
  connect(buttonOpen_, &QPushButton::clicked, this, [open = std::move(open)] {
    if (open) open();
  });
  // Needed because closing the last window does not end the program; quitting also raises
  // aboutToQuit, on which ViewerStart shuts the documents down.
  connect(buttonQuit_, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });
}

void StartWindow::setWaiting(bool waiting) {
  labelWaiting_->setText(text(waiting ? "IDS_START_WAITING" : "IDS_START_NOT_WAITING"));
}

}  // namespace pym::viewer
