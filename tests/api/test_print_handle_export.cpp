// The print handle is reachable by both of its names in the shared library, the second
// names forward unchanged, and unloading the library waits for its spooler worker.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "api/print_handle.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"

namespace {

TEST(PrintHandleExport, BothNamesAndTheSubmissionAreExported) {
  void* library = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name :
       {"ZROpenPrinter", "PYM6SPOpenPrinter", "ZROpenPrinterFile", "PYM6SPOpenPrinterFile",
        "ZRProcessImage", "PYM6SPProcessImage", "ZRProcessImage_RGBA", "PYM6SPProcessImage_RGBA",
        "ZRProcessImage_RGBA_SP", "PYM6SPProcessImage_RGBA_SP", "ZRClosePrinter",
        "PYM6SPClosePrinter", "FixJobName", "PrintDummy", "PrintDummySub"})
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  dlclose(library);
}

TEST(PrintHandleExport, SecondNamesForwardAndUnloadWaitsForTheWorker) {
  pymtest::TempDir root;
  setenv("PYM6SP_CACHE_ROOT", root.path().c_str(), 1);
  // No scheduler answers: the submission fails at once, as it may in the field.
  setenv("CUPS_SERVER", (root.path() / "no-scheduler.sock").c_str(), 1);
  void* library = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  using Open = int (*)(PRINTER_PARAM**, const char*, PYM6SP_OPTION);
  using Close = int (*)(PRINTER_PARAM*);
  const auto zrOpen = reinterpret_cast<Open>(dlsym(library, "ZROpenPrinter"));
  const auto pymOpen = reinterpret_cast<Open>(dlsym(library, "PYM6SPOpenPrinter"));
  const auto pymClose = reinterpret_cast<Close>(dlsym(library, "PYM6SPClosePrinter"));
  ASSERT_TRUE(zrOpen && pymOpen && pymClose);

  PRINTER_PARAM* h = nullptr;
  const PYM6SP_OPTION refused = pymtest::make_option({{"pageSize", 9}});
  EXPECT_LT(pymOpen(&h, "Q", refused), 0);
  EXPECT_EQ(pymOpen(&h, "Q", refused), zrOpen(&h, "Q", refused));
  EXPECT_EQ(pymClose(nullptr), PRINT_CLOSE_INVALID);

  ASSERT_EQ(pymOpen(&h, "Q", pymtest::default_option()), 0);
  EXPECT_EQ(pymClose(h), 0);
  ASSERT_EQ(pymOpen(&h, "Q", pymtest::default_option()), 0);
  EXPECT_EQ(pymClose(h), 0);
  dlclose(library);
  unsetenv("CUPS_SERVER");
  unsetenv("PYM6SP_CACHE_ROOT");
}

}  // namespace
