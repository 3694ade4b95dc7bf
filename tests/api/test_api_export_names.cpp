// Every print, job-tool and status function under both of its names, and the further
// functions of the library, found in the built shared library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "jobfile/options/pym6sp_option.h"
#include "support/option_builder.h"

namespace {

struct TwinNames {
  const char* zr;      // nullptr: no first name
  const char* pym6sp;
};

constexpr TwinNames kTwins[] = {
    {"ZRCheckStatus", "PYM6SPCheckStatus"},
    {"ZRCalcOption", "PYM6SPCalcOption"},
    {"ZRGetCustom", "PYM6SPGetCustom"},
    {"ZREnumPrinters", "PYM6SPEnumPrinters"},
    {"ZROpenPrinter", "PYM6SPOpenPrinter"},
    {"ZROpenPrinterFile", "PYM6SPOpenPrinterFile"},
    {"ZRClosePrinter", "PYM6SPClosePrinter"},
    {"ZRProcessImage", "PYM6SPProcessImage"},
    {"ZRProcessImage_RGBA", "PYM6SPProcessImage_RGBA"},
    {"ZRProcessImage_RGBA_SP", "PYM6SPProcessImage_RGBA_SP"},
    {"ZRPrintFile", "PYM6SPPrintFile"},
    {"ZRPrintData", "PYM6SPPrintData"},
    {"ZRPrintData_AJD", "PYM6SPPrintData_AJD"},
    {"ZRExtractData", "PYM6SPExtractData"},
    {"ZRPrintTime", "PYM6SPPrintTime"},
    {"ZRStackData", "PYM6SPStackData"},
    {"ZRMergeData", "PYM6SPMergeData"},
    {"ZRSplitData", "PYM6SPSeparateData"},
    {"ZRModifyDivide2", "PYM6SPModifyDivide2"},
    {"ZRPolyEData", "PYM6SPPolyEData"},
    {"ZRStackData_MMB", "PYM6SPStackData_MMB"},
    {"ZRReversalData", "PYM6SPReversalData"},
    {"ZRControlPrinter", "PYM6SPControlPrinter"},
    {"ZRGetStatus", "PYM6SPGetStatus"},
    {"ZRGetNumber", "PYM6SPGetNumber"},
    {"ZRGetLog", "PYM6SPGetLog"},
    {"ZRPickLog", "PYM6SPPickLog"},
    {nullptr, "PYM6SPCheckOption"},
};

constexpr const char* kFurtherNames[] = {
    "GetProcessID", "FixJobName", "PrintDummy", "PrintDummySub", "imageRepWithContentsOfFile",
    "imageRepWithPNGContentsOfFile", "PYM_SendFileWithName", "PYM_SendFileModified", "PYM_SendResource",
    "PYM_EnumPrinter", "PYM_GetPrinterType", "PYM_GetPrinterAddress", "PYM_IsOnlineAddress", "PYM_SUB_GetPID",
    "GetPrinterType", "PrinterGetAddress", "PrinterGetPMPrinter", "PrinterIsOnline", "PrinterIsOnlineLAN",
    "PrinterIsOnlineUSB",
    // Used inside the library, exported as well.
    "ZROperatePrinter", "ZRConfigurePrinter", "ZRGetStatusUSB", "ZRGetStatusLAN", "WriteCsvFile",
    "WriteStatFile", "WriteOptFile", "WriteMaintFile", "WriteDataFile", "WriteNumberFile",
    // The number writer's C++ name, taking a text view.
    "_ZN3pym3api17write_number_fileEPKcSt17basic_string_viewIcSt11char_traitsIcEE", "itemStatus", "itemOption", "itemMaint",
};

class ExportedNames : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (library_) dlclose(library_);
  }
  void* find(const char* name) const { return dlsym(library_, name); }
  void* library_ = nullptr;
};

TEST_F(ExportedNames, BothNamesOfEveryFunction) {
  for (const TwinNames& twin : kTwins) {
    if (twin.zr) { EXPECT_NE(find(twin.zr), nullptr) << twin.zr; }
    EXPECT_NE(find(twin.pym6sp), nullptr) << twin.pym6sp;
  }
  EXPECT_EQ(find("ZRCheckOption"), nullptr);
  EXPECT_EQ(find("PYM6SPSplitData"), nullptr);
}

TEST_F(ExportedNames, FurtherFunctionsOfThePrintApi) {
  for (const char* name : kFurtherNames) EXPECT_NE(find(name), nullptr) << name;
  // Classes of the library stay inside it.
  for (const char* name : {"store_piece", "map_two_input_result"}) EXPECT_EQ(find(name), nullptr) << name;
}

TEST_F(ExportedNames, SecondNamesForwardUnchanged) {
  using Split = int (*)(const char*, const char*, const char*);
  auto* first = reinterpret_cast<Split>(find("ZRSplitData"));
  auto* second = reinterpret_cast<Split>(find("PYM6SPSeparateData"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second("/nonexistent/job.ovk6", "/nonexistent/a", "/nonexistent/b"), -2901);
  EXPECT_EQ(first("/nonexistent/job.ovk6", "/nonexistent/a", "/nonexistent/b"), -2901);

  using Check = int (*)(int, PYM6SP_OPTION);
  using CheckWithModel = int (*)(int, int8_t, PYM6SP_OPTION);
  auto* check = reinterpret_cast<Check>(find("PYM6SPCheckOption"));
  auto* checkWithModel = reinterpret_cast<CheckWithModel>(find("PYM6SP_CheckOption"));
  ASSERT_TRUE(check && checkWithModel);
  PYM6SP_OPTION refused = pymtest::default_option();
  pymtest::set_field(refused, "resolution", 9);
  for (const PYM6SP_OPTION& option : {pymtest::default_option(), refused}) {
    EXPECT_EQ(check(0, option), checkWithModel(16, 0, option));
    EXPECT_EQ(check(1, option), checkWithModel(16, 1, option));
  }
}

}  // namespace
