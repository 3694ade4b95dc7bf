// The shared cache folder: modes that keep other users out of files being written and
// of finished jobs, names that give way when taken, and a clean-up that neither follows
// links nor takes other users' files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "api/cache_folder.h"
#include "api/print_handle.h"
#include "api/send_data.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// An account of no one on the machine: it owns nothing and leaves nothing behind.
constexpr uid_t kOtherUser = 54321;

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs `probe` in a child process as kOtherUser; its result, or -1.
int as_other_user(const std::function<int()>& probe) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) _exit(99);
    _exit(probe());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// 1 when the other user may open the file so, 0 when refused.
int other_may_open(const fs::path& path, int flags) {
  return as_other_user([&] {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW);
    if (fd >= 0) ::close(fd);
    return fd >= 0 ? 1 : 0;
  });
}

class CacheFolder : public ::testing::Test {
 protected:
  CacheFolder() { fs::permissions(dir.path(), fs::perms(0755)); }
  std::string folder() const { return (dir / "com.tessary.pym6sp").string() + "/"; }
  pymtest::TempDir dir;
};

TEST_F(CacheFolder, NewFilesAre0600WhateverTheMaskAndFinishedFiles0444) {
  for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
    const mode_t saved = ::umask(mask);
    auto file = pym::CacheFile::create(folder(), 1000 + mask, "ovk6");
    ::umask(saved);
    ASSERT_NE(file, nullptr);
    const fs::path path = file->path();
    EXPECT_EQ(mode_of(path), 0600u) << std::oct << mask;
    ASSERT_EQ(std::fputs("job", file->stream()), 1);
    ASSERT_TRUE(file->finish());
    EXPECT_EQ(mode_of(path), unsigned(CACHE_JOB_MODE_COMPLETE));
  }
  EXPECT_EQ(mode_of(folder()), 0777u);
}

TEST_F(CacheFolder, AnotherUserCanNeitherWriteNorReadAFileBeingWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  auto file = pym::CacheFile::create(folder(), 77, "tmp");
  ASSERT_NE(file, nullptr);
  const fs::path path = file->path();
  const struct {
    mode_t mode;
    int mayRead;
  } rows[] = {{0600, 0}, {SPOOL_MODE_WRITING, 0}, {SPOOL_MODE_READY, 1}, {CACHE_JOB_MODE_COMPLETE, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << std::oct << row.mode);
    ASSERT_EQ(::fchmod(::fileno(file->stream()), row.mode), 0);
    EXPECT_EQ(other_may_open(path, O_WRONLY), 0);
    EXPECT_EQ(other_may_open(path, O_RDWR), 0);
    EXPECT_EQ(other_may_open(path, O_RDONLY), row.mayRead);
  }
  // The owner keeps writing through the descriptor it opened.
  EXPECT_EQ(std::fputs("band", file->stream()), 1);
  EXPECT_TRUE(file->finish());
  EXPECT_EQ(other_may_open(path, O_RDONLY), 1);
  EXPECT_EQ(other_may_open(path, O_WRONLY), 0);
}

TEST_F(CacheFolder, PlantedStampsGiveWayToNumbersOverTheJobIdRange) {
  const std::time_t now = 1'800'000'000;
  fs::create_directories(folder());
  for (int i = 0; i < 1100; ++i) std::ofstream(folder() + std::to_string(now + i) + ".tmp") << "";
  auto file = pym::CacheFile::create(folder(), now, "tmp");
  ASSERT_NE(file, nullptr);
  const std::time_t stamp = file->stamp();
  EXPECT_TRUE(stamp < now || stamp >= now + 1100) << stamp;
  EXPECT_GE(stamp, 1);
  EXPECT_LE(stamp, INT_MAX);
  EXPECT_EQ(file->path(), folder() + std::to_string(stamp) + ".tmp");
  // Free seconds nearby come first.
  auto next = pym::CacheFile::create(folder(), now + 1100, "tmp");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stamp(), now + 1100);
}

TEST_F(CacheFolder, ATakenJobIdGetsASuffixAndKeepsTheId) {
  fs::create_directories(folder());
  std::ofstream(folder() + "42.ovk6") << "planted";
  std::ofstream(folder() + "42-1.ovk6") << "planted";
  auto file = pym::CacheFile::create(folder(), 42, "ovk6", pym::TakenName::Suffix);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->path(), folder() + "42-2.ovk6");
  EXPECT_EQ(file->stamp(), 42);
  file->discard();
  EXPECT_EQ(pymtest::read_file(folder() + "42.ovk6"), "planted");
}

class OldFiles : public CacheFolder {
 protected:
  static constexpr long kLimit = 1'000'000'000;
  static fs::path old_file(const fs::path& path) {
    std::ofstream(path) << "x";
    const utimbuf times{kLimit - 10, kLimit - 10};
    ::utime(path.c_str(), &times);
    return path;
  }
};

TEST_F(OldFiles, ALinkAtTheFolderNameIsNotFollowed) {
  const fs::path victim = dir / "victim";
  fs::create_directories(victim);
  const fs::path kept = old_file(victim / "1.tmp");
  fs::create_directory_symlink(victim, dir / "com.tessary.pym6sp");
  DeleteOldFile(folder().c_str(), ".tmp", kLimit);
  DeleteOldFile((dir / "com.tessary.pym6sp").c_str(), ".tmp", kLimit);
  EXPECT_TRUE(fs::exists(kept));
}

TEST_F(OldFiles, OnlyTheCallersOwnRegularFilesGo) {
  fs::create_directories(folder());
  const fs::path own = old_file(folder() + "1.tmp");
  const fs::path outside = old_file(dir / "outside.tmp");
  fs::create_symlink(outside, folder() + "2.tmp");
  fs::create_directory(folder() + "3.tmp");
  ::mkfifo((folder() + "4.tmp").c_str(), 0600);
  const bool root = ::geteuid() == 0;
  const fs::path others = old_file(folder() + "5.tmp");
  if (root) { ASSERT_EQ(::chown(others.c_str(), kOtherUser, kOtherUser), 0); }
  DeleteOldFile(folder().c_str(), ".tmp", kLimit);
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::is_symlink(folder() + "2.tmp"));
  EXPECT_TRUE(fs::is_directory(folder() + "3.tmp"));
  EXPECT_TRUE(fs::exists(folder() + "4.tmp"));
  if (root) { EXPECT_TRUE(fs::exists(others)) << "another user's file"; }
}

}  // namespace
