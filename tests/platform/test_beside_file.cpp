// A file replaced from beside: the target changes only when the new content is whole; links
// are written through; devices and pipes in place; every failure leaves the old file and no
// new one beside it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/beside_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pym::platform::BesideFile;

// A partial write counts as a failure too, not only the -1 of an error, so a test never goes on
// with half its content in the file.
bool write_all(int fd, const std::string& bytes) {
  return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Links count as one entry each and are not followed.
std::size_t entries(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Gives 0 when stat fails. stat follows links, so for a link this is the inode of the file behind
// it.
ino_t inode_of(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(BesideFile, NewContentAppearsOnlyWhenFinished) {
  pymtest::TempDir dir;
  const fs::path target = dir.write("job.ovk6", "old");
  // Taken before open(), so that the comparison after finish() tells a new file under the old name
  // from the old file rewritten in place.
  const ino_t oldInode = inode_of(target);
  BesideFile file;
  ASSERT_EQ(file.open(target.string()), 0);
  EXPECT_TRUE(file.replacesTarget());
  ASSERT_TRUE(write_all(file.fd(), "new content"));
  EXPECT_EQ(pymtest::read_file(target), "old");
  // The old target and the unfinished file next to it; the count of 1 after finish() shows that
  // the second one took over the target's name.
  EXPECT_EQ(entries(dir.path()), 2u);
  EXPECT_EQ(file.finish(), 0);
  EXPECT_EQ(pymtest::read_file(target), "new content");
  EXPECT_NE(inode_of(target), oldInode);
  EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(BesideFile, AbandonedOrDestroyedUnfinishedLeavesTheOldFile) {
  pymtest::TempDir dir;
  const fs::path target = dir.write("job.ovk6", "old");
  {
    BesideFile file;
    ASSERT_EQ(file.open(target.string()), 0);
    ASSERT_TRUE(write_all(file.fd(), "cut"));
    // abandon() drops the first attempt, after which finish() has nothing open and answers EBADF.
    // The same object can then be opened again.
    EXPECT_EQ(file.abandon(), 0);
    EXPECT_EQ(file.finish(), EBADF);
    ASSERT_EQ(file.open(target.string()), 0);
    // Neither finished nor abandoned: the end of this block leaves the cleanup to the destructor.
    ASSERT_TRUE(write_all(file.fd(), "cut again"));
  }
  EXPECT_EQ(pymtest::read_file(target), "old");
  EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(BesideFile, WritesThroughALinkAndIntoDevicesAndPipesInPlace) {
  pymtest::TempDir dir;
  const fs::path real = dir.write("real.ovk6", "old");
  const fs::path link = dir / "link.ovk6";
  fs::create_symlink(real, link);
  {
    BesideFile file;
    // Opened by the link's name, yet the file behind it must be the one replaced. Renaming over
    // the link itself would leave a plain file there and "old" in real.ovk6.
    ASSERT_EQ(file.open(link.string()), 0);
    EXPECT_TRUE(file.replacesTarget());
    ASSERT_TRUE(write_all(file.fd(), "through"));
    EXPECT_EQ(file.finish(), 0);
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(pymtest::read_file(real), "through");

  BesideFile device;
  ASSERT_EQ(device.open("/dev/null"), 0);
  EXPECT_FALSE(device.replacesTarget());
  ASSERT_TRUE(write_all(device.fd(), "gone"));
  EXPECT_EQ(device.finish(), 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader comes first because opening a pipe for writing waits, or fails with ENXIO, while
  // nobody reads. O_NONBLOCK lets this open return without a writer.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  BesideFile pipe;
  ASSERT_EQ(pipe.open(fifo.string()), 0);
  EXPECT_FALSE(pipe.replacesTarget());
  ASSERT_TRUE(write_all(pipe.fd(), "piped"));
  EXPECT_EQ(pipe.finish(), 0);
  // Larger than the five bytes sent, so a read of exactly 5 also shows that nothing was added.
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_EQ(std::string(got, 5), "piped");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));
  // real.ovk6, the link and the pipe: no file is left beside any of them.
  EXPECT_EQ(entries(dir.path()), 3u);
}

TEST(BesideFile, RefusesFoldersAndMissingFolders) {
  pymtest::TempDir dir;
  fs::create_directory(dir / "folder");
  BesideFile file;
  EXPECT_EQ(file.open((dir / "folder").string()), EISDIR);
  EXPECT_EQ(file.open((dir / "missing" / "job.ovk6").string()), ENOENT);
  EXPECT_EQ(file.open(""), ENOENT);
  EXPECT_FALSE(file.isOpen());
  // Only "folder" itself, so the refused opens created nothing.
  EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(BesideFile, AFullDiskLeavesTheOldFileAndNothingBeside) {
  pymtest::TempDir dir;
  const fs::path target = dir.write("job.ovk6", "old");
  // 64 KiB against a limit of 4096 bytes, so the content cannot fit.
  const std::string big(64 * 1024, 'x');
  // Through a stream, whose failed writes finish() alone can see.
  EXPECT_TRUE(pymtest::passes_with_file_size_limit(4096, [&] {
    BesideFile file;
    // A failed open returns false, so that it cannot pass for the write failure this test is
    // after.
    if (file.open(target.string()) != 0 || !file.stream()) return false;
    std::fwrite(big.data(), 1, big.size(), file.stream());
    return file.finish() != 0;
  }));
  EXPECT_EQ(pymtest::read_file(target), "old");
  EXPECT_EQ(entries(dir.path()), 1u);
}

}  // namespace
