/*
 * Derives whiteness and print time from an option record by table lookup, without touching the
 * record or any shared state. The resolution picks a row and the highlight a step, while ink set,
 * pause and divide decide how white and colour times combine. The display figure is then scaled
 * from the plain estimate.
 */
#include "jobfile/options/print_estimate.h"

#include <algorithm>
#include <array>

#include "jobfile/options/custom_mode.h"
#include "jobfile/options/option_text.h"

namespace {

using WhitenessTable = std::array<int, 16>;
// Indexed by highlight: step 1 gives 200 and each further step adds 50, up to 800 at step 13.
// Slots 0, 14 and 15 give 0.
constexpr WhitenessTable kStandardWhiteness{0,   200, 250, 300, 350, 400, 450, 500,
                                            550, 600, 650, 700, 750, 800, 0,   0};
constexpr WhitenessTable kApiWhiteness{0,   50,  75,  100, 125, 150, 175, 200,
                                       225, 250, 275, 300, 325, 350, 0,   0};

// Both time tables are indexed by PYM6SP_RES_* value, so their rows must stay in that order.
constexpr std::array<int, 5> kColourTime{2, 4, 3, 2, 4};

using WhiteTimeRow = std::array<int, 14>;
constexpr std::array<WhiteTimeRow, 5> kStandardWhiteTime{{
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},
    {3, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},
    {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},
    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},
}};

bool has_white(const PYM6SP_OPTION& o) {
  return o.ink == PYM6SP_INK_WHITE_ONLY || o.ink == PYM6SP_INK_WHITE_COLOR;
}

bool api_white(const PYM6SP_OPTION& o) { return (o.reserved1 & PYM6SP_RESERVED1_API_WHITE) != 0; }

// Indexes come from records nobody has checked: they are held to the tables.
int white_time(const PYM6SP_OPTION& o, unsigned step) {
  std::size_t row = pym::clamp_index(o.resolution, kColourTime.size());
  // With API white settings every step of a row takes the colour time.
  if (api_white(o)) return kColourTime[row];
  return kStandardWhiteTime[row][pym::clamp_index(step, WhiteTimeRow{}.size())];
}

}  // namespace

int PYM6SP_GetWhiteness(PYM6SP_OPTION option) {
  if (!has_white(option)) return 0;
  const WhitenessTable& table = api_white(option) ? kApiWhiteness : kStandardWhiteness;
  return table[pym::clamp_index(option.highlight, table.size())];
}

int PYM6SP_GetPrintTime(PYM6SP_OPTION option) {
  // A divided job ignores the highlight and takes the row's first, lowest white time, which is
  // then counted twice or added to the colour time.
  const unsigned step = option.divide ? 0 : option.highlight;
  const int colour = kColourTime[pym::clamp_index(option.resolution, kColourTime.size())] *
                     (option.multiplePass ? 2 : 1);
  if (!has_white(option)) return colour;
  const int white = white_time(option, step);
  if (option.ink == PYM6SP_INK_WHITE_ONLY) return white * (option.divide ? 2 : 1);
  if (option.pause && option.divide) return colour + 2 * white;
  if (option.pause || option.divide) return colour + white;
  // White and colour run together here, so the slower one decides. At 1212 with highlight 6,
  // colour is 4 and white 5, giving 5; with both pause and divide it is 4 + 2 * 4 = 12.
  return std::max(white, colour);
}

int PYM6SP_GetPrintTimeDisp(int model, PYM6SP_OPTION option) {
  const int t = PYM6SP_GetPrintTime(option);
  int k = 10;
  if (option.resolution == PYM6SP_RES_12HQ)
    k = (PYM_GetCustomMode(model) & PYM_SETUP_FINE_HQ) ? 15 : 14;
  // With multiple pass the factor k scales only the part beyond 200: t = 10 and k = 14 give 14 *
  // 50 / 10 + 200 = 270. A single pass is scaled whole, so t = 4 and k = 14 give 140.
  const int d = option.multiplePass ? k * (25 * t - 200) / 10 + 200 : k * 25 * t / 10;
  return d * (option.uniDirection ? 2 : 1);
}
