/*
 * Scales the white plane by a percentage that depends on each pixel's RGB colour, taken from a
 * text table chosen by highlight level, resolution and eco mode. Opening reads and checks the
 * table and sets up an empty cache with one entry per RGB value. VQW400 then looks each colour up,
 * computing it on first use by interpolating between lightness rows and hue columns and blending
 * with a grey column. Worker threads may share the cache because its entries are atomic and the
 * table does not change after opening.
 */
#include "imaging/vq_white_amount.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "imaging/colour_file_reader.h"
#include "imaging/stage_handle.h"
#include "jobfile/driver_path.h"

namespace {

// fgets takes at most 99 characters, so a longer row would be read as two.
constexpr int kLineBuffer = 100;
constexpr int kFields = 14;
constexpr int kKeyColumn = 0;
constexpr int kGreyColumn = 1;
// Twelve hue columns, 30 degrees apart from 45 up, follow the lightness key and the grey column.
// The column at 14 is not in the file; it repeats the first hue to close the circle.
constexpr int kFirstHueColumn = 2;
constexpr int kWrapHueColumn = 14;
// One entry for each 24-bit colour, 32 MiB in all at two bytes each.
constexpr std::size_t kCacheEntries = std::size_t{1} << 24;
// Sits just above the percentage byte, so a computed 0 differs from an entry not yet filled.
constexpr std::uint16_t kValid = 0x100;
constexpr int kFullInk = 65280;
constexpr int kCapProduct = 6528001;  // v x f from here on gives full ink

static_assert(std::atomic<std::uint16_t>::is_always_lock_free);
static_assert(sizeof(std::atomic<std::uint16_t>) == 2, "two bytes a cache entry");

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Decimal prefix as the C library reads it (blanks, sign, digits), saturating.
long decimal_prefix(const char* s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f') ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  long v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) v = std::min<long>(v * 10 + (*s - '0'), INT_MAX);
  // Text without digits, such as an empty field, yields 0.
  return negative ? -v : v;
}

// Up to 13 fields end at a comma; the rest of the line is the 14th.
void parse_row(char* line, pym::WhiteAmountTable& table, int row) {
  char* field = line;
  for (int k = 0; k < kFields && field; ++k) {
    char* comma = k < kFields - 1 ? std::strchr(field, ',') : nullptr;
    if (comma) *comma = '\0';
    // Only the low byte is kept, so table cells are expected to be 0..255. A row with fewer fields
    // leaves its remaining columns as they were.
    table.column[k][row] = static_cast<std::uint8_t>(decimal_prefix(field));
    field = comma ? comma + 1 : nullptr;
  }
}

// Puts red at 45, green at 165 and blue at 285, with yellow at 105. c is the spread between the
// largest and smallest channel and must not be 0. Rounding can produce exactly 405, as for (255,
// 0, 1), which folded_hue brings back to 45.
int sector_hue(int r, int g, int b, int c) {
  if (r < g) {
    if (b >= g) return 285 - 60 * (g - r) / c;
    if (b > r) return 165 + 60 * (b - r) / c;
    return 165 - 60 * (r - b) / c;
  }
  if (b >= r) return 285 + 60 * (r - g) / c;
  if (b > g) return 405 - 60 * (b - g) / c;
  return 45 + 60 * (g - b) / c;
}

// Hue folded into 45 .. 404: hue 405 is hue 45, and the table has no column past 405.
int folded_hue(int t) {
  if (t < 45) return t + 360;
  if (t >= 405) return t - 360;
  return t;
}

std::uint8_t byte_range(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

struct Bracket {
  int row;
  int span;
  int offset;
};

Bracket lightness_bracket(const pym::WhiteAmountTable& table, int light) {
  const auto& key = table.column[kKeyColumn];
  const int n = table.rows;
  // At or below the first key, offset 0 gives the first row full weight; the span only has to be a
  // non-zero divisor.
  if (n <= 1 || light <= key[0]) return {0, 32, 0};
  int j = 0;
  while (j < n - 2 && key[j + 1] < light) ++j;
  const int span = key[j + 1] - key[j];
  // Keys that do not rise: the lower row alone.
  if (span <= 0) return {j, 1, 0};
  // Past the last key the offset exceeds the span. With keys 64 and 96, light 80 gives offset 16
  // and light 112 gives 48.
  return {j, span, light - key[j]};
}

// Between rows j and j + 1; beyond the last key this extrapolates, so it is held to a byte.
std::uint8_t between_rows(const Bracket& b, int low, int high) {
  // With span 32 and row values 40 and 60, offset 16 gives 50 and offset 48 extrapolates to 70.
  return byte_range(((b.span - b.offset) * low + b.offset * high) / b.span);
}

int hue_at_row(const pym::WhiteAmountTable& table, int row, int hc, int o) {
  return (table.column[kFirstHueColumn + hc][row] * (30 - o) +
          table.column[kFirstHueColumn + 1 + hc][row] * o) / 30;
}

std::uint8_t compute_percentage(const pym::WhiteAmountTable& table, int r, int g, int b) {
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const int c = mx - mn;
  const int light = c == 0 ? r : (mx + mn) / 2;
  const Bracket br = lightness_bracket(table, light);
  const auto& grey = table.column[kGreyColumn];
  const int greyPart = between_rows(br, grey[br.row], grey[br.row + 1]);
  // This return is also required because sector_hue divides by c.
  if (c == 0) return static_cast<std::uint8_t>(greyPart);  // the hue has no weight
  const int hh = folded_hue(sector_hue(r, g, b, c)) - 45;
  // hh is 0..359, so hc is at most 11 and its right neighbour at most the wrap column. Pure green
  // has hue 165, so hh 120, hc 4 and o 0: column 6 alone.
  const int hc = hh / 30, o = hh % 30;
  const int huePart = between_rows(br, hue_at_row(table, br.row, hc, o),
                                   hue_at_row(table, br.row + 1, hc, o));
  // The more saturated the colour, the more the hue columns count. With c 51, grey 50 and hue 80
  // the result is (204 * 50 + 51 * 80) / 255 = 56.
  return static_cast<std::uint8_t>(((255 - c) * greyPart + c * huePart) / 255);
}

std::size_t cache_index(const std::uint8_t* p) {
  return p[0] + (std::size_t{p[1]} << 8) + (std::size_t{p[2]} << 16);
}

VQW400Param* fail(int* err) {
  if (err) *err = kWhiteAmountOpenFailed;
  return pym::failed_handle<VQW400Param>();
}

}  // namespace

namespace pym {

std::optional<std::string> white_amount_file_name(int level, int resolutionX, bool eco) {
  if (level < 1 || level > 13) return std::nullopt;
  const bool high = resolutionX == RESOLUTION_KIND_1200;
  const bool ecoTable = high && eco;
  // Eco tables exist for levels 1 to 9, the others for 5 to 9, and levels outside are moved to the
  // nearest. Level 3 at the high resolution reads file 3 with eco and file 5 without; eco is
  // ignored at other resolutions.
  const int number = ecoTable ? std::min(level, 9) : std::clamp(level, 5, 9);
  const char* stem = ecoTable ? "PYM6SP_HR_ECO.vqw" : high ? "PYM6SP_HR.vqw" : "PYM6SP.vqw";
  return stem + std::to_string(number);
}

WhiteAmountTable read_white_amount_rows(std::FILE* file) {
  WhiteAmountTable table;
  char line[kLineBuffer];
  if (!std::fgets(line, kLineBuffer, file)) return table;  // the heading
  while (table.rows < kWhiteAmountRows && std::fgets(line, kLineBuffer, file))
    parse_row(line, table, table.rows++);
  // Done once all rows are in, so interpolation past the last hue needs no special case.
  table.column[kWrapHueColumn] = table.column[kFirstHueColumn];
  return table;
}

bool white_amount_keys_rise(const WhiteAmountTable& table) {
  const auto& key = table.column[kKeyColumn];
  for (int j = 0; j + 1 < table.rows; ++j)
    if (key[j + 1] <= key[j]) return false;
  return true;
}

std::uint8_t white_amount_percentage(const WhiteAmountTable& table, int r, int g, int b) {
  // Works without the cache, straight from the table.
  return compute_percentage(table, r, g, b);
}

}  // namespace pym

VQW400Param* OpenVQW400Param(int count, int start, int highlightLevel, RESOLUTION resolution,
                             bool eco, int* err) {
  const auto name = pym::white_amount_file_name(highlightLevel, resolution.horizontal, eco);
  if (!name) return fail(err);
  const std::string path = pym::driver_file(*name);
  std::unique_ptr<std::FILE, FileCloser> file{std::fopen(path.c_str(), "r")};
  if (!file) {
    pym::colour_file::note_unopened_file(path);
    return fail(err);
  }
  auto w = std::make_unique<VQW400Param>();
  w->count = std::max(count, 0);
  w->start = start;
  w->highlight = highlightLevel;
  w->resolution = resolution;
  w->eco = eco;
  w->table = pym::read_white_amount_rows(file.get());
  if (!pym::white_amount_keys_rise(w->table)) return fail(err);
  // Allocated after the table has passed its checks, so a failed opening does not pay for it. The
  // entries start at zero, meaning none is valid yet.
  w->cache = std::make_unique<std::atomic<std::uint16_t>[]>(kCacheEntries);
  if (err) *err = 0;
  return w.release();
}

int CloseVQW400Param(VQW400Param* handle) {
  if (!pym::is_usable_handle(handle)) return kWhiteAmountCloseBad;
  std::unique_ptr<VQW400Param> owned{handle};
  return 0;
}

int VQW400(VQW400Param* handle, const std::uint8_t* rgb, std::uint16_t* whitePlane) {
  if (!pym::is_usable_handle(handle)) return kWhiteAmountApplyBad;
  if (!rgb || !whitePlane) return 0;
  std::atomic<std::uint16_t>* cache = handle->cache.get();
  std::uint16_t* white = whitePlane + handle->start;
  // One past the largest possible key, so the first pixel compared always does a lookup.
  std::size_t lastKey = kCacheEntries;  // runs of one colour skip the cache
  int f = 0;
  for (int i = 0; i < handle->count; ++i) {
    const std::uint8_t* p = rgb + 3 * i;
    // This one colour keeps its white unscaled, matching the table conversion, where it stands for
    // full white.
    if (p[0] == 254 && p[1] == 254 && p[2] == 254) continue;
    const std::size_t key = cache_index(p);
    if (key != lastKey) {
      std::atomic<std::uint16_t>& entry = cache[key];
      std::uint16_t e = entry.load(std::memory_order_relaxed);
      if (!(e & kValid)) {
        // Every worker computes the same bytes for a key; the one store carries both.
        e = static_cast<std::uint16_t>(kValid | compute_percentage(handle->table, p[0], p[1], p[2]));
        entry.store(e, std::memory_order_relaxed);
      }
      f = e & 0xFF;
      lastKey = key;
    }
    // Percentages can exceed 100, so the result is capped: 65280 at 50 becomes 32640, while 60000
    // at 120 stops at 65280. The largest product, 65535 * 255, still fits an int.
    const int product = white[i] * f;
    white[i] = static_cast<std::uint16_t>(product < kCapProduct ? product / 100 : kFullInk);
  }
  return 0;
}
