/*
 * Checks that TempDir creates subfolders for nested names, keeps zero bytes and removes its folder
 * when destroyed.
 */
#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(TempDir, WritesFilesAndRemovesEverythingWhenDone) {
  std::filesystem::path kept;
  {
    pymtest::TempDir dir;
    kept = dir.path();
    auto file = dir.write("a/b.bin", std::string("\0\1\2", 3));
    EXPECT_EQ(pymtest::read_file(file), std::string("\0\1\2", 3));
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}
