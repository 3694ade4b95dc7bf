// The cache folder: finished jobs open as temporary documents, at launch and when their
// mode says they are finished; anything that is not plainly a finished job of a trusted
// owner is left alone, and nothing is deleted but the file that was checked.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "cache_fixture.h"
#include "platform/qt/texts.h"

namespace {

using namespace viewertest;

// Runs a document controller on a private folder and plays the writers' part: put() creates a file
// in some mode, and a later chmod to 0777 or 0444 marks it finished. Results arrive through the
// event loop, so tests wait for a document count or an alert. To show that something did not
// happen, they call settle(), which opens a marker job after all earlier events; that marker stays
// open and adds one to every later count.
TEST_F(CacheFolderTest, FinishedModesOpenOnceAndOthersWait) {
  launch();
  struct Case {
    mode_t writing, finished;
  };
  for (const Case& c : {Case{0644, 0777}, Case{0600, 0444}}) {
    SCOPED_TRACE(c.finished);
    const std::size_t before = documents();
    const fs::path job = put("job" + std::to_string(c.finished) + ".ovk6", 0600);
    ::chmod(job.c_str(), c.writing);
    settle();
    EXPECT_EQ(document_of(job), nullptr);
    ::chmod(job.c_str(), c.finished);
    // Two more than before: the marker from settle() and the job itself. The second settle() below
    // adds another marker, so before + 3 means the job still has a single window.
    ASSERT_TRUE(wait_documents(before + 2));
    EXPECT_NE(document_of(job), nullptr);
    // A second change of mode brings the same window forward, no second one.
    ::chmod(job.c_str(), c.finished == 0777 ? 0444 : 0777);
    settle();
    EXPECT_EQ(documents(), before + 3);
  }
}

TEST_F(CacheFolderTest, ExtensionIsComparedWithoutCaseAndOnlyCacheKindsOpen) {
  launch();
  const fs::path upper = put("upper.ovk6E", 0644);
  const fs::path older = put("older.ovk4", 0644);
  ::chmod(older.c_str(), 0777);
  ::chmod(upper.c_str(), 0777);
  // The older kind was finished first, so its event came before the one that opens this document.
  ASSERT_TRUE(wait_documents(1));
  EXPECT_NE(document_of(upper), nullptr);
  settle();
  EXPECT_EQ(document_of(older), nullptr);
  EXPECT_TRUE(fs::exists(older));
}

TEST_F(CacheFolderTest, AFinishedFileThatIsNoJobIsReportedAndRemoved) {
  launch();
  const fs::path bad = put("bad.ovk6", 0644, "not a job at all");
  ::chmod(bad.c_str(), 0777);
  // No document will appear for this file, so the alert is the sign that it has been handled.
  ASSERT_TRUE(wait_for([&] { return alerts.messages().size() == 1; }));
  EXPECT_EQ(alerts.messages().front(), pym::qt::text("IDS_ERR_VQP_DATA"));
  EXPECT_FALSE(fs::exists(bad));
  EXPECT_EQ(documents(), 0u);
}

TEST_F(CacheFolderTest, TwoFilesFinishedTogetherBothOpen) {
  launch();
  const fs::path a = put("a.ovk6", 0644), b = put("b.ovk6", 0644);
  ::chmod(a.c_str(), 0777);
  ::chmod(b.c_str(), 0777);
  ASSERT_TRUE(wait_documents(2));
  EXPECT_NE(document_of(a), nullptr);
  EXPECT_NE(document_of(b), nullptr);
}

TEST_F(CacheFolderTest, JobsWaitingAtLaunchOpenBeforeAnyEvent) {
  put("1.ovk6", 0777);
  put("2.ovk6", 0444);
  put("3.ovk6e", 0777);
  put("4.ovk6", 0644);
  launch();
  // Counted without running the event loop: the three finished jobs must be opened within launch()
  // itself, while the 0644 file waits.
  EXPECT_EQ(documents(), 3u);
  for (const auto& doc : controller->documents()) EXPECT_TRUE(doc->isTemporary());
}

TEST_F(CacheFolderTest, AMissingFolderIsMadeOpenToAllAndWatched) {
  fs::remove_all(folder);
  launch();
  ASSERT_TRUE(fs::is_directory(folder));
  // A plain mkdir is narrowed by the umask, for example to 0755 under 022, so the full mode has to
  // be set explicitly.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::all);
  EXPECT_TRUE(controller->watching());
  // An event must really arrive from the newly made folder, beyond what watching() reports.
  settle();
}

TEST_F(CacheFolderTest, UnsafeFilesAreLeftAloneWithAReason) {
  const fs::path real = put("real.ovk6", 0777);
  fs::rename(real, dir.path() / "elsewhere.ovk6");
  fs::create_symlink(dir.path() / "elsewhere.ovk6", folder / "link.ovk6");
  // Opening a pipe for reading normally blocks until a writer comes, so a check that opened it
  // carelessly would hang the launch.
  const fs::path fifo = folder / "fifo.ovk6";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::chmod(fifo.c_str(), 0777);
  const fs::path large = put("large.ovk6", 0777);
  fs::path foreign;
  // Only root can give a file away; for other users the path stays empty and the loop below passes
  // over it.
  if (::geteuid() == 0) {
    foreign = put("foreign.ovk6", 0777);
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
  }
  testing::internal::CaptureStderr();
  // Built by hand instead of through launch(), because the size limit must be set before the
  // folder is scanned. One byte less than an ordinary job makes such a job too large.
  controller = std::make_unique<pym::viewer::DocumentController>(folder.string() + "/");
  controller->checker().setSizeLimit(job_bytes().size() - 1);
  controller->applicationDidFinishLaunching();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(documents(), 0u);
  EXPECT_TRUE(alerts.messages().isEmpty());
  for (const fs::path& left : {folder / "link.ovk6", fifo, large, foreign}) {
    if (left.empty()) continue;
    SCOPED_TRACE(left.string());
    // symlink_status looks at the link itself, where a plain exists() would answer for its target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(left)));
    EXPECT_NE(said.find(left.filename().string()), std::string::npos) << said;
  }
  EXPECT_TRUE(fs::exists(dir.path() / "elsewhere.ovk6"));
  EXPECT_NE(said.find("exceeds the limit"), std::string::npos) << said;
  // Skipping comes last, so the checks on the other files have already run.
  if (foreign.empty()) GTEST_SKIP() << "another owner needs root";
}

TEST_F(CacheFolderTest, AFileSwappedAfterItsCheckIsNotDeleted) {
  launch();
  const fs::path job = put("job.ovk6", 0644);
  ::chmod(job.c_str(), 0777);
  ASSERT_TRUE(wait_documents(1));
  pym::viewer::Document* doc = controller->documents().front().get();
  // Someone puts another file under the name the document came from.
  const fs::path other = dir.path() / "other.ovk6";
  { std::ofstream(other) << "someone else's"; }
  // The rename replaces the directory entry: the path stays the same but now leads to another
  // inode than the one the document was opened from.
  fs::rename(other, job);
  doc->close();
  ASSERT_TRUE(fs::exists(job));
  EXPECT_EQ(pymtest::read_file(job), "someone else's");
}

TEST_F(CacheFolderTest, ANameUsedAgainRightAfterItsDocumentClosedOpensAgain) {
  launch();
  const fs::path job = put("1767225600.ovk6", 0644);
  ::chmod(job.c_str(), 0777);
  ASSERT_TRUE(wait_documents(1));
  controller->documents().front()->close();
  ASSERT_FALSE(fs::exists(job));
  // The file goes at once on close, but the document leaves the list only later, so the old one
  // must be gone before the count of 1 below can mean the new one.
  ASSERT_TRUE(wait_documents(0));
  // The writers name jobs by the second: the next one may take the same name at once.
  put(job.filename().string(), 0644);
  ::chmod(job.c_str(), 0777);
  ASSERT_TRUE(wait_documents(1));
  EXPECT_NE(document_of(job), nullptr);
}

TEST_F(CacheFolderTest, AJobFinishedWhileTheKernelDroppedEventsStillOpens) {
  long queued = 0;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queued;
  if (queued <= 0 || queued > (1 << 20)) GTEST_SKIP() << "inotify's queue length is unknown or too long to fill";
  launch();
  const fs::path a = put("a", 0600, "");
  const fs::path b = put("b", 0600, "");
  // Alternating names are not merged into one event, so the queue fills before the loop reads it.
  for (long i = 0; i <= queued; ++i) ::chmod((i % 2 ? a : b).c_str(), 0600 | (i % 2 ? 0 : 04));
  // The loop above made one change more than the queue holds, say 16385 for a length of 16384,
  // with no event read in between. The events of this job are therefore lost, and it can only be
  // found by looking through the folder again after the overflow.
  const fs::path job = put("1767225601.ovk6", 0777);
  ASSERT_TRUE(wait_documents(1));
  EXPECT_NE(document_of(job), nullptr);
}

}  // namespace
