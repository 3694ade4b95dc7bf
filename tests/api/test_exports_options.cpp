#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "jobfile/options/print_estimate.h"
#include "jobfile/options/print_info.h"
#include "support/option_builder.h"

namespace {

struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};

class OptionExports : public ::testing::Test {
 protected:
  void SetUp() override {
    library_.reset(dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL));
    ASSERT_TRUE(library_) << dlerror();
  }
  void* find(const char* name) const { return dlsym(library_.get(), name); }
  std::unique_ptr<void, LibraryCloser> library_;
};

TEST_F(OptionExports, EveryFunctionIsFoundByItsCName) {
  const char* names[] = {
      "PYM6SP_CheckOption",     "PYM6SP_ModifyOption",        "PYM6SP_GetWhiteness",
      "PYM6SP_GetPrintTime",    "PYM6SP_GetPrintTimeDisp",    "PYM6SP_OptionToPrintInfo",
      "PYM6SP_OptionToOutputInfo", "PYM_GetDriverPath",       "VQGetDriverPath",
      "PYM_GetCustomMode",      "GetCustomMode",              "IsSpFlPrintMode",
      "IsSpecialPrintMode",     "IsFluorPrintMode",           "printerProc",
      "GetBundleVersion",       "GetDylibVersion",            "GetAppVersion",
      "GetOSVersion",           "GetCpuID",                   "GetMemory",
      "PYM_SUB_OptionToEnvironData", "PYM_SUB_GetEnvironData", "read_dylib_info",
  };
  for (const char* name : names) EXPECT_NE(find(name), nullptr) << name;
}

TEST_F(OptionExports, InnerHelpersStayHidden) {
  EXPECT_EQ(find("_ZN3pym10driver_dirEv"), nullptr);
  EXPECT_EQ(find("PlatenTbl"), nullptr);
}

TEST_F(OptionExports, RecordsCrossTheBoundaryByValue) {
  auto check = reinterpret_cast<int (*)(int, int8_t, PYM6SP_OPTION)>(find("PYM6SP_CheckOption"));
  auto whiteness = reinterpret_cast<int (*)(PYM6SP_OPTION)>(find("PYM6SP_GetWhiteness"));
  auto toPrint = reinterpret_cast<PRINT_INFO (*)(PYM6SP_OPTION)>(find("PYM6SP_OptionToPrintInfo"));
  ASSERT_TRUE(check && whiteness && toPrint);
  EXPECT_EQ(check(16, 1, pymtest::default_option()), 0);
  EXPECT_EQ(check(16, 1, pymtest::make_option({{"copies", 0}})), -1102);
  EXPECT_EQ(whiteness(pymtest::make_option({{"highlight", 13}})), 800);
  EXPECT_STREQ(toPrint(pymtest::make_option({{"pageSize", 4}})).platen.name, "7 x 8");
}

bool remember(const char* name) {
  static std::string last;
  last = name;
  return last != "stop";
}

TEST_F(OptionExports, PrinterProcPassesTheNameOnly) {
  auto proc = reinterpret_cast<bool (*)(uint32_t, const char*, void*)>(find("printerProc"));
  ASSERT_TRUE(proc);
  EXPECT_TRUE(proc(0x40000010, "queue", reinterpret_cast<void*>(&remember)));
  EXPECT_FALSE(proc(0x40000010, "stop", reinterpret_cast<void*>(&remember)));
}

}  // namespace
