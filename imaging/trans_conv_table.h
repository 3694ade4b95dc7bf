#pragma once
// Factors a side-file mask value applies to the white planes: index v is the factor
// for mask value v on a 0..65535 scale (255 leaves white unchanged, 0..5 remove it).
// Multiply in 32 bits or wider: factor times a 16-bit value exceeds int32.
#include <stdint.h>

#include "platform/pym_export.h"

#define TRANS_CONV_TABLE_SIZE 256

#ifdef __cplusplus
extern "C" {
#endif
PYM_EXPORT extern const uint16_t wConvTable[TRANS_CONV_TABLE_SIZE];
#ifdef __cplusplus
}
#endif
