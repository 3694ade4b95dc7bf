/*
 * Loads the 17x17x17 colour table from a file and turns packed 8-bit RGB into ink planes, either
 * through the lattice or, for black-only output, through a weighted grey. OpenVQLutParam_OutCMYKW
 * fills the lattice once, VQAdjustLUT_KYCM resamples it in place, and the line conversions then
 * only read it, so adjustments have to be finished before conversion starts. Improvement and
 * brightness curves are kept beside the lattice because the grey path never looks at the lattice
 * and has to apply them per pixel. Entry points reject an unusable handle with a code of their
 * own.
 */
#include "imaging/vq_lut.h"

#include <algorithm>
#include <memory>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "imaging/lut_object.h"
#include "imaging/santai_table.h"
#include "imaging/stage_handle.h"

namespace cf = pym::colour_file;

namespace {

int load_table(VQLutParam& table, const char* path, bool special, bool white) {
  // Only the header and the expected number of values are requested, so a longer file still loads.
  // The header is compared before the length, which means a file of the wrong kind reports
  // kLutHeaderBad even when it is short as well.
  const std::size_t dataBytes = cf::kLutBytesPerChannel * static_cast<std::size_t>(table.channels);
  const auto bytes = cf::read_head(path ? path : "", cf::kHeaderSize + dataBytes);
  if (!bytes) return kLutOpenFailed;
  if (!cf::header_matches(*bytes, cf::kLutMagic, cf::lut_kind(white, special))) return kLutHeaderBad;
  if (bytes->size() < cf::kHeaderSize + dataBytes) return kLutDataShort;
  const std::size_t values = static_cast<std::size_t>(cf::kLutNodes) * table.channels;
  // The padding behind the last node stays zero; lut_lattice cuts it off again for readers.
  table.lattice.assign(values + pym::kLatticePadding, 0);
  const std::uint8_t* data = bytes->data() + cf::kHeaderSize;
  // Larger values would index past the 4081-entry calibration curves.
  for (std::size_t i = 0; i < values; ++i)
    table.lattice[i] = std::min(cf::load_le16(data + 2 * i), cf::kLutMaxValue);
  return 0;
}

template <bool WhiteRule>
int convert_line(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes, int count,
                 int start) {
  if (!pym::is_usable_handle(handle)) return kLutConvertBad;
  if (count <= 0) return 0;
  pym::convert_line({handle->lattice.data(), handle->channels, rgb, planes, count, start, WhiteRule});
  return 0;
}

// Entry 255 doubles as the "curve is set" mark, so a curve ending in 0 counts as absent.
bool curve_present(const std::array<std::uint16_t, 256>& curve) { return curve[255] != 0; }

// Curve entries are on the 10-bit scale: 1020 >> 2 gives 255, and anything larger is capped there.
// v must be 0..255, as it indexes the curve directly.
int through_curve(const std::array<std::uint16_t, 256>& curve, int v) {
  return std::min(curve[v] >> 2, 255);
}

}  // namespace

VQLutParam* OpenVQLutParam_OutCMYKW(const char* path, bool special, bool white,
                                    bool whiteOffFlag, int channels, int* err) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  code = 0;
  if (channels < 1 || channels > cf::kLutMaxChannels) {
    code = kLutHeaderBad;
    return pym::failed_handle<VQLutParam>();
  }
  auto table = std::make_unique<VQLutParam>();
  table->channels = channels;
  // The flag has no effect on a table without a white plane.
  table->whiteOff = white && whiteOffFlag;
  // On failure the unique_ptr frees the half-filled table and the caller gets only the failure
  // marker and the code.
  code = load_table(*table, path, special, white);
  if (code != 0) return pym::failed_handle<VQLutParam>();
  return table.release();
}

int CloseVQLutParam(VQLutParam* handle) {
  if (!pym::is_usable_handle(handle)) return kLutCloseBad;
  std::unique_ptr<VQLutParam> owned{handle};
  return 0;
}

int VQLutRGB8toCMYK16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                      int count, int start) {
  return convert_line<false>(handle, rgb, planes, count, start);
}

int VQLutRGB8toCMYKW16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                       int count, int start) {
  return convert_line<true>(handle, rgb, planes, count, start);
}

int VQLutRGB8toK16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                   int count, int start) {
  if (!pym::is_usable_handle(handle)) return kLutConvertBad;
  const bool improve = curve_present(handle->improveCurve);
  const bool brightness = curve_present(handle->brightnessCurve);
  for (int i = 0; i < count; ++i, rgb += 3) {
    int v[3] = {rgb[0], rgb[1], rgb[2]};
    for (int& channel : v) {
      // A channel at 255 bypasses both curves, so white paper stays free of ink even if a curve
      // lowers its last entry.
      if (channel == 255) continue;
      if (improve) channel = through_curve(handle->improveCurve, channel);
      if (brightness) channel = through_curve(handle->brightnessCurve, channel);
    }
    const int column = start + i;
    // Grey is weighted 3:6:1 and inverted: (255, 255, 255) gives 4080 - 255 * 16 = 0, black gives
    // 4080. Planes 0 to 3 are written whatever the channel count, so the caller must supply at
    // least four.
    planes[0][column] = static_cast<std::uint16_t>(4080 - ((3 * v[0] + 6 * v[1] + v[2]) / 10) * 16);
    planes[1][column] = planes[2][column] = planes[3][column] = 0;
  }
  return 0;
}

void RGB8ToCMYK16_Sankaku(const std::uint8_t rgb[3], std::uint16_t* out,
                          const std::uint16_t* lattice, int channels) {
  const pym::AxisStep sr = pym::axis_step(rgb[0]), sg = pym::axis_step(rgb[1]),
                      sb = pym::axis_step(rgb[2]);
  // Blue's fraction picks the sub-table, then green and red pick the entry, red varying fastest.
  // The entry supplies corner weights and their divisor, shared by all channels of the pixel.
  const pym::SanTaiEntry& entry = pym::SanTaiTbl[sb.fraction][sg.fraction * 17 + sr.fraction];
  const int base = sr.node * cf::kLutStrideR + sg.node * cf::kLutStrideG + sb.node;
  for (int c = 0; c < channels; ++c) {
    std::uint32_t sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
      // A corner without weight is not read from the lattice at all.
      if (entry.weight[corner] == 0) continue;
      sum += std::uint32_t{entry.weight[corner]} *
             lattice[(base + pym::kSanTaiCornerOffsets[corner]) * channels + c];
    }
    out[c] = static_cast<std::uint16_t>(sum / entry.divisor);
  }
}

int VQAdjustLUT_KYCM(VQLutParam* handle, const std::uint16_t curve[256]) {
  if (!pym::is_usable_handle(handle) || !curve) return kLutImproveBad;
  // The curve is copied before the lattice changes. The copy serves the resampling and is then
  // stored for VQLutRGB8toK16.
  std::array<std::uint16_t, 256> copy;
  std::copy(curve, curve + 256, copy.begin());
  auto map = [&](int k) { return static_cast<std::uint8_t>(through_curve(copy, pym::node_coordinate(k))); };
  pym::resample_lattice(*handle, [&](int a, int b, int c) { return pym::Rgb8{map(a), map(b), map(c)}; });
  handle->improveCurve = copy;
  return 0;
}

namespace pym {

std::span<const std::uint16_t> lut_lattice(const VQLutParam* handle) {
  // Needs a lattice that load_table has filled; on an empty one the subtraction would wrap.
  return std::span<const std::uint16_t>(handle->lattice).first(handle->lattice.size() - kLatticePadding);
}
int lut_channels(const VQLutParam* handle) { return handle->channels; }
std::span<const std::uint16_t, 256> lut_improve_curve(const VQLutParam* handle) {
  return handle->improveCurve;
}
std::span<const std::uint16_t, 256> lut_brightness_curve(const VQLutParam* handle) {
  return handle->brightnessCurve;
}

}  // namespace pym
