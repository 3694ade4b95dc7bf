// The writer, preview and sink functions are reachable by their C names in the shared
// library.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(WriterExport, FunctionsAreExportedByTheirCNames) {
  void* library = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const char* const names[] = {
      "OpenVQSendCmd", "CloseVQSendCmd", "GetVQSendSize", "VQSendFirstCmd",
      "VQSendCompressionCmd", "VQSendLineNoCmd", "VQSendRasterCmd", "VQSendEndGraphicCmd",
      "VQGetWhetherBeforePrint", "VQSendJobLayoutCmd", "VQSendJobLayoutCmd_BODY",
      "VQSendDotNumCmd", "VQSendDotNum2Cmd", "VQSendPreviewCmd", "VQSendTempFileData",
      "VQSendEndJobCmd", "VQSendLastNULL", "VQSendJobChkSumCmd", "OpenVQMakePreViewParam",
      "CloseVQMakePreViewParam", "VQMakePreview", "VQMakePreviewX", "VQGetPreviewRAW",
      "VQGetPreviewPNG", "Bilinear", "OpenSendDataParam", "CloseVQSendDataParam", "VQSendData",
      "GetProcessID"};
  for (const char* name : names) EXPECT_NE(dlsym(library, name), nullptr) << name;
  // Helpers of the sink stay inside the library.
  for (const char* name : {"SendToSpooler", "FileOutData", "SendTmpData", "WriteSendData"})
    EXPECT_EQ(dlsym(library, name), nullptr) << name;
  dlclose(library);
}

}  // namespace
