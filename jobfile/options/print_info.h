#pragma once
// What the imaging pipeline and the command writer take from the print options.
// These records use the compiler's natural C layout; their sizes are pinned below.
#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h>
#endif

#include "jobfile/options/environ_data.h"
#include "jobfile/options/pym6sp_option.h"
#include "platform/pym_export.h"

typedef enum WHITE_IN_TYPE {
  WHITE_IN_MATERIAL_BLACK = 1,  // white and colour with material black
  WHITE_IN_WHITE_COLOR = 2,     // white and colour
  WHITE_IN_OTHER = 3            // every other ink set
} WHITE_IN_TYPE;

typedef enum COMPRESSION_TYPE {
  COMPRESSION_NONE = 0,
  COMPRESSION_PACKBITS = 1,
  COMPRESSION_ZLIB = 2
} COMPRESSION_TYPE;

typedef enum BINARIZATION_TYPE {
  BINARIZATION_DITHER = 0,
  BINARIZATION_DIFFUSION = 1,
  BINARIZATION_CASE = 4,  // two bits a pixel
  BINARIZATION_DIFFUSION_VARIABLE = 6
} BINARIZATION_TYPE;

// Resolution kinds of OUTPUT_INFO.
enum { RESOLUTION_KIND_600 = 0, RESOLUTION_KIND_1200 = 3, RESOLUTION_KIND_900 = 4 };

// Resolution kinds across and down, as the band stages take them by value.
typedef struct RESOLUTION {
  int32_t horizontal;
  int32_t vertical;
} RESOLUTION;

// One platen: size and offsets in 600-dpi pixels.
typedef struct PLATEN_INFO {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t offsetX;
  int32_t offsetY;
} PLATEN_INFO;

#define PLATEN_TBL_ROWS 7
// Indexed by the option's pageSize.
extern const PLATEN_INFO PlatenTbl[PLATEN_TBL_ROWS];

typedef struct PRINT_INFO {
  int32_t ink;
  int32_t submode;  // PRINT_SUBMODE
  PLATEN_INFO platen;
  int32_t platenHeightSet;
  int32_t platenHeight;
  int32_t compression;  // COMPRESSION_TYPE
  int32_t compressionThreshold;  // percent
  int32_t copies;
  char comment[129];  // not used by the writer
  char title[129];
  int8_t headFastMove;
  int32_t reserved0;
  int8_t uniDirection;
  int8_t checksumMode;
  int8_t secondWriterFlag;
  int32_t whiteLayer;
  int8_t materialBlack;
  int8_t multiplePass;
  int32_t doublePrint;
  int8_t forceColour;  // forced colour mode of the job header
} PRINT_INFO;

typedef struct WHITEDATA_TYPE {
  int8_t white;
  int32_t whiteKind;  // WHITE_IN_TYPE
  int32_t reserved0;
  int32_t chokeX;
  int32_t chokeY;
  int8_t asBase;
  int32_t whiteLevel;
  int32_t mask;
  int32_t printTime;
  int32_t highlight;
  int32_t whiteCeiling;  // 16-bit scale
  int32_t whiteFloor;    // 16-bit scale
  int32_t whiteSwitch;
  int32_t whiteness;
  int32_t minWhite;
  int32_t passMode;
  int32_t whitenessBase;
  int8_t scaled095;  // white amounts and volumes scaled by 0.95
  int8_t eco;
  int8_t nonBleed;
  int8_t reserved1;
} WHITEDATA_TYPE;

typedef struct OUTPUT_INFO {
  int32_t resolutionX;  // RESOLUTION_KIND_*
  int32_t resolutionY;
  int8_t highQuality;
  int32_t outputKind;
  int32_t previewMode;  // 0 none, 1 before the layers (file), 2 after them (printer)
  int8_t autoSetting;
  WHITEDATA_TYPE white;
  int8_t transparent;
  int32_t transparentColor;
  int32_t tolerance;
  int32_t saturation;
  int32_t brightness;
  int32_t contrast;
  int8_t pause;
  int32_t pauseSpan;
  int8_t divide;
  int32_t divideSpan;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  int32_t special1Balance;
  int32_t special2Balance;
  int32_t colorMode;
  int32_t volumeStep;  // 10 - volumeInk
  char lutPath[260];
  char calibrationPath[260];
  char improvePath[260];
  int32_t inkLimit;  // percent
  int32_t halftoneFlag;
  int32_t binarizationType;  // BINARIZATION_TYPE
  int8_t cmykInputCalibrated;
  float inkLimitFactor;
  int32_t reserved0;
  int8_t whiteOff;
  int32_t transFileMode;
  char transFilePath[260];
  int8_t forTrans;
  int8_t doubleWidth;
  uint8_t reserved[534];
  int32_t planeMask;
  int32_t dotMask;
  ENVIRON_DATA environment;
} OUTPUT_INFO;

typedef struct LAYER_INFO {
  int8_t withColour;
  int32_t white1;
  int32_t white2;
  int32_t whiteMode;
  int32_t passes;
  int32_t volumeIndex;
} LAYER_INFO;

static_assert(sizeof(PLATEN_INFO) == 52, "platen row size");
static_assert(sizeof(PRINT_INFO) == 364, "print info size");
static_assert(offsetof(PRINT_INFO, platen) == 8, "platen");
static_assert(offsetof(PRINT_INFO, copies) == 76, "copies");
static_assert(offsetof(PRINT_INFO, title) == 209, "title");
static_assert(offsetof(PRINT_INFO, headFastMove) == 338, "headFastMove");
static_assert(offsetof(PRINT_INFO, forceColour) == 360, "forceColour");
static_assert(sizeof(WHITEDATA_TYPE) == 72, "white settings size");
static_assert(offsetof(WHITEDATA_TYPE, scaled095) == 68, "scaled095");
static_assert(sizeof(OUTPUT_INFO) == 1860, "output info size");
static_assert(offsetof(OUTPUT_INFO, white) == 24, "white");
static_assert(offsetof(OUTPUT_INFO, lutPath) == 168, "lutPath");
static_assert(offsetof(OUTPUT_INFO, transFilePath) == 980, "transFilePath");
static_assert(offsetof(OUTPUT_INFO, planeMask) == 1776, "planeMask");
static_assert(offsetof(OUTPUT_INFO, environment) == 1784, "environment");
static_assert(sizeof(LAYER_INFO) == 24, "layer size");
static_assert(sizeof(RESOLUTION) == 8, "resolution size");

PYM_API PRINT_INFO PYM6SP_OptionToPrintInfo(PYM6SP_OPTION option);
// toFile: the job goes to a file rather than to the printer.
PYM_API OUTPUT_INFO PYM6SP_OptionToOutputInfo(int8_t toFile, PYM6SP_OPTION option);
