#pragma once
// The print-option record exchanged by value through the library's C interface.
// Its byte positions are part of that interface, so the record is packed and
// every offset is pinned below.
#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h>
#include <stdbool.h>
#endif

#include "platform/pym_export.h"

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

static_assert(sizeof(PYM6SP_OPTION) == 724, "option record size");
static_assert(offsetof(PYM6SP_OPTION, outputPath) == 0, "outputPath");
static_assert(offsetof(PYM6SP_OPTION, copies) == 260, "copies");
static_assert(offsetof(PYM6SP_OPTION, title) == 264, "title");
static_assert(offsetof(PYM6SP_OPTION, pageSize) == 392, "pageSize");
static_assert(offsetof(PYM6SP_OPTION, platenHeightSet) == 393, "platenHeightSet");
static_assert(offsetof(PYM6SP_OPTION, platenHeight) == 394, "platenHeight");
static_assert(offsetof(PYM6SP_OPTION, ink) == 395, "ink");
static_assert(offsetof(PYM6SP_OPTION, special) == 396, "special");
static_assert(offsetof(PYM6SP_OPTION, colorMode) == 397, "colorMode");
static_assert(offsetof(PYM6SP_OPTION, resolution) == 398, "resolution");
static_assert(offsetof(PYM6SP_OPTION, ecoMode) == 399, "ecoMode");
static_assert(offsetof(PYM6SP_OPTION, highlight) == 400, "highlight");
static_assert(offsetof(PYM6SP_OPTION, mask) == 401, "mask");
static_assert(offsetof(PYM6SP_OPTION, volumeInk) == 402, "volumeInk");
static_assert(offsetof(PYM6SP_OPTION, doublePrint) == 403, "doublePrint");
static_assert(offsetof(PYM6SP_OPTION, divide) == 404, "divide");
static_assert(offsetof(PYM6SP_OPTION, divideSpan) == 405, "divideSpan");
static_assert(offsetof(PYM6SP_OPTION, pause) == 406, "pause");
static_assert(offsetof(PYM6SP_OPTION, pauseSpan) == 407, "pauseSpan");
static_assert(offsetof(PYM6SP_OPTION, materialBlack) == 408, "materialBlack");
static_assert(offsetof(PYM6SP_OPTION, multiplePass) == 409, "multiplePass");
static_assert(offsetof(PYM6SP_OPTION, transparent) == 410, "transparent");
static_assert(offsetof(PYM6SP_OPTION, transparentColor) == 411, "transparentColor");
static_assert(offsetof(PYM6SP_OPTION, tolerance) == 415, "tolerance");
static_assert(offsetof(PYM6SP_OPTION, minWhite) == 416, "minWhite");
static_assert(offsetof(PYM6SP_OPTION, choke) == 417, "choke");
static_assert(offsetof(PYM6SP_OPTION, nonBleed) == 418, "nonBleed");
static_assert(offsetof(PYM6SP_OPTION, saturation) == 419, "saturation");
static_assert(offsetof(PYM6SP_OPTION, brightness) == 420, "brightness");
static_assert(offsetof(PYM6SP_OPTION, contrast) == 421, "contrast");
static_assert(offsetof(PYM6SP_OPTION, cyanBalance) == 422, "cyanBalance");
static_assert(offsetof(PYM6SP_OPTION, magentaBalance) == 426, "magentaBalance");
static_assert(offsetof(PYM6SP_OPTION, yellowBalance) == 430, "yellowBalance");
static_assert(offsetof(PYM6SP_OPTION, blackBalance) == 434, "blackBalance");
static_assert(offsetof(PYM6SP_OPTION, special1Balance) == 438, "special1Balance");
static_assert(offsetof(PYM6SP_OPTION, special2Balance) == 442, "special2Balance");
static_assert(offsetof(PYM6SP_OPTION, uniDirection) == 446, "uniDirection");
static_assert(offsetof(PYM6SP_OPTION, transFileMode) == 447, "transFileMode");
static_assert(offsetof(PYM6SP_OPTION, transFilePath) == 448, "transFilePath");
static_assert(offsetof(PYM6SP_OPTION, reserved1) == 708, "reserved1");
static_assert(offsetof(PYM6SP_OPTION, reserved2) == 712, "reserved2");
static_assert(offsetof(PYM6SP_OPTION, spare) == 716, "spare");

// Ink sets ("VqInk").
enum {
  PYM6SP_INK_COLOR_ONLY = 0,
  PYM6SP_INK_WHITE_ONLY = 1,
  PYM6SP_INK_WHITE_COLOR = 2,
  PYM6SP_INK_BLACK_ONLY = 3
};

// Resolutions ("VqResolution").
enum {
  PYM6SP_RES_0606 = 0,
  PYM6SP_RES_1212 = 1,
  PYM6SP_RES_1209 = 2,
  PYM6SP_RES_1206 = 3,
  PYM6SP_RES_12HQ = 4
};

// Transparency side-file modes.
enum { PYM6SP_TRANS_NONE = 0, PYM6SP_TRANS_MAKE = 1, PYM6SP_TRANS_APPLY = 2 };

// Bits of reserved1 above its low (environment kind) byte.
#define PYM6SP_RESERVED1_WIDE_CHOKE 0x10000
#define PYM6SP_RESERVED1_API_WHITE 0x20000

// Model bits select a setup file and a sibling library in the driver folder.
enum {
  PYM_MODEL_ZR3 = 1,
  PYM_MODEL_PYM4 = 2,
  PYM_MODEL_PYMPRO = 4,
  PYM_MODEL_PYM6 = 8,
  PYM_MODEL_PYM6SP = 16,  // the model this package serves
  PYM_MODEL_PYM6IS = 32
};

// Setup flags ("SetupMode" of the model's setup file).
#define PYM_SETUP_ALLOW_0606 0x1
#define PYM_SETUP_ALLOW_ZERO_MIN_WHITE 0x2
#define PYM_SETUP_FINE_HQ 0x4

typedef enum PRINT_SUBMODE {
  PRINT_SUBMODE_NORMAL = 0,
  PRINT_SUBMODE_SPECIAL = 1,  // orange and green
  PRINT_SUBMODE_FLUOR = 2
} PRINT_SUBMODE;

PYM_API bool IsSpFlPrintMode(PRINT_SUBMODE mode);
PYM_API bool IsSpecialPrintMode(PRINT_SUBMODE mode);
PYM_API bool IsFluorPrintMode(PRINT_SUBMODE mode);

// 0 when the record is valid, else the code of the first failing check.
PYM_API int PYM6SP_CheckOption(int model, int8_t ignoreSetup, PYM6SP_OPTION option);
// Clears the settings that the ink set, special inks, eco mode and resolution rule out.
PYM_API void PYM6SP_ModifyOption(PYM6SP_OPTION* option);
