// The print handle's second names; they forward unchanged.
#include "api/print_handle.h"

int PYM6SPOpenPrinter(PRINTER_PARAM** handle, const char* printerName, PYM6SP_OPTION option) {
  return ZROpenPrinter(handle, printerName, option);
}

int PYM6SPOpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option) {
  return ZROpenPrinterFile(handle, stream, option);
}

int PYM6SPProcessImage(PRINTER_PARAM* handle, PYM_BAND_SIZE size, const unsigned char* rgb, int y) {
  return ZRProcessImage(handle, size, rgb, y);
}

int PYM6SPProcessImage_RGBA(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba, int y,
                            bool keepWhite) {
  return ZRProcessImage_RGBA(handle, size, rgba, y, keepWhite);
}

int PYM6SPProcessImage_RGBA_SP(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba,
                               const unsigned char* special, int y, bool keepWhite) {
  return ZRProcessImage_RGBA_SP(handle, size, rgba, special, y, keepWhite);
}

int PYM6SPClosePrinter(PRINTER_PARAM* handle) { return ZRClosePrinter(handle); }
