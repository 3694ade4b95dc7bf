/* The print API of libPYM6SPApi: print, job-tool and status functions of the
 * direct-to-garment printers, each under its ZR name and its PYM6SP name.
 * Self-contained C; link with `pkg-config --libs PYM6SPApi`. */
#ifndef PYM6SPAPI_H
#define PYM6SPAPI_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
#define PYM6SP_PUBLIC extern "C"
#else
#define PYM6SP_PUBLIC extern
#endif

/* Every print option of one job, passed by value: 724 bytes, packed. */
#pragma pack(push, 1)
typedef struct PYM6SP_OPTION {
  char outputPath[260];     // job file to write; empty for the print queue
  int32_t copies;           // 1 to 999
  char title[128];          // NUL-padded, not always terminated
  uint8_t pageSize;         // "16x21" .. "18x22" (0 to 6)
  uint8_t platenHeightSet;
  uint8_t platenHeight;     // "A" to "H" (0 to 7)
  uint8_t ink;              // PYM6SP_INK_*
  uint8_t special;          // PRINT_SUBMODE
  uint8_t colorMode;        // 0 "Vibrant", 1 "Natural"
  uint8_t resolution;       // PYM6SP_RES_*
  uint8_t ecoMode;
  uint8_t highlight;
  uint8_t mask;
  uint8_t volumeInk;
  uint8_t doublePrint;
  uint8_t divide;
  uint8_t divideSpan;
  uint8_t pause;
  uint8_t pauseSpan;
  uint8_t materialBlack;
  uint8_t multiplePass;
  uint8_t transparent;
  int32_t transparentColor;  // 24-bit colour to knock out
  uint8_t tolerance;
  uint8_t minWhite;
  uint8_t choke;
  uint8_t nonBleed;
  uint8_t saturation;
  uint8_t brightness;
  uint8_t contrast;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  int32_t special1Balance;
  int32_t special2Balance;
  uint8_t uniDirection;
  uint8_t transFileMode;     // PYM6SP_TRANS_*
  char transFilePath[260];   // not always terminated
  int32_t reserved1;         // low byte environment kind; PYM6SP_RESERVED1_* bits
  int32_t reserved2;         // application version word, -1 for none
  uint8_t spare[8];
} PYM6SP_OPTION;
#pragma pack(pop)

/* A print handle; callers see only the pointer. */
typedef struct PRINTER_PARAM PRINTER_PARAM;

/* A band: width in pixels (the platen's width) and lines. */
typedef struct PYM_BAND_SIZE {
  int32_t width;
  int32_t lines;
} PYM_BAND_SIZE;

/* A corner of the image on the platen, 600-dpi pixels from its top-left corner. */
typedef struct ZRPOINT {
  int32_t x;
  int32_t y;
} ZRPOINT;

/* What ZRExtractData reads from a job file: 234 bytes, packed. */
#pragma pack(push, 1)
typedef struct EXTRACT_INFO {
  char jobName[128];
  char jobTime[20];  // local "%d/%m/%Y %H:%M", empty without a time stamp
  char platenName[8];
  uint8_t hasPlatenHeight;
  uint8_t platenHeight;
  uint8_t inkSet;  // 0 colour, 1 white only, 2 colour and white, 3 black only
  uint8_t specialInk;
  uint8_t colorMode;
  uint8_t ecoMode;
  uint8_t resolution;
  uint8_t highlight;
  uint8_t mask;
  uint8_t colorVolume;
  uint8_t enhanceBlack;
  int32_t printTime;
  int32_t whiteMax;
  uint8_t divide;
  uint8_t divideValue;
  uint8_t pause;
  uint8_t pauseValue;
  uint8_t blackInk;
  uint8_t multiPass;
  uint8_t transparent;
  uint32_t transparentColor;  // 0x00BBGGRR
  uint8_t tolerance;
  uint8_t whiteMin;
  uint8_t choke;
  uint8_t nonBleed;
  uint8_t saturation;
  uint8_t brightness;
  uint8_t contrast;
  int32_t balance[4];  // cyan, magenta, yellow, black
  int32_t special1Balance;
  int32_t special2Balance;
  uint8_t uniDirection;
  int32_t colorInk;  // 1/100 ml
  int32_t specialInk100;
  int32_t whiteInk;
  int32_t printCount;
} EXTRACT_INFO;
#pragma pack(pop)

/* Maximum thumbnail width in the low half, height in the high half; 0 leaves a side free. */
typedef int64_t THUMBNAIL_SIZE;

/* One model bit (low 24 bits) and one connection bit (high 8 bits); 0 means no queue. */
typedef uint32_t PYM_PRINTER_TYPE;
#define PYM_PRINTER_MODEL_PYM6 0x08u
#define PYM_PRINTER_MODEL_PYM6SP 0x10u
#define PYM_PRINTER_NETWORK 0x20000000u
#define PYM_PRINTER_USB 0x40000000u
#define PYM_PRINTER_FILE_OUTPUT 0x80000000u
/* Buffer size of PYM_GetPrinterAddress, terminator included. */
#define PYM_PRINTER_ADDRESS_SIZE 260

/* ZREnumPrinters: each print queue's name; return true to go on. */
typedef bool (*PYM_PRINTER_NAME_PROC)(const char* printerName);
/* PYM_EnumPrinter: the queue's type, its name (valid during the call) and `user`. */
typedef bool (*PYM_ENUM_PRINTER_PROC)(PYM_PRINTER_TYPE type, const char* name, void* user);

PYM6SP_PUBLIC int ZRCheckStatus(void);
PYM6SP_PUBLIC int PYM6SPCheckStatus(void);
PYM6SP_PUBLIC int ZRCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option);
PYM6SP_PUBLIC int PYM6SPCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option);
PYM6SP_PUBLIC int ZRGetCustom(void);
PYM6SP_PUBLIC int PYM6SPGetCustom(void);
PYM6SP_PUBLIC int ZREnumPrinters(PYM_PRINTER_NAME_PROC callback);
PYM6SP_PUBLIC int PYM6SPEnumPrinters(PYM_PRINTER_NAME_PROC callback);
PYM6SP_PUBLIC int ZROpenPrinter(PRINTER_PARAM** handle, const char* printerName, PYM6SP_OPTION option);
PYM6SP_PUBLIC int PYM6SPOpenPrinter(PRINTER_PARAM** handle, const char* printerName, PYM6SP_OPTION option);
PYM6SP_PUBLIC int ZROpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option);
PYM6SP_PUBLIC int PYM6SPOpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option);
PYM6SP_PUBLIC int ZRClosePrinter(PRINTER_PARAM* handle);
PYM6SP_PUBLIC int PYM6SPClosePrinter(PRINTER_PARAM* handle);
PYM6SP_PUBLIC int ZRProcessImage(PRINTER_PARAM* handle, PYM_BAND_SIZE size, const unsigned char* rgb, int y);
PYM6SP_PUBLIC int PYM6SPProcessImage(PRINTER_PARAM* handle, PYM_BAND_SIZE size, const unsigned char* rgb, int y);
PYM6SP_PUBLIC int ZRProcessImage_RGBA(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba, int y, bool keepWhite);
PYM6SP_PUBLIC int PYM6SPProcessImage_RGBA(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba, int y, bool keepWhite);
PYM6SP_PUBLIC int ZRProcessImage_RGBA_SP(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba, const unsigned char* special, int y, bool keepWhite);
PYM6SP_PUBLIC int PYM6SPProcessImage_RGBA_SP(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba, const unsigned char* special, int y, bool keepWhite);
PYM6SP_PUBLIC int ZRPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight, const char* imagePath, bool keepWhite, PYM6SP_OPTION option);
PYM6SP_PUBLIC int PYM6SPPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight, const char* imagePath, bool keepWhite, PYM6SP_OPTION option);
PYM6SP_PUBLIC int ZRPrintData(const char* printerName, const char* jobPath, const char* title);
PYM6SP_PUBLIC int PYM6SPPrintData(const char* printerName, const char* jobPath, const char* title);
PYM6SP_PUBLIC int ZRPrintData_AJD(const char* printerName, const char* jobPath, int value);
PYM6SP_PUBLIC int PYM6SPPrintData_AJD(const char* printerName, const char* jobPath, int value);
PYM6SP_PUBLIC int ZRExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath, THUMBNAIL_SIZE size);
PYM6SP_PUBLIC int PYM6SPExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath, THUMBNAIL_SIZE size);
PYM6SP_PUBLIC int ZRPrintTime(const char* jobPath, const char* textPath);
PYM6SP_PUBLIC int PYM6SPPrintTime(const char* jobPath, const char* textPath);
PYM6SP_PUBLIC int ZRStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output);
PYM6SP_PUBLIC int PYM6SPStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output);
PYM6SP_PUBLIC int ZRMergeData(const char* firstJob, const char* secondJob, const char* output);
PYM6SP_PUBLIC int PYM6SPMergeData(const char* firstJob, const char* secondJob, const char* output);
PYM6SP_PUBLIC int ZRSplitData(const char* job, const char* firstOutput, const char* secondOutput);
PYM6SP_PUBLIC int PYM6SPSeparateData(const char* job, const char* firstOutput, const char* secondOutput);
PYM6SP_PUBLIC int ZRModifyDivide2(const char* job, const char* output, int first, int second);
PYM6SP_PUBLIC int PYM6SPModifyDivide2(const char* job, const char* output, int first, int second);
PYM6SP_PUBLIC int ZRPolyEData(const char* job, const char* output, int setting);
PYM6SP_PUBLIC int PYM6SPPolyEData(const char* job, const char* output, int setting);
PYM6SP_PUBLIC int ZRStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag, const char* output);
PYM6SP_PUBLIC int PYM6SPStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag, const char* output);
PYM6SP_PUBLIC int ZRReversalData(const char* job, const char* output, int setting);
PYM6SP_PUBLIC int PYM6SPReversalData(const char* job, const char* output, int setting);
PYM6SP_PUBLIC int ZRControlPrinter(const char* printer, int operation, int value, uint32_t selector);
PYM6SP_PUBLIC int PYM6SPControlPrinter(const char* printer, int operation, int value, uint32_t selector);
PYM6SP_PUBLIC int ZRGetStatus(const char* printerName, const char* statusPath, const char* optionPath, const char* maintPath);
PYM6SP_PUBLIC int PYM6SPGetStatus(const char* printerName, const char* statusPath, const char* optionPath, const char* maintPath);
PYM6SP_PUBLIC int ZRGetNumber(const char* printerName, const char* digitsPath, const char* serialPath, const char* macPath);
PYM6SP_PUBLIC int PYM6SPGetNumber(const char* printerName, const char* digitsPath, const char* serialPath, const char* macPath);
PYM6SP_PUBLIC int ZRGetLog(const char* printerName, const char* path);
PYM6SP_PUBLIC int PYM6SPGetLog(const char* printerName, const char* path);
PYM6SP_PUBLIC int ZRPickLog(const char* rawPath, const char* printPath, const char* operationPath, const char* maintenancePath, long from, long to);
PYM6SP_PUBLIC int PYM6SPPickLog(const char* rawPath, const char* printPath, const char* operationPath, const char* maintenancePath, long from, long to);

/* The option check with this model's settings; `flag` set grants every setup
 * permission. 0, or -1101 to -1143. */
PYM6SP_PUBLIC int PYM6SPCheckOption(int flag, PYM6SP_OPTION option);

/* Job files sent to a print queue (a file-output queue: to the job-file viewer). */
PYM6SP_PUBLIC int PYM_SendFileWithName(const char* queue, const char* path, const char* title);
PYM6SP_PUBLIC int PYM_SendFileModified(const char* queue, const char* path, int value, int reserved);
PYM6SP_PUBLIC int PYM_SendResource(const char* queue, const char* name);

/* Print queues. */
PYM6SP_PUBLIC PYM_PRINTER_TYPE PYM_GetPrinterType(const char* name);
PYM6SP_PUBLIC bool PYM_GetPrinterAddress(char* address, const char* name);
PYM6SP_PUBLIC bool PYM_IsOnlineAddress(const char* address);
PYM6SP_PUBLIC int PYM_EnumPrinter(uint32_t mask, PYM_ENUM_PRINTER_PROC callback, void* user);

/* Reduces the option's title to its last path component. */
PYM6SP_PUBLIC void FixJobName(PYM6SP_OPTION* option);
/* Process id of a running program of that name, else -1. */
PYM6SP_PUBLIC int GetProcessID(const char* name);

#endif
