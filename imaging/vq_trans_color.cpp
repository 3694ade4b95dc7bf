/*
 * Fades ink near a chosen transparent colour and shapes the white plane, judging each pixel by its
 * original RGB rather than by its converted inks. A worker first registers its RGB line in a slot
 * with VQSetRGBData_TransColor, then calls the apply functions with the same slot. Those walk the
 * handle's column range and run a small per-pixel form on each column. Workers share the handle's
 * settings and differ only in their slot, so settings and slot count must not change while lines
 * are processed. A slot with nothing registered makes the apply functions succeed without touching
 * the planes.
 */
#include "imaging/vq_trans_color.h"

#include <algorithm>
#include <cstring>

#include "imaging/stage_handle.h"
#include "jobfile/writer/trans_table.h"

namespace {

constexpr std::uint16_t kFullWhite12 = 4080;
constexpr int kCurveLast = 4080;

bool usable(const TRANS_COLOR_PARAM* t) { return pym::is_usable_handle(t); }
bool valid_slot(const TRANS_COLOR_PARAM& t, int slot) {
  // The sign is tested first, because a negative slot would turn into a huge index in the cast.
  return slot >= 0 && static_cast<std::size_t>(slot) < t.slot.size();
}

bool is_pure_white(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

std::int64_t distance2(const TRANS_COLOR_PARAM& t, const std::uint8_t* p) {
  const std::int64_t dr = p[0] - t.r0, dg = p[1] - t.g0, db = p[2] - t.b0;
  return dr * dr + dg * dg + db * db;
}

// The fade factor within the tolerance, or 255 (kept) outside it.
std::uint32_t fade(std::int64_t d2, std::int64_t tol2) {
  // This test also guards the division: with tolerance 0, every distance returns here. Below it
  // the index is at most 254. For tolerance 10 and a squared distance of 25, it is 25 * 255 / 100
  // = 63.
  if (d2 >= tol2) return 255;
  return pym::iTRANS_TABLE[static_cast<std::size_t>(d2 * 255 / tol2)];
}

std::uint16_t faded(std::uint16_t value, std::uint32_t f) {
  // Rounds down: 4080 with factor 128 becomes 2048, and factor 0 clears the value.
  return static_cast<std::uint16_t>(value * f / 255u);
}

template <class PixelForm>
void for_each_pixel(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, const std::uint8_t* rgb,
                    PixelForm form) {
  // The RGB line begins at its own pixel 0 while the planes begin at column t.start, so only the
  // plane index carries the offset.
  for (int i = 0; i < t.count; ++i) form(t, planes, t.start + i, rgb + 3 * i);
}

}  // namespace

namespace pym {

void _color_trans(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                  const std::uint8_t* p) {
  const std::uint32_t f = fade(distance2(t, p), t.tol2);
  if (f == 255) return;
  // Stops before the white plane, which the white forms handle separately.
  for (int k = 0; k < t.whitePlane; ++k) planes[k][column] = faded(planes[k][column], f);
}

void _white_trans(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                  const std::uint8_t* p) {
  const std::uint32_t f = fade(distance2(t, p), t.tolW2);
  if (f == 255) return;
  std::uint16_t& white = planes[t.whitePlane][column];
  white = faded(white, f);
}

void _white_255(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                const std::uint8_t* p) {
  if (is_pure_white(p)) planes[t.whitePlane][column] = 0;
}

void _white_pancake(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                    const std::uint8_t* p) {
  // Ignores what the plane held: solid white everywhere except under pure white pixels.
  planes[t.whitePlane][column] = is_pure_white(p) ? 0 : kFullWhite12;
}

void _white_cal(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                const std::uint8_t* p) {
  std::uint16_t& white = planes[t.whitePlane][column];
  if (is_pure_white(p)) {
    white = 0;
  } else if (t.noTrans) {
    // The index is held to the curve's last entry. The result is on the 16-bit scale, so a second
    // pass over the same column would look up an already calibrated value. Without a curve the
    // 12-bit value stays.
    white = t.noTrans[std::min<int>(white, kCurveLast)];
  }
}

}  // namespace pym

TRANS_COLOR_PARAM* OpenVQTransColorParam(bool transOn, std::uint32_t colour, int tolerance,
                                         int start, int count, bool copyRgb, WHITE_IN_TYPE kind,
                                         int whitePlane, int* err) {
  auto t = std::make_unique<TRANS_COLOR_PARAM>();
  t->transOn = transOn;
  t->r0 = static_cast<int>(colour & 0xFF);
  t->g0 = static_cast<int>((colour >> 8) & 0xFF);
  t->b0 = static_cast<int>((colour >> 16) & 0xFF);
  // The white radius is three times the colour radius. Tolerance 10 gives 30, hence 900 against
  // 100 once squared; squaring happens in 64 bits so that large tolerances do not overflow.
  const std::int64_t tolW = static_cast<int>(static_cast<float>(tolerance) * 3.0f + 0.5f);
  t->tol2 = std::int64_t{tolerance} * tolerance;
  t->tolW2 = tolW * tolW;
  t->start = start;
  t->count = std::max(count, 0);
  t->copyRgb = copyRgb;
  t->whiteKind = kind;
  t->whitePlane = whitePlane;
  // Must come after count and copyRgb are set, since the slot buffers are sized and created from
  // them.
  VQSetTransColorSlots(t.get(), kTransColorSlots);
  if (err) *err = 0;
  return t.release();
}

int CloseVQTransColorParam(TRANS_COLOR_PARAM* handle) {
  if (!usable(handle)) return kTransColorCloseBad;
  // Frees the handle and its own copies; calibration curves and lines registered without copying
  // remain the caller's.
  std::unique_ptr<TRANS_COLOR_PARAM> owned{handle};
  return 0;
}

int SetWhiteCalibrationTable(TRANS_COLOR_PARAM* handle, const std::uint16_t* forTrans,
                             const std::uint16_t* noTrans) {
  if (!usable(handle)) return kTransColorSetTableBad;
  handle->forTrans = forTrans;
  handle->noTrans = noTrans;
  return 0;
}

int VQSetTransColorSlots(TRANS_COLOR_PARAM* handle, int slots) {
  if (!usable(handle) || slots < 1) return kTransColorApplyBad;
  const auto n = static_cast<std::size_t>(slots);
  // Every registration is dropped, so workers have to register their lines again. Copy buffers are
  // reused: going from 4 slots to 6 allocates two, going down frees the surplus.
  handle->slot.assign(n, nullptr);
  if (handle->copyRgb) {
    while (handle->copy.size() < n)
      handle->copy.push_back(std::make_unique<std::uint8_t[]>(3 * static_cast<std::size_t>(handle->count)));
    handle->copy.resize(n);
  }
  return 0;
}

int VQSetRGBData_TransColor(TRANS_COLOR_PARAM* handle, const std::uint8_t* rgb, int slot) {
  if (!usable(handle) || !valid_slot(*handle, slot)) return kTransColorSetRgbBad;
  if (!handle->copyRgb) {
    // Without copying, the caller's line must stay alive and unchanged until the last apply call
    // for this slot.
    handle->slot[slot] = rgb;
    return 0;
  }
  std::uint8_t* own = handle->copy[slot].get();
  if (rgb && handle->count > 0) std::memcpy(own, rgb, 3 * static_cast<std::size_t>(handle->count));
  // Null withdraws the registration but keeps the buffer for the next line.
  handle->slot[slot] = rgb ? own : nullptr;
  return 0;
}

int VQTransColor(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot) {
  if (!usable(handle) || !valid_slot(*handle, slot)) return kTransColorApplyBad;
  const std::uint8_t* rgb = handle->slot[slot];
  if (!rgb) return 0;
  const TRANS_COLOR_PARAM& t = *handle;
  // For these two kinds the white already in the plane is kept and refined; for other kinds it is
  // replaced by solid white.
  const bool withColour = t.whiteKind == WHITE_IN_MATERIAL_BLACK || t.whiteKind == WHITE_IN_WHITE_COLOR;
  // With transparency off no colour plane changes, and the white curve is not applied here either.
  if (!t.transOn) {
    if (withColour)
      for_each_pixel(t, planes, rgb, pym::_white_255);
    else
      for_each_pixel(t, planes, rgb, pym::_white_pancake);
    return 0;
  }
  for_each_pixel(t, planes, rgb, [withColour](const TRANS_COLOR_PARAM& tc, std::uint16_t** pl,
                                              int column, const std::uint8_t* p) {
    pym::_color_trans(tc, pl, column, p);
    if (withColour)
      pym::_white_cal(tc, pl, column, p);
    else
      pym::_white_pancake(tc, pl, column, p);
  });
  return 0;
}

int VQTransColor_White(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot) {
  if (!usable(handle) || !valid_slot(*handle, slot)) return kTransColorApplyBad;
  const std::uint8_t* rgb = handle->slot[slot];
  // Does nothing unless transparency is on, unlike VQTransColor_Only255Whtie, which clears white
  // under pure white pixels in both cases.
  if (rgb && handle->transOn) for_each_pixel(*handle, planes, rgb, pym::_white_trans);
  return 0;
}

int VQTransColor_Only255Whtie(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot) {
  if (!usable(handle) || !valid_slot(*handle, slot)) return kTransColorOnly255Bad;
  const std::uint8_t* rgb = handle->slot[slot];
  if (rgb) for_each_pixel(*handle, planes, rgb, pym::_white_255);
  return 0;
}
