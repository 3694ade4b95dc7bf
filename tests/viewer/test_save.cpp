// Saving and closing temporary documents: the job is kept only by a complete copy, a
// failed save loses nothing, and closing removes only the cache file unsaved.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>

#include <fstream>

#include "cache_fixture.h"
#include "platform/qt/texts.h"

namespace {

using namespace viewertest;
using pym::qt::text;

class SaveTest : public CacheFolderTest {
 protected:
  // One temporary document for a job finished in the cache folder.
  pym::viewer::Document* temporary() {
    cached = put("job.ovk6", 0777);
    launch();
    EXPECT_EQ(documents(), 1u);
    return documents() ? controller->documents().front().get() : nullptr;
  }
  bool closed() { return wait_for([&] { return documents() == 0; }); }

  fs::path cached;
};

TEST_F(SaveTest, SavingOverAFileReplacesItWithTheJob) {
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->saveExtension(), "ovk6");
  // A temporary job is saved, not sent.
  EXPECT_TRUE(doc->findChild<QPushButton*>("buttonSend")->isHidden());
  EXPECT_EQ(doc->findChild<QPushButton*>("buttonFile")->text(), text("IDS_BUTTON_SAVE"));
  const fs::path target = dir / "kept.ovk6";
  { std::ofstream(target) << "an older file"; }
  ASSERT_TRUE(doc->saveTo(QString::fromStdString(target.string())));
  EXPECT_EQ(pymtest::read_file(target), job_bytes());
  EXPECT_FALSE(fs::exists(cached));
  EXPECT_TRUE(closed());
  // The saved job is the user's own to change, not the print system's read-only file.
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  // Nothing but the job is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(SaveTest, AFolderIsNeverReplaced) {
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  const fs::path target = dir / "folder.ovk6";
  fs::create_directory(target);
  { std::ofstream(target / "inside") << "keep me"; }
  EXPECT_FALSE(doc->saveTo(QString::fromStdString(target.string())));
  EXPECT_EQ(alerts.messages(), QStringList{text("IDS_ERR_SAVEFOLDER")});
  EXPECT_EQ(pymtest::read_file(target / "inside"), "keep me");
  EXPECT_TRUE(fs::exists(cached));
  EXPECT_EQ(documents(), 1u);
}

TEST_F(SaveTest, APlaceThatCannotTakeTheJobKeepsTheDocument) {
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  const fs::path plain = dir / "plain";
  { std::ofstream(plain) << "a file, not a folder"; }
  EXPECT_FALSE(doc->saveTo(QString::fromStdString((plain / "job.ovk6").string())));
  ASSERT_EQ(alerts.messages().size(), 1);
  EXPECT_TRUE(alerts.messages().front().startsWith(text("IDS_ERR_SAVE")));
  EXPECT_TRUE(alerts.messages().front().contains("Error code : "));
  EXPECT_TRUE(fs::exists(cached));
  EXPECT_EQ(documents(), 1u);
  // It can still be saved elsewhere.
  EXPECT_TRUE(doc->saveTo(QString::fromStdString((dir / "second.ovk6").string())));
  EXPECT_FALSE(fs::exists(cached));
}

TEST_F(SaveTest, SavingToAnotherFileSystemCopiesTheJob) {
  // /dev/shm is a memory file system of its own on most machines; else one is mounted.
  fs::path other;
  struct stat here {}, there {};
  ::stat(dir.path().c_str(), &here);
  std::unique_ptr<pymtest::TempDir> shm;
  bool mounted = false;
  const fs::path mountPoint = dir / "tmpfs";
  if (::stat("/dev/shm", &there) == 0 && there.st_dev != here.st_dev && ::access("/dev/shm", W_OK) == 0) {
    other = fs::path("/dev/shm") / ("viewer-save-" + std::to_string(::getpid()));
    fs::create_directory(other);
  } else {
    fs::create_directory(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16m") != 0)
      GTEST_SKIP() << "no second file system to save to";
    mounted = true;
    other = mountPoint;
  }
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  const fs::path target = other / "job.ovk6";
  const bool saved = doc->saveTo(QString::fromStdString(target.string()));
  const std::string copy = saved ? pymtest::read_file(target) : std::string();
  if (mounted)
    ::umount(mountPoint.c_str());
  else
    fs::remove_all(other);
  ASSERT_TRUE(saved);
  EXPECT_EQ(copy, job_bytes());
  EXPECT_FALSE(fs::exists(cached));
}

TEST_F(SaveTest, ClosingUnsavedRemovesTheCacheFileOnly) {
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  doc->close();
  EXPECT_FALSE(fs::exists(cached));
  EXPECT_TRUE(closed());

  const fs::path own = dir / "own.ovk6";
  { std::ofstream(own, std::ios::binary) << job_bytes(); }
  pym::viewer::Document* fromFile = controller->openDocument(own.string());
  ASSERT_NE(fromFile, nullptr);
  EXPECT_FALSE(fromFile->isTemporary());
  // The same file again brings its window forward.
  EXPECT_EQ(controller->openDocument(own.string()), fromFile);
  fromFile->close();
  EXPECT_TRUE(fs::exists(own));
}

TEST_F(SaveTest, ASaveIntoTheCacheFolderOpensNothing) {
  auto* doc = temporary();
  ASSERT_NE(doc, nullptr);
  const fs::path target = folder / "kept.ovk6";
  ASSERT_TRUE(doc->saveTo(QString::fromStdString(target.string())));
  ASSERT_TRUE(closed());
  settle();
  EXPECT_EQ(document_of(target), nullptr);
  EXPECT_TRUE(fs::exists(target));
}

}  // namespace
