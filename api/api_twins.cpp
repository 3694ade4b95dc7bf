// The second names of the job-tool, status and log functions; they forward unchanged.
#include "api/job_tools.h"
#include "api/log_api.h"
#include "api/status_api.h"
#include "api/api_twins.h"

// Each twin has C linkage, so the name is exported unmangled, and hands back the forwarded
// function's result as it is: a caller meets the EXTRACT_ codes here just as under the first name.
extern "C" int PYM6SPExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath,
                                 THUMBNAIL_SIZE size) {
  return ZRExtractData(jobPath, info, pngPath, size);
}
extern "C" int PYM6SPPrintTime(const char* jobPath, const char* textPath) { return ZRPrintTime(jobPath, textPath); }
// Stack, merge and weighted stack share the block from -2800. A second job that cannot be opened
// is -2802 and the output -2803; -2810 means other ink families here but other resolutions from
// the merge.
extern "C" int PYM6SPStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output) {
  return ZRStackData(firstJob, secondJob, pause, output);
}
extern "C" int PYM6SPMergeData(const char* firstJob, const char* secondJob, const char* output) {
  return ZRMergeData(firstJob, secondJob, output);
}
// The forwarded function has another word in its name, Split. Its codes are counted down from
// JOBTOOL_SPLIT_BASE, so a read failure is -2900 - 4 = -2904. The ZR_OPERATE_ codes use the same
// numbers, so a code means something only together with the function that returned it.
extern "C" int PYM6SPSeparateData(const char* job, const char* firstOutput, const char* secondOutput) {
  return ZRSplitData(job, firstOutput, secondOutput);
}
extern "C" int PYM6SPModifyDivide2(const char* job, const char* output, int first, int second) {
  return ZRModifyDivide2(job, output, first, second);
}
extern "C" int PYM6SPPolyEData(const char* job, const char* output, int setting) {
  return ZRPolyEData(job, output, setting);
}
extern "C" int PYM6SPStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag,
                                   const char* output) {
  return ZRStackData_MMB(firstJob, secondJob, value, flag, output);
}
// The codes count down from JOBTOOL_REVERSAL_BASE: a job start the tool refuses is -3400 - 5 =
// -3405.
extern "C" int PYM6SPReversalData(const char* job, const char* output, int setting) {
  return ZRReversalData(job, output, setting);
}
extern "C" int PYM6SPGetStatus(const char* printerName, const char* statusPath, const char* optionPath,
                               const char* maintPath) {
  return ZRGetStatus(printerName, statusPath, optionPath, maintPath);
}
extern "C" int PYM6SPGetNumber(const char* printerName, const char* digitsPath, const char* serialPath,
                               const char* macPath) {
  return ZRGetNumber(printerName, digitsPath, serialPath, macPath);
}
// The selector decides what `operation` means: an action for ZROperatePrinter, or the request
// index of ZRConfigurePrinter, where `value` goes unused.
extern "C" int PYM6SPControlPrinter(const char* printer, int operation, int value, uint32_t selector) {
  return ZRControlPrinter(printer, operation, value, selector);
}
extern "C" int PYM6SPGetLog(const char* printerName, const char* path) { return ZRGetLog(printerName, path); }
extern "C" int PYM6SPPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                             const char* maintenancePath, long from, long to) {
  return ZRPickLog(rawPath, printPath, operationPath, maintenancePath, from, to);
}

// Settings selector of this printer model's settings file.
constexpr int kThisModelSelector = 16;

// The selector is fixed, so a caller of this name cannot choose another model's settings file.
extern "C" int PYM6SPCheckOption(int flag, PYM6SP_OPTION option) {
  return PYM6SP_CheckOption(kThisModelSelector, flag, option);
}
