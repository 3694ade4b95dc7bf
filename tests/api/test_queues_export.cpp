// The print-queue, job-sending and image-printing functions leave the shared library by
// their C names, both names where the print API has two.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(QueuesExport, FunctionsAreExportedByTheirCNames) {
  void* library = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const char* const names[] = {
      "PYM_EnumPrinter", "PYM_GetPrinterType", "PYM_GetPrinterAddress", "PYM_IsOnlineAddress",
      "PYM_SUB_GetPID", "GetPrinterType", "PrinterGetAddress", "PrinterGetPMPrinter",
      "PrinterRelease", "PrinterIsOnline", "PrinterIsOnlineLAN", "PrinterIsOnlineUSB",
      "PYM_SendFileWithName", "PYM_SendFileModified", "PYM_SendResource",
      "imageRepWithContentsOfFile", "imageRepWithPNGContentsOfFile", "ReleaseImageRep",
      "ZRPrintFile", "PYM6SPPrintFile", "ZRPrintData", "PYM6SPPrintData", "ZRPrintData_AJD",
      "PYM6SPPrintData_AJD", "ZRCalcOption", "PYM6SPCalcOption", "ZREnumPrinters",
      "PYM6SPEnumPrinters", "ZRCheckStatus", "PYM6SPCheckStatus", "ZRGetCustom",
      "PYM6SPGetCustom"};
  for (const char* name : names) EXPECT_NE(dlsym(library, name), nullptr) << name;
  dlclose(library);
}

}  // namespace
