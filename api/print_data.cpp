#include "api/print_file.h"
#include "api/print_handle.h"
#include "api/print_queues.h"
#include "api/send_prn.h"
#include "jobfile/options/custom_mode.h"
#include "jobfile/options/print_estimate.h"

namespace {

int send_result(int result) {
  if (result == SENDPRN_FILE_OUTPUT_REFUSED) return PRINT_NO_VIEWER;
  return result < 0 ? result + PRINTDATA_SEND_OFFSET : result;
}

}  // namespace

extern "C" int ZRPrintData(const char* printerName, const char* jobPath, const char* title) {
  return send_result(PYM_SendFileWithName(printerName, jobPath, title));
}

extern "C" int ZRPrintData_AJD(const char* printerName, const char* jobPath, int value) {
  return send_result(PYM_SendFileModified(printerName, jobPath, value, 0));
}

extern "C" int ZRCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option) {
  if (const int checked = PYM6SP_CheckOption(PRINTFILE_MODEL, 0, option); checked < 0)
    return checked;
  PYM6SP_ModifyOption(&option);
  if (printTime) *printTime = PYM6SP_GetPrintTimeDisp(PRINTFILE_MODEL, option);
  if (whiteness) *whiteness = PYM6SP_GetWhiteness(option);
  return 0;
}

extern "C" int ZREnumPrinters(PYM_PRINTER_NAME_PROC callback) {
  if (!callback) return 0;
  return PYM_EnumPrinter(PRINTFILE_ENUM_MASK, printerProc, reinterpret_cast<void*>(callback));
}

extern "C" int ZRCheckStatus(void) { return 0; }

extern "C" int ZRGetCustom(void) { return PYM_GetCustomMode(PRINTFILE_MODEL); }

extern "C" int PYM6SPPrintData(const char* printerName, const char* jobPath, const char* title) {
  return ZRPrintData(printerName, jobPath, title);
}
extern "C" int PYM6SPPrintData_AJD(const char* printerName, const char* jobPath, int value) {
  return ZRPrintData_AJD(printerName, jobPath, value);
}
extern "C" int PYM6SPCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option) {
  return ZRCalcOption(printTime, whiteness, option);
}
extern "C" int PYM6SPEnumPrinters(PYM_PRINTER_NAME_PROC callback) { return ZREnumPrinters(callback); }
extern "C" int PYM6SPCheckStatus(void) { return ZRCheckStatus(); }
extern "C" int PYM6SPGetCustom(void) { return ZRGetCustom(); }
