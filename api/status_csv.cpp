// The status block's items written as CSV rows, and the plain data files.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "api/csv_field.h"
#include "api/local_time_text.h"
#include "api/status_items.h"

namespace pym::api {
namespace {

// Standard output belongs to the whole process, so closing it here would break later writes.
// unique_ptr does not call the deleter for the null of a failed fopen.
struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != stdout) std::fclose(file);
    else std::fflush(file);
  }
};
using OutputFile = std::unique_ptr<std::FILE, FileCloser>;

// Standard output for an empty path; it is flushed, never closed.
OutputFile open_output(const char* path, const char* mode) {
  if (!path || *path == '\0') return OutputFile(stdout);
  return OutputFile(std::fopen(path, mode));
}


// Takes the highest byte first: 01 02 gives 258. Beyond four bytes the first ones are shifted out;
// decimal_text drops such a value.
std::uint32_t be_value(const std::uint8_t* bytes, std::uint32_t size) {
  std::uint32_t value = 0;
  for (std::uint32_t i = 0; i < size; ++i) value = value << 8 | bytes[i];
  return value;
}

// Four bytes are signed, one or two unsigned: FF FF FF FF gives -1, FF FF gives 65535.
std::string decimal_text(const std::uint8_t* element, std::uint32_t size) {
  const std::uint32_t value = be_value(element, size);
  if (size == 4) return std::to_string(static_cast<std::int32_t>(value));
  if (size == 1 || size == 2) return std::to_string(value);
  return "-";
}

std::string hex_text(const std::uint8_t* element, std::uint32_t size) {
  if (size != 1 && size != 2 && size != 4) return "-";
  char text[16];
  // The width is two digits a byte, zero-filled: the bytes 00 1A give 001A.
  std::snprintf(text, sizeof text, "%0*X", static_cast<int>(size * 2), be_value(element, size));
  return text;
}

// Gives the text of one cell. A size that does not suit the format gives "-" rather than an error,
// so the row keeps its number of columns.
std::string element_text(const _TITEM_& item, const std::uint8_t* element) {
  char text[160];
  switch (item.format) {
    case STATUS_FORMAT_DECIMAL: return decimal_text(element, item.size);
    case STATUS_FORMAT_HEX: return hex_text(element, item.size);
    case STATUS_FORMAT_VERSION:
      if (item.size != 4) return "-";
      // The bytes 01 02 00 03 give 1.02.0003.
      std::snprintf(text, sizeof text, "%x.%02X.%04X", element[0], element[1], be_value(element + 2, 2));
      return text;
    case STATUS_FORMAT_IPV4:
      if (item.size != 4) return "-";
      std::snprintf(text, sizeof text, "%d.%d.%d.%d", element[0], element[1], element[2], element[3]);
      return text;
    case STATUS_FORMAT_DATE:
      if (item.size != 4) return "-";
      return local_time_text(static_cast<std::int32_t>(be_value(element, 4)) + kPrinterEpochOffset);
    case STATUS_FORMAT_TEXT: {
      // A text that fills its item has no zero byte; the item's size then ends it, so the next
      // item's bytes are not read.
      const auto* end = static_cast<const std::uint8_t*>(std::memchr(element, 0, item.size));
      const std::size_t length = end ? static_cast<std::size_t>(end - element) : item.size;
      return csv_quoted(std::string_view(reinterpret_cast<const char*>(element), length));
    }
    case STATUS_FORMAT_REMAINING: {
      if (item.size != 2) return "-";
      const std::uint32_t value = be_value(element, 2);
      // 0xFFFF stands for no value, while 0 is still written as 0.
      return value == 0xFFFF ? "-" : std::to_string(value);
    }
    default: return "-";
  }
}

bool item_fits(const _TITEM_& item, std::size_t length) {
  if (item.offset < 0) return false;
  // The sum is made in 64 bits, where 32-bit sizes and counts cannot wrap. "Fatal Error" ends at 8
  // + 2 * 20 = 48.
  const std::uint64_t end = static_cast<std::uint64_t>(item.offset) +
                            static_cast<std::uint64_t>(item.size) * static_cast<std::uint64_t>(item.count);
  return end <= length;
}

// A row that does not fit still gets `count` cells, each "-", and `block` is not read for it, so
// it may be null.
std::string row_text(const _TITEM_& item, const std::uint8_t* block, bool fits) {
  std::string row = csv_quoted(item.name);
  for (std::uint32_t k = 0; k < item.count; ++k) {
    row += ',';
    row += fits ? element_text(item, block + item.offset + static_cast<std::size_t>(k) * item.size) : "-";
  }
  return row + '\n';
}

}  // namespace

int write_csv_file(const char* path, const std::uint8_t* block, std::size_t length, const _TITEM_* table,
                   RowBeyondLength beyond) {
  OutputFile file = open_output(path, "w");
  if (!file) return -1;
  // The row with a null name ends the table; a null table leaves an empty file.
  for (const _TITEM_* item = table; item && item->name; ++item) {
    const bool fits = block && item_fits(*item, length);
    if (!fits && beyond == RowBeyondLength::Fail) return -2;
    const std::string row = row_text(*item, block, fits);
    std::fwrite(row.data(), 1, row.size(), file.get());
  }
  return 0;
}

int write_number_file(const char* path, std::string_view text) {
  return WriteDataFile(path, text.data(), text.size());
}

}  // namespace pym::api

// A block of 696 bytes with itemStatus returns -2 at "Circulation Start Time", which ends at 700 +
// 4 = 704, after the rows before it are written.
extern "C" int WriteCsvFile(const char* path, const uint8_t* block, size_t length, const _TITEM_* table) {
  return pym::api::write_csv_file(path, block, length, table, pym::api::RowBeyondLength::Fail);
}

extern "C" int WriteStatFile(const char* path, const uint8_t* block, size_t length) {
  return WriteCsvFile(path, block, length, itemStatus);
}

// The furthest option item ends at 304 + 4 = 308, so 308 bytes are enough.
extern "C" int WriteOptFile(const char* path, const uint8_t* block, size_t length) {
  return WriteCsvFile(path, block, length, itemOption);
}

// The furthest item here ends at 428 + 4 = 432.
extern "C" int WriteMaintFile(const char* path, const uint8_t* block, size_t length) {
  return WriteCsvFile(path, block, length, itemMaint);
}

extern "C" int WriteNumberFile(const char* path, const char* text) {
  return pym::api::write_number_file(path, text ? std::string_view(text) : std::string_view());
}

extern "C" int WriteDataFile(const char* path, const void* bytes, size_t length) {
  pym::api::OutputFile file = pym::api::open_output(path, "wb");
  if (!file) return -1;
  // Leaves before fwrite because `bytes` may be null here: WriteNumberFile passes an empty view
  // for a null text. The file has already been created or emptied by then.
  if (length == 0) return 0;
  return std::fwrite(bytes, 1, length, file.get()) == length ? 0 : -2;
}
