#pragma once
// The status block's items as CSV rows: the item tables, the CSV writer and the plain
// data-file writers of the status and number functions.
#include <stddef.h>
#include <stdint.h>

#include "platform/pym_export.h"

typedef struct _TITEM_ {
  const char* name;  // NULL ends a table
  int32_t offset;    // of the first element in the status block
  uint32_t format;   // STATUS_FORMAT_*
  uint32_t size;     // bytes an element
  uint32_t count;    // consecutive elements
} _TITEM_;

enum {
  STATUS_FORMAT_DECIMAL = 0,
  STATUS_FORMAT_HEX = 1,
  STATUS_FORMAT_VERSION = 2,
  STATUS_FORMAT_IPV4 = 3,
  STATUS_FORMAT_DATE = 4,
  STATUS_FORMAT_TEXT = 5,
  STATUS_FORMAT_REMAINING = 6,
};

// The printer's realtime status as the status functions hold it.
enum { STATUS_BLOCK_SIZE = 696, STATUS_NETWORK_PAYLOAD_SIZE = 724 };

#ifdef __cplusplus
extern "C" {
#endif
PYM_EXPORT extern const _TITEM_ itemStatus[];
PYM_EXPORT extern const _TITEM_ itemOption[];
PYM_EXPORT extern const _TITEM_ itemMaint[];
#ifdef __cplusplus
}
#endif

// 0, -1 the file cannot be created, -2 an item lies beyond `length` (earlier rows stay).
// An empty path writes to standard output.
PYM_API int WriteCsvFile(const char* path, const uint8_t* block, size_t length, const _TITEM_* table);
PYM_API int WriteStatFile(const char* path, const uint8_t* block, size_t length);
PYM_API int WriteOptFile(const char* path, const uint8_t* block, size_t length);
PYM_API int WriteMaintFile(const char* path, const uint8_t* block, size_t length);
// 0, -1 cannot be created, -2 fewer bytes written than asked. Empty path: standard output.
PYM_API int WriteDataFile(const char* path, const void* bytes, size_t length);
// WriteDataFile of a text without its terminator; a NULL text writes an empty file.
PYM_API int WriteNumberFile(const char* path, const char* text);

#ifdef __cplusplus
#include <string_view>

namespace pym::api {
// How a CSV row is written when its item lies beyond the bytes given.
enum class RowBeyondLength { Fail, Dash };
int write_csv_file(const char* path, const uint8_t* block, size_t length, const _TITEM_* table,
                   RowBeyondLength beyond);
// WriteNumberFile of a text that need not end in a zero byte.
PYM_EXPORT int write_number_file(const char* path, std::string_view text);
}  // namespace pym::api
#endif
