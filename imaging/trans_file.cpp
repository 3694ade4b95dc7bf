/*
 * Turns RGB bands into a sparse file of grey mask rows and reads such a file back as full rows.
 * The maker sends a header when it is opened, then two records for a row with a value below 255;
 * other rows are left out. The reader holds one decoded row with its line number and moves only
 * forward, so rows have to be made and asked for in rising line order. Packed and raw rows carry
 * no flag: data shorter than the pixels it covers is packed.
 */
#include "imaging/trans_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "imaging/band_header.h"
#include "imaging/grey_value.h"
#include "imaging/img_process_param.h"
#include "imaging/packbits.h"
#include "imaging/stage_handle.h"
#include "jobfile/writer/send_cmd_param.h"
#include "jobfile/vq_format.h"

namespace vq = pym::vq;

// The writer is a plain pointer and is not deleted with the maker. The two buffers are width bytes
// long and are reused from row to row.
struct _MAKE_TRANS_FILE_PARAM {
  _SENDCMD_PARAM* writer = nullptr;  // NULL: nothing is written
  int width = 0;
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> packed;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct _APPLY_TRANS_FILE_PARAM {
  std::unique_ptr<std::FILE, FileCloser> file;
  int width = 0;
  int bufferedLine = -1;  // INT_MAX after the end of the file
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> data;  // a row's data as read, decoded into `row` from here
};

namespace {

constexpr std::uint8_t kClear = 255;
constexpr int kPackBitsThreshold = 99;
constexpr std::size_t kLineRecordSize = 16;
constexpr std::size_t kRowHeaderSize = 12;
constexpr std::size_t kRowLead = 8;
constexpr std::size_t kRowTrail = 10;
constexpr std::uint32_t kRowFixedLength = 4;  // lead and trail

int send(_SENDCMD_PARAM& w, std::span<const std::uint8_t> bytes, bool last) {
  return w.send(bytes.data(), static_cast<int>(bytes.size()), w.user, last ? 1 : 0, w.stream, 0);
}

int write_header(_SENDCMD_PARAM& w, int width, int byte10, int byte11) {
  std::uint8_t h[VQTRANS_HEADER_SIZE] = {};
  vq::store_command_header(h, 0x0000, 8);
  pym::store_be16(h + 8, static_cast<std::uint16_t>(width));
  h[10] = static_cast<std::uint8_t>(byte10);
  h[11] = static_cast<std::uint8_t>(byte11);
  return send(w, h, true);
}

// The line-number and row records of one mask row that has a pixel below 255.
int write_row(_MAKE_TRANS_FILE_PARAM& m, int line, int lead, int trail) {
  std::uint8_t number[kLineRecordSize] = {};
  vq::store_command_header(number, vq::code::kLineNumber, 8);
  pym::store_be16(number + 8, static_cast<std::uint16_t>(line));
  int r = send(*m.writer, number, true);
  if (r < 0) return r;

  const std::span<const std::uint8_t> raw(m.row.data() + lead,
                                          static_cast<std::size_t>(m.width - lead - trail));
  std::span<const std::uint8_t> data = raw;
  const auto packed = pym::packbits_encode(raw, m.packed);
  // The division truncates: 100 raw bytes give a limit of 99, so at most 97 packed bytes are
  // taken; 4 raw bytes give 3, so a 2-byte packing is dropped. Packed data is therefore shorter
  // than the raw data, which read_row relies on to tell them apart.
  if (packed && static_cast<long long>(*packed) + 1 <
                    static_cast<long long>(kPackBitsThreshold) * static_cast<long long>(raw.size()) / 100)
    data = std::span<const std::uint8_t>(m.packed.data(), *packed);

  std::uint8_t header[kRowHeaderSize] = {};
  // The length counts lead, trail and data: 30 data bytes give 34.
  vq::store_command_header(header, vq::code::kRasterK,
                           static_cast<std::uint32_t>(data.size()) + kRowFixedLength);
  pym::store_be16(header + kRowLead, static_cast<std::uint16_t>(lead));
  pym::store_be16(header + kRowTrail, static_cast<std::uint16_t>(trail));
  // Sent with last = 0, because the data that follows belongs to the same record.
  r = send(*m.writer, header, false);
  if (r < 0) return r;
  return send(*m.writer, data, true);
}

void grey_row(const std::uint8_t* rgb, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, rgb += 3)
    out[x] = pym::grey_value(rgb);
}

// The count in got lets the caller tell a clean end of file from a cut record. Zero bytes succeed
// without touching the file or the buffer.
bool read_exact(std::FILE* f, std::uint8_t* out, std::size_t n, std::size_t* got) {
  *got = n ? std::fread(out, 1, n, f) : 0;
  return *got == n;
}

bool is_record(const std::uint8_t* p, std::uint16_t code) {
  return p[0] == vq::kSharpByte && p[1] == vq::kSharpByte && pym::load_be16(p + 2) == code;
}

// Reads the row record after a line-number record into the row buffer.
int read_row(_APPLY_TRANS_FILE_PARAM& a) {
  std::uint8_t header[kRowHeaderSize];
  std::size_t got = 0;
  if (!read_exact(a.file.get(), header, kRowHeaderSize, &got) || !is_record(header, vq::code::kRasterK))
    return VQTRANS_BAD_ROW_HEADER;
  const std::uint32_t length = pym::load_be32(header + vq::command::kLength);
  const int lead = pym::load_be16(header + kRowLead);
  const int trail = pym::load_be16(header + kRowTrail);
  const long long pixels = static_cast<long long>(a.width) - lead - trail;
  // The test against 4 comes first, since the unsigned subtraction would wrap below it. With width
  // 100, lead 10 and trail 20, 70 pixels remain and a length of 4 to 74 is accepted.
  if (length < kRowFixedLength || pixels < 0 || length - kRowFixedLength > pixels)
    return VQTRANS_ROW_TOO_LONG;
  const std::size_t dataLength = length - kRowFixedLength;
  // Lead and trail are not stored, so the whole row is reset first; otherwise values of the row
  // before would remain at its ends.
  std::fill(a.row.begin(), a.row.end(), kClear);
  a.data.resize(dataLength);
  if (!read_exact(a.file.get(), a.data.data(), dataLength, &got)) return VQTRANS_SHORT_ROW;
  const std::span<std::uint8_t> target(a.row.data() + lead, static_cast<std::size_t>(pixels));
  // For 70 pixels, 30 data bytes are unpacked and 70 are copied as they are.
  if (static_cast<long long>(dataLength) < pixels) {
    if (!pym::packbits_decode(a.data, target)) return VQTRANS_BAD_ROW_DATA;
  } else {
    std::copy(a.data.begin(), a.data.end(), target.begin());
  }
  const std::size_t padding = vq::padding_after(length);
  std::uint8_t skip[vq::kRecordAlignment];
  // The result is ignored, so a file that ends right after the data of its last row is still
  // accepted.
  read_exact(a.file.get(), skip, padding, &got);
  return 0;
}

// Moves the reader on to the next row record; INT_MAX at the end of the file.
int read_next(_APPLY_TRANS_FILE_PARAM& a) {
  std::uint8_t record[kLineRecordSize];
  std::size_t got = 0;
  if (!read_exact(a.file.get(), record, kLineRecordSize, &got)) {
    // Nothing read is the normal end, while 1 to 15 bytes are a cut record. INT_MAX lies above
    // every 16-bit line number, which stops the loop in VQGetTransFile and leaves the remaining
    // rows at 255.
    if (got == 0) {
      a.bufferedLine = INT_MAX;
      return 0;
    }
    return VQTRANS_BAD_RECORD;
  }
  if (!is_record(record, vq::code::kLineNumber)) return VQTRANS_BAD_RECORD;
  const int line = pym::load_be16(record + 8);
  const int r = read_row(a);
  if (r < 0) return r;
  a.bufferedLine = line;
  return 0;
}

}  // namespace

namespace pym {

// When writer_of yields NULL the maker is usable but sends nothing. A header that cannot be sent
// frees the maker and passes the writer's code on through error, which may be NULL. On success the
// caller owns the maker until CloseVQMakeTransFileParam.
MAKE_TRANS_FILE_PARAM* open_trans_file_maker(void* writer, int width, int byte10, int byte11,
                                             int* error) {
  if (error) *error = 0;
  if (writer == failed_handle<void>()) {
    if (error) *error = VQTRANS_NO_WRITER;
    return failed_handle<MAKE_TRANS_FILE_PARAM>();
  }
  auto m = std::make_unique<_MAKE_TRANS_FILE_PARAM>();
  m->writer = writer::writer_of(writer);
  m->width = std::max(width, 0);
  m->row.assign(static_cast<std::size_t>(m->width), kClear);
  m->packed.assign(static_cast<std::size_t>(m->width), 0);
  if (m->writer) {
    const int r = write_header(*m->writer, width, byte10, byte11);
    if (r < 0) {
      if (error) *error = r;
      return failed_handle<MAKE_TRANS_FILE_PARAM>();
    }
  }
  return m.release();
}

}  // namespace pym

extern "C" {

MAKE_TRANS_FILE_PARAM* OpenVQMakeTransFileParam(void* pipeline, int width, int byte10, int byte11,
                                                int* error) {
  return pym::open_trans_file_maker(pym::pipeline_main_writer(pipeline), width, byte10, byte11,
                                    error);
}

int CloseVQMakeTransFileParam(MAKE_TRANS_FILE_PARAM* maker) {
  if (!pym::is_usable_handle(maker)) return VQTRANS_MAKE_CLOSE_NULL;
  std::unique_ptr<_MAKE_TRANS_FILE_PARAM> owner(maker);
  return 0;
}

int VQMakeTransFile(MAKE_TRANS_FILE_PARAM* maker, const uint8_t* rgb, const void* bandHeader,
                    int firstLine) {
  if (!pym::is_usable_handle(maker) || !bandHeader) return VQTRANS_MAKE_NULL;
  _MAKE_TRANS_FILE_PARAM& m = *maker;
  const pym::BandSize band = pym::read_band_header(bandHeader);
  // Checked before rgb, so a wrong width is reported even for a band without a mask.
  if (band.width != m.width) return VQTRANS_MAKE_WIDTH;
  if (!rgb || !m.writer) return 0;
  // Width 5 gives 15 bytes, rounded up to 16.
  const std::size_t stride = (static_cast<std::size_t>(m.width) * 3 + 3) & ~std::size_t{3};
  for (int i = 0; i < band.lines; ++i) {
    grey_row(rgb + stride * static_cast<std::size_t>(i), m.width, m.row.data());
    const auto first = std::find_if(m.row.begin(), m.row.end(), [](std::uint8_t v) { return v != kClear; });
    if (first == m.row.end()) continue;
    const auto last = std::find_if(m.row.rbegin(), m.row.rend(), [](std::uint8_t v) { return v != kClear; });
    // The row 255 255 10 255 0 255 gives lead 2 and trail 1, so 10 255 0 is stored. At least one
    // value below 255 exists here, so the stored part is never empty.
    const int lead = static_cast<int>(first - m.row.begin());
    const int trail = static_cast<int>(last - m.row.rbegin());
    const int r = write_row(m, firstLine + i, lead, trail);
    if (r < 0) return r;
  }
  return 0;
}

// Failure is NULL here, not -1 as with the maker. Of the header only the record mark and the width
// are used; the width fixes the row size for every later read.
APPLY_TRANS_FILE_PARAM* OpenVQApplyTransFileParam(const char* path, int* error) {
  if (error) *error = 0;
  std::unique_ptr<std::FILE, FileCloser> file(path ? std::fopen(path, "rb") : nullptr);
  if (!file) {
    if (error) *error = VQTRANS_OPEN_FAILED;
    return nullptr;
  }
  std::uint8_t header[VQTRANS_HEADER_SIZE];
  std::size_t got = 0;
  if (!read_exact(file.get(), header, sizeof header, &got) || !is_record(header, 0x0000)) {
    if (error) *error = VQTRANS_BAD_HEADER;
    return nullptr;
  }
  auto a = std::make_unique<_APPLY_TRANS_FILE_PARAM>();
  a->file = std::move(file);
  a->width = pym::load_be16(header + 8);
  a->row.assign(static_cast<std::size_t>(a->width), kClear);
  return a.release();
}

// Deleting the reader closes its file. An unusable handle gives 0, unlike in the maker's close.
int CloseVQApplyTransFileParam(APPLY_TRANS_FILE_PARAM* reader) {
  if (!pym::is_usable_handle(reader)) return 0;
  std::unique_ptr<_APPLY_TRANS_FILE_PARAM> owner(reader);
  return 0;
}

int VQGetTransFile(APPLY_TRANS_FILE_PARAM* reader, int width, int firstLine, int lines,
                   uint8_t* mask) {
  if (!pym::is_usable_handle(reader)) return VQTRANS_BAD_ROW_DATA;
  _APPLY_TRANS_FILE_PARAM& a = *reader;
  if (width != a.width) return VQTRANS_WIDTH_MISMATCH;
  if (lines <= 0) return 0;
  if (!mask) return VQTRANS_BAD_ROW_DATA;
  for (int i = 0; i < lines; ++i) {
    const long long y = static_cast<long long>(firstLine) + i;
    while (a.bufferedLine < y) {
      const int r = read_next(a);
      if (r < 0) return r;
    }
    std::uint8_t* out = mask + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    if (a.bufferedLine == y)
      std::copy(a.row.begin(), a.row.end(), out);
    else
      std::fill(out, out + width, kClear);
  }
  return 0;
}

}  // extern "C"
