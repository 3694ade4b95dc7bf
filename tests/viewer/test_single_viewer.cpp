// One viewer per session: a second start hands its files to the first, or asks it to show
// its window, and ends.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>

#include "qt_app.h"
#include "support/temp_dir.h"
#include "viewer/single_instance.h"

namespace {

using pym::viewer::ViewerBus;

TEST(SingleViewer, ASecondStartHandsItsFilesToTheFirst) {
  viewertest::app();
  if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
  QStringList handed;
  ViewerBus first([&handed](const QStringList& paths) { handed << paths; });
  ASSERT_EQ(first.claim({}), ViewerBus::Start::First);

  pymtest::TempDir dir;
  QProcess second;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // Were it to watch, it would watch a folder of its own.
  environment.insert("PYM6SP_CACHE_ROOT", QString::fromStdString(dir.path().string()));
  second.setProcessEnvironment(environment);
  second.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  second.start(PYM_VIEWER_PATH, {"relative.ovk6", "/abs/other.ovk6"});
  ASSERT_TRUE(second.waitForStarted());
  // Our loop must run to answer it.
  ASSERT_TRUE(viewertest::wait_for([&] { return second.state() == QProcess::NotRunning; }, 20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(handed, (QStringList{QString::fromStdString((dir.path() / "relative.ovk6").string()),
                                 "/abs/other.ovk6"}));
}

// The second start of each row, against a first viewer in this process.
struct SecondStart {
  QStringList arguments;
  int shows;     // times the first was asked to show its window
  int handings;  // times files were handed to it
};

TEST(SingleViewer, ASecondStartWithoutFilesShowsTheFirstViewersWindow) {
  viewertest::app();
  if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
  int shows = 0, handings = 0;
  ViewerBus first([&handings](const QStringList& paths) { handings += paths.isEmpty() ? 0 : 1; },
                  [&shows] { ++shows; });
  ASSERT_EQ(first.claim({}), ViewerBus::Start::First);
  pymtest::TempDir dir;
  for (const SecondStart& row : {SecondStart{{}, 1, 0}, SecondStart{{"--background"}, 0, 0},
                                 SecondStart{{"/abs/job.ovk6"}, 0, 1}}) {
    shows = handings = 0;
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("PYM6SP_CACHE_ROOT", QString::fromStdString(dir.path().string()));
    second.setProcessEnvironment(environment);
    second.start(PYM_VIEWER_PATH, row.arguments);
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(viewertest::wait_for([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(shows, row.shows) << row.arguments.join(' ').toStdString();
    EXPECT_EQ(handings, row.handings) << row.arguments.join(' ').toStdString();
  }
}

}  // namespace
