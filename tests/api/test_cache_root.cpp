// Where the cache folders lie: the system folder an installed driver makes, or the
// setting's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "api/cache_folder.h"

namespace {

class CacheRoot : public ::testing::Test {
 protected:
  CacheRoot() {
    if (const char* v = std::getenv(pym::kCacheRootSetting)) saved_ = v;
    unsetenv(pym::kCacheRootSetting);
  }
  ~CacheRoot() override {
    if (saved_) setenv(pym::kCacheRootSetting, saved_->c_str(), 1);
    else unsetenv(pym::kCacheRootSetting);
  }
  std::optional<std::string> saved_;
};

TEST_F(CacheRoot, SystemSpoolFolderWithoutSettingAndOtherModelsBesideIt) {
  EXPECT_EQ(pym::cache_folder("pym6sp"), "/var/spool/pym6sp/com.tessary.pym6sp/");
  EXPECT_EQ(pym::cache_folder("pym6"), "/var/spool/pym6sp/com.tessary.pym6/");
  setenv(pym::kCacheRootSetting, "", 1);
  EXPECT_EQ(pym::cache_root(), "/var/spool/pym6sp/");
}

TEST_F(CacheRoot, SettingReplacesTheRootAndGetsItsClosingSlash) {
  setenv(pym::kCacheRootSetting, "/tmp/caches", 1);
  EXPECT_EQ(pym::cache_folder("pym6sp"), "/tmp/caches/com.tessary.pym6sp/");
}

}  // namespace
