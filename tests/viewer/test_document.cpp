// Document windows driven through their outlets: layer list, controls by ink set, status
// list geometry, Send at zero ink, background renders, zoom and drops.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <future>

#include "platform/qt/texts.h"
#include "qt_app.h"
#include "support/temp_dir.h"
#include "viewer/color_well.h"
#include "viewer/document.h"
#include "viewer/my_image_view.h"
#include "viewer/my_window_view.h"
#include "viewer/render_gate.h"
#include "viewer_jobs.h"

namespace {

using pym::qt::text;
using pym::viewer::Document;
using namespace viewertest;

// Opens real document windows on job files written for each test and works them as a user would,
// finding controls by object name through outlet(). Most tests never show the window and read the
// state of its widgets directly; those that depend on geometry show it or activate its layout
// first. Background renders run on the global thread pool and report back through the event loop,
// so their tests hold the first render at a hook and let it go once the later requests are in.
template <typename T>
T* outlet(Document& doc, const char* name) {
  T* found = doc.findChild<T*>(name);
  // Googletest's ASSERT macros need a function returning void, so a missing control is recorded as
  // a failure here and null is returned.
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Each test gets its own temporary folder, and the counter gives every job in it a fresh name, so
// several documents can be open side by side.
class DocumentTest : public ::testing::Test {
 protected:
  // Qt needs the application object before the first widget is made.
  DocumentTest() { app(); }

  std::unique_ptr<Document> open(std::initializer_list<pymtest::OptionField> fields) {
    const auto path = dir / ("job" + std::to_string(++count) + ".ovk6");
    write_job(path, fields);
    auto doc = Document::fromFile(path.string(), nullptr);
    EXPECT_NE(doc, nullptr);
    return doc;
  }
  // Takes a finished byte image, for jobs that the option fields of open() are not used to
  // describe, such as several layers or no ink.
  std::unique_ptr<Document> open_bytes(const std::string& bytes) {
    const auto path = dir.write("built" + std::to_string(++count) + ".ovk6", bytes);
    auto doc = Document::fromFile(path.string(), nullptr);
    EXPECT_NE(doc, nullptr);
    return doc;
  }
  QStringList layer_items(Document& doc) {
    QStringList items;
    auto* popup = outlet<QComboBox>(doc, "buttonLayer");
    for (int i = 0; i < popup->count(); ++i) items << popup->itemText(i);
    return items;
  }
  // Status labels are found by the name "status:" plus their text key. Callers mostly subtract two
  // results, which gives the line spacing whatever the top margin is.
  int status_y(Document& doc, const char* key) {
    auto* label = doc.findChild<QLabel*>(QStringLiteral("status:%1").arg(QLatin1String(key)));
    EXPECT_NE(label, nullptr) << key;
    return label ? label->y() : -1;
  }

  pymtest::TempDir dir;
  int count = 0;
};

TEST_F(DocumentTest, LayerListNamesEachLayerAndATotalOnlyForSeveral) {
  auto one = open({{"ink", kWhiteColour}});
  EXPECT_EQ(layer_items(*one), QStringList{"1 W+CMYK"});
  auto special = open({{"ink", kWhiteColour}, {"special", 1}});
  EXPECT_EQ(layer_items(*special), QStringList{"1 W+CMYKOG"});

  auto two = open_bytes(white_job_bytes(2));
  EXPECT_EQ(layer_items(*two), (QStringList{"1 W", "2 W", text("IDS_EDIT_TOTAL")}));
  // With several layers the total, the last entry, is the one chosen at opening.
  EXPECT_EQ(outlet<QComboBox>(*two, "buttonLayer")->currentIndex(), 2);
}

TEST_F(DocumentTest, JobsWithoutWhiteHideTheWhiteControlsAndSpaceTheirStatusWider) {
  // These windows are never shown, so isVisible() would be false for every control; isHidden()
  // tells the control's own state.
  auto colour = open({{"ink", kColour}});
  for (const char* name : {"labelLayer", "labelBackground", "buttonLayer", "colorBackground", "checkWhite", "checkSpecial"})
    EXPECT_TRUE(outlet<QWidget>(*colour, name)->isHidden()) << name;
  EXPECT_EQ(status_y(*colour, "IDS_STATIC_DATE") - status_y(*colour, "IDS_STATIC_JOBNAME"), 28);
  EXPECT_NE(colour->findChild<QLabel*>("status:IDS_STATIC_COLOR"), nullptr);
  EXPECT_NE(colour->findChild<QLabel*>("status:IDS_STATIC_GROWBLACK"), nullptr);
  EXPECT_EQ(colour->findChild<QLabel*>("status:IDS_STATIC_WHITENESS"), nullptr);

  auto white = open({{"ink", kWhiteColour}});
  for (const char* name : {"labelLayer", "labelBackground", "buttonLayer", "colorBackground", "checkWhite"})
    EXPECT_FALSE(outlet<QWidget>(*white, name)->isHidden()) << name;
  // White alone does not bring up the special ink check; the job must also have the special
  // option.
  EXPECT_TRUE(outlet<QWidget>(*white, "checkSpecial")->isHidden());
  EXPECT_EQ(status_y(*white, "IDS_STATIC_DATE") - status_y(*white, "IDS_STATIC_JOBNAME"), 21);
  // Job name, date, a separator, platen, resolution: 20 + 21 + 21 + 12 + 21 + 21, label 18 high.
  EXPECT_EQ(status_y(*white, "IDS_STATIC_RESOLUTION"), 116 - 18);
  EXPECT_NE(white->findChild<QLabel*>("status:IDS_STATIC_INK_W"), nullptr);
}

TEST_F(DocumentTest, WhiteOnlyOpensShowingWhiteWithoutChoice) {
  // With no other ink there is nothing to choose, so the check is set and locked. A job with both
  // kinds starts with white off and leaves the choice open.
  auto white = open({{"ink", kWhite}});
  auto* check = outlet<QCheckBox>(*white, "checkWhite");
  EXPECT_TRUE(check->isChecked());
  EXPECT_FALSE(check->isEnabled());
  auto both = open({{"ink", kWhiteColour}});
  EXPECT_FALSE(outlet<QCheckBox>(*both, "checkWhite")->isChecked());
  EXPECT_TRUE(outlet<QCheckBox>(*both, "checkWhite")->isEnabled());
}

TEST_F(DocumentTest, SendIsOffForAJobWithoutInk) {
  auto empty = open_bytes(white_job_bytes(1, false));
  // Makes sure the job really has no ink, or the disabled button below would prove nothing.
  ASSERT_EQ(empty->vqpString().inkCount(), 0);
  EXPECT_FALSE(outlet<QPushButton>(*empty, "buttonSend")->isEnabled());
  auto inked = open_bytes(white_job_bytes(1, true));
  EXPECT_TRUE(outlet<QPushButton>(*inked, "buttonSend")->isEnabled());
  EXPECT_EQ(outlet<QPushButton>(*inked, "buttonSend")->text(), text("IDS_BUTTON_PRINTFILE"));
  EXPECT_EQ(outlet<QPushButton>(*inked, "buttonFile")->text(), text("IDS_BUTTON_LOADFILE"));
}

TEST_F(DocumentTest, QuickColourChangesRenderTheFirstAndTheLastOnly) {
  auto doc = open({{"ink", kWhiteColour}});
  auto* well = outlet<pym::viewer::ColorWell>(*doc, "colorBackground");
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> entered{0};
  // Runs in the rendering thread and blocks only the first render, as entered++ yields 0 just
  // once. The hook is declared after the variables it captures by reference, so it is removed
  // before they are destroyed.
  pym::viewer::ScopedRenderHook hook([&] {
    if (entered++ == 0) released.wait();
  });
  well->setColor(Qt::red);
  // Red must have started before the next colours are set; otherwise a later colour could take its
  // place and red would never be rendered.
  ASSERT_TRUE(wait_for([&] { return entered.load() == 1; }));
  // While red is held, green is asked for and then overtaken by blue, so only blue may be rendered
  // after it.
  well->setColor(Qt::green);
  well->setColor(Qt::blue);
  // The two later requests find the render running and end.
  ASSERT_TRUE(wait_for([] { return QThreadPool::globalInstance()->activeThreadCount() == 1; }));
  release.set_value();
  ASSERT_TRUE(wait_for([&] { return doc->backgroundRenders().size() == 2; }));
  // Lets any surplus render finish and report, so that the exact comparison below would catch a
  // third one.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(doc->backgroundRenders(), (std::vector<QColor>{Qt::red, Qt::blue}));
  EXPECT_EQ(entered.load(), 2);
}

TEST_F(DocumentTest, AColourChangeThatFindsAnotherWindowRenderingIsRenderedAfterIt) {
  auto first = open({{"ink", kWhiteColour}});
  auto second = open({{"ink", kWhiteColour}});
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> entered{0};
  // The hook applies to both windows: the first window's render is held, and the second window's
  // request arrives meanwhile.
  pym::viewer::ScopedRenderHook hook([&] {
    if (entered++ == 0) released.wait();
  });
  outlet<pym::viewer::ColorWell>(*first, "colorBackground")->setColor(Qt::red);
  ASSERT_TRUE(wait_for([&] { return entered.load() == 1; }));
  outlet<pym::viewer::ColorWell>(*second, "colorBackground")->setColor(Qt::green);
  // One active thread means that only the held render is left: the second window's request has
  // come and gone without rendering, and has to be taken up again after the release.
  ASSERT_TRUE(wait_for([] { return QThreadPool::globalInstance()->activeThreadCount() == 1; }));
  release.set_value();
  ASSERT_TRUE(wait_for([&] { return second->backgroundRenders().size() == 1; }));
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  // The retry belongs to the window that asked: the first one must not render again.
  EXPECT_EQ(first->backgroundRenders(), (std::vector<QColor>{Qt::red}));
  EXPECT_EQ(second->backgroundRenders(), (std::vector<QColor>{Qt::green}));
}

TEST_F(DocumentTest, ZoomKeepsTheVisibleCentre) {
  auto doc = open({{"ink", kWhiteColour}});
  doc->show();
  // Sizes are final only once the window is on screen and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(doc.get()));
  auto* scroll = outlet<QScrollArea>(*doc, "scrollView");
  auto* image = outlet<pym::viewer::MyImageView>(*doc, "imageView");
  // At 100 per cent the image fills the scroll view (to the rounding of the layout).
  EXPECT_NEAR(image->width(), scroll->width(), 1);
  EXPECT_NEAR(image->height(), scroll->height(), 1);
  // Kept from before the zoom, as the later sizes and scroll positions are multiples of it.
  const QSize port = scroll->size();
  outlet<QSlider>(*doc, "sliderZoom")->setValue(300);
  EXPECT_NEAR(image->width(), 3 * port.width(), 1.5);
  EXPECT_NEAR(image->height(), 3 * port.height(), 1.5);
  // Read after the zoom, since scroll bars may have taken some room. For a view 400 wide with 386
  // left visible, the bar should stand at 600 - 193 = 407.
  const QSize visible = scroll->viewport()->size();
  // The old centre (half the view) is now three times as far in: 1.5 views, minus half a view.
  EXPECT_NEAR(scroll->horizontalScrollBar()->value(), 1.5 * port.width() - visible.width() / 2.0, 1.5);
  EXPECT_NEAR(scroll->verticalScrollBar()->value(), 1.5 * port.height() - visible.height() / 2.0, 1.5);
  // Scrolled to the top left, the centre leaves the view: no zero labels.
  scroll->horizontalScrollBar()->setValue(0);
  scroll->verticalScrollBar()->setValue(0);
  // At 300 per cent the image centre lies 1.5 views in, while only the first view is showing.
  EXPECT_TRUE(outlet<QLabel>(*doc, "labelZeroX")->isHidden());
  EXPECT_TRUE(outlet<QLabel>(*doc, "labelZeroY")->isHidden());
  EXPECT_FALSE(outlet<QLabel>(*doc, "labelMinX")->isHidden());
  EXPECT_FALSE(outlet<QLabel>(*doc, "labelMaxX")->isHidden());
}

TEST_F(DocumentTest, LayerChoiceSetsTheViewChecks) {
  auto doc = open_bytes(white_job_bytes(2));
  auto* popup = outlet<QComboBox>(*doc, "buttonLayer");
  auto* white = outlet<QCheckBox>(*doc, "checkWhite");
  auto* special = outlet<QCheckBox>(*doc, "checkSpecial");
  const int before = doc->renderCount();
  // Setting the index in code does not send QComboBox's activated signal, so changeLayer() is
  // called by hand. The two calls together must cost exactly one render.
  popup->setCurrentIndex(0);
  doc->changeLayer();
  // A white layer shows its white, with no choice.
  EXPECT_TRUE(white->isChecked());
  EXPECT_FALSE(white->isEnabled());
  EXPECT_FALSE(special->isEnabled());
  EXPECT_EQ(doc->renderCount(), before + 1);

  auto og = open({{"ink", kWhiteColour}, {"special", 1}});
  auto* ogWhite = outlet<QCheckBox>(*og, "checkWhite");
  auto* ogSpecial = outlet<QCheckBox>(*og, "checkSpecial");
  // A layer with colour and special inks leaves both checks free, unlike the white layer above.
  outlet<QComboBox>(*og, "buttonLayer")->setCurrentIndex(0);
  og->changeLayer();
  EXPECT_FALSE(ogWhite->isChecked());
  EXPECT_TRUE(ogWhite->isEnabled());
  EXPECT_TRUE(ogSpecial->isEnabled());
  // Showing white alone leaves no special inks to show.
  ogWhite->click();
  EXPECT_FALSE(ogSpecial->isEnabled());
  // Clearing white again must give the special check back, so the lock follows the current state
  // and is not a one-time change.
  ogWhite->click();
  EXPECT_TRUE(ogSpecial->isEnabled());
}

TEST_F(DocumentTest, DetailsListEveryAttributeRow) {
  auto doc = open({{"ink", kWhiteColour}});
  auto* panel = outlet<QDialog>(*doc, "panelDetail");
  auto* table = outlet<QTableView>(*doc, "tableStatus");
  int rows = 0;
  QString header;
  // The click on buttonDetail returns only after the panel has closed, so the checks and the
  // closing click are queued beforehand and run in the panel's own event loop. Without them the
  // test would stay inside that click.
  QTimer::singleShot(0, panel, [&] {
    rows = table->model()->rowCount();
    header = table->model()->headerData(1, Qt::Horizontal).toString();
    outlet<QPushButton>(*doc, "buttonClose")->click();
  });
  outlet<QPushButton>(*doc, "buttonDetail")->click();
  // Still 0 if the queued function never ran, so this also shows that the panel did open.
  EXPECT_EQ(rows, 38);
  EXPECT_EQ(header, text("IDS_LIST_VAULE"));
  EXPECT_FALSE(panel->isVisible());
  // The panel keeps its width and takes the window's height.
  EXPECT_EQ(panel->height(), doc->height());
}

TEST_F(DocumentTest, OnlyRegularFilesThatAreJobsOpen) {
  // Each refusal is a null result: a path that does not exist, a regular file with the wrong
  // content, and a pipe, where waiting for a writer would hang the test.
  EXPECT_EQ(Document::fromFile((dir / "missing.ovk6").string(), nullptr), nullptr);
  EXPECT_EQ(Document::fromFile(dir.write("text.ovk6", "not a job").string(), nullptr), nullptr);
  const auto fifo = dir / "fifo.ovk6";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Document::fromFile(fifo.string(), nullptr), nullptr);
}

TEST_F(DocumentTest, TheSmallestWindowShowsEveryControlWholeAndApart) {
  // The two ink sets show different controls and space their status lines differently, so each has
  // its own smallest layout.
  for (const auto ink : {kWhiteColour, kColour}) {
    SCOPED_TRACE(ink);
    auto doc = open({{"ink", ink}});
    // Qt raises a size below the minimum to the minimum, which gives the smallest window a user
    // can reach.
    doc->resize(10, 10);
    EXPECT_EQ(doc->size(), doc->minimumSize());
    doc->show();
    auto* view = outlet<pym::viewer::MyWindowView>(*doc, "view");
    // Applies the layout now instead of at the next layout event, so the geometries read below are
    // current.
    view->layout()->activate();
    std::vector<QWidget*> shown;
    // Direct children only: their geometries share the view's coordinates, while deeper widgets
    // are placed relative to their own parents.
    for (QWidget* w : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // The ruler labels follow the preview's edges and may meet at its corners.
      if (!w->isVisibleTo(doc.get()) || w->objectName().startsWith("labelM") || w->objectName().startsWith("labelZero"))
        continue;
      EXPECT_TRUE(view->rect().contains(w->geometry())) << w->objectName().toStdString();
      shown.push_back(w);
    }
    // Guards against an empty pass: with few or no widgets collected, the overlap test would hold
    // trivially.
    EXPECT_GT(shown.size(), 30u);
    // Starting j at i + 1 compares each pair once and no widget with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
    // The preview must not be what gives way when the window shrinks.
    const QSize preview = outlet<QScrollArea>(*doc, "scrollView")->size();
    EXPECT_GT(preview.width(), 100);
    EXPECT_GT(preview.height(), 100);
  }
}

TEST_F(DocumentTest, DropsOfJobFilesOnlyAreTaken) {
  auto doc = open({{"ink", kWhiteColour}});
  auto* view = outlet<pym::viewer::MyWindowView>(*doc, "view");
  const auto drag = [view](const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so a true result can only come from the view accepting the drag.
    event.setAccepted(false);
    QCoreApplication::sendEvent(view, &event);
    return event.isAccepted();
  };
  // The test creates neither file, so the names alone decide, and the ending is compared without
  // case. The older kind, which the cache folder leaves alone, is welcome here.
  EXPECT_TRUE(drag({QUrl::fromLocalFile("/tmp/a.ovk6"), QUrl::fromLocalFile("/tmp/b.OVK4")}));
  // One file of another kind is enough to refuse the whole drag.
  EXPECT_FALSE(drag({QUrl::fromLocalFile("/tmp/a.ovk6"), QUrl::fromLocalFile("/tmp/b.tiff")}));
}

}  // namespace
