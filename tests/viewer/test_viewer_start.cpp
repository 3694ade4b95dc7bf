// A start without files shows the viewer's own window naming the folder it watches; a
// start in the background shows none and still takes over the jobs that arrive.
#include <QLabel>
#include <QPushButton>

#include "cache_fixture.h"
#include "platform/qt/texts.h"
#include "viewer/start_window.h"
#include "viewer/viewer_start.h"

namespace {

using pym::viewer::parse_arguments;
using pym::viewer::ViewerStart;
using viewertest::CacheFolderTest;
namespace fs = std::filesystem;

// Starts the viewer in the test's process on a cache folder of the test's own and checks which
// windows appear. Arguments pass through parse_arguments into a ViewerStart, whose launch must
// return no value before a test goes on. Tests then look at the start window, the open documents
// and whether the folder is watched. The texts are installed once for the process, before a window
// needs them, and visible windows are counted over the whole application.
class ViewerStartTest : public CacheFolderTest {
 protected:
  ViewerStartTest() {
    static const bool texts = pym::qt::install_texts(viewertest::app(), "viewer");
    EXPECT_TRUE(texts);
  }
  std::unique_ptr<ViewerStart> start(const QStringList& arguments) {
    auto viewer = std::make_unique<ViewerStart>(parse_arguments(arguments), folder.string() + "/", false);
    EXPECT_FALSE(viewer->launch().has_value());
    return viewer;
  }
  static int visibleWindows() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) shown += widget->isVisible();
    return shown;
  }
};

TEST(StartArguments, BackgroundIsAnOptionAndEveryOtherArgumentAFile) {
  const auto none = parse_arguments({});
  EXPECT_FALSE(none.background);
  EXPECT_TRUE(none.paths.isEmpty());
  const auto both = parse_arguments({"--background", "/jobs/a.ovk6"});
  EXPECT_TRUE(both.background);
  EXPECT_EQ(both.paths, QStringList{"/jobs/a.ovk6"});
  const auto relative = parse_arguments({"b.ovk6"});
  EXPECT_FALSE(relative.background);
  ASSERT_EQ(relative.paths.size(), 1);
  // A relative path is resolved against the current folder while parsing.
  EXPECT_TRUE(QFileInfo(relative.paths[0]).isAbsolute());
}

TEST_F(ViewerStartTest, WithoutFilesItShowsItsWindowWithTheFolder) {
  auto viewer = start({});
  pym::viewer::StartWindow* window = viewer->startWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  const QString shown = window->findChild<QLabel*>("labelFolder")->text();
  EXPECT_TRUE(shown.contains(QString::fromStdString(folder.string()))) << shown.toStdString();
  EXPECT_EQ(window->findChild<QLabel*>("labelWaiting")->text(), pym::qt::text("IDS_START_WAITING"));
  for (const char* button : {"buttonOpen", "buttonQuit"})
    EXPECT_TRUE(window->findChild<QPushButton*>(button)->isVisible()) << button;

  // Closing the window leaves the viewer watching; showing it again brings the same one.
  window->close();
  // Closing only hides the window: the same object is shown again below, so the pointer held here
  // stays good.
  EXPECT_TRUE(viewer->documents()->watching());
  viewer->showStartWindow();
  EXPECT_EQ(viewer->startWindow(), window);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ViewerStartTest, InTheBackgroundNoWindowShowsAndAJobStillOpens) {
  auto viewer = start({"--background"});
  // The window isn't made at all, which is more than being hidden.
  EXPECT_EQ(viewer->startWindow(), nullptr);
  EXPECT_EQ(visibleWindows(), 0);
  // The job arrives in two steps, written with mode 0600 and then set to 0444, while the viewer is
  // already running.
  const fs::path job = put("1.ovk6", 0600);
  ::chmod(job.c_str(), 0444);
  ASSERT_TRUE(viewertest::wait_for([&] { return viewer->documents()->documents().size() == 1; }));
  // The one visible window is the document's, as the start window is still null.
  EXPECT_EQ(visibleWindows(), 1);
  EXPECT_EQ(viewer->startWindow(), nullptr);
}

TEST_F(ViewerStartTest, FilesGivenOpenWithoutTheStartWindow) {
  const fs::path job = put("given.ovk6", 0644);
  auto viewer = start(QStringList{QString::fromStdString(job.string())});
  EXPECT_EQ(viewer->startWindow(), nullptr);
  // No wait is needed: files given as arguments are open by the time launch returns.
  EXPECT_EQ(viewer->documents()->documents().size(), 1u);
}

TEST_F(ViewerStartTest, AMissingCacheFolderIsOneLineSayingHowToMakeIt) {
  // The parent folder is missing as well, so the viewer can't watch that in its place.
  const fs::path missing = dir.path() / "no-such-root" / "com.tessary.pym6sp";
  ViewerStart viewer(parse_arguments({"--background"}), missing.string() + "/", false);
  testing::internal::CaptureStderr();
  // The missing folder gives the same empty result as a good start; the difference is the line on
  // stderr and that nothing is watched.
  EXPECT_FALSE(viewer.launch().has_value());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(missing.string()), std::string::npos) << said;
  EXPECT_NE(said.find("install -d"), std::string::npos) << said;
  EXPECT_FALSE(viewer.documents()->watching());
}

}  // namespace
