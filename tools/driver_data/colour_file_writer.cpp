/*
 * Builds file contents in memory and returns them as strings; writing them to disk is left to the
 * caller. The binary files start from colour_header and then either append little-endian 16-bit
 * values or, for the auto settings, fill fixed offsets in a zeroed block. The balance and
 * white-amount files are comma-separated text, and the setup file is an XML property list.
 */
#include "tools/driver_data/colour_file_writer.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "imaging/colour_file_format.h"

namespace cf = pym::colour_file;

namespace pym::driver_data {

namespace {

// Overwrites four bytes in place, lowest first, so the string must already reach offset + 4.
void put_le32(std::string& out, std::size_t offset, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Two decimals with a point whatever the locale: 1.5 gives "1.50". to_chars writes no terminator,
// hence the end pointer.
std::string decimal(double v) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  return std::string(text, result.ptr);
}

}  // namespace

// Bytes not covered by the magic or the two words stay zero. The magic must fit in kHeaderSize, as
// it is copied whole.
std::string colour_header(std::string_view magic, std::int32_t kind, std::int32_t second) {
  std::string out(cf::kHeaderSize, '\0');
  std::memcpy(out.data(), magic.data(), magic.size());
  put_le32(out, cf::kKindOffset, static_cast<std::uint32_t>(kind));
  put_le32(out, cf::kSecondOffset, static_cast<std::uint32_t>(second));
  return out;
}

void append_le16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void append_curve(std::string& out, const Curve& curve) {
  for (auto v : curve) append_le16(out, v);
}

// The channel count goes into the second word; four channels over 4913 nodes put 39304 bytes after
// the header.
std::string lut_file(std::int32_t kind, int channels, std::span<const std::uint16_t> lattice) {
  std::string out = colour_header(cf::kLutMagic, kind, channels);
  for (auto v : lattice) append_le16(out, v);
  return out;
}

// The number of curves is not stored, so it shows only in the file length: nine curves add 9 x 512
// = 4608 bytes.
std::string calibration_file(bool white, std::span<const Curve> curves) {
  std::string out = colour_header(
      cf::kCalibrationMagic, white ? cf::kCalibrationKindWhite : cf::kCalibrationKindColour,
      cf::kCalibrationSecondWord);
  for (const auto& curve : curves) append_curve(out, curve);
  return out;
}

std::string chroma_file(const std::array<Curve, 4>& levels10to40) {
  std::string out = colour_header(cf::kChromaMagic, cf::kChromaKind, 0);
  for (const auto& curve : levels10to40) append_curve(out, curve);
  return out;
}

std::string improve_file(const std::array<Curve, 5>& levels0to40) {
  std::string out = colour_header(cf::kImproveMagic, cf::kImproveKind, cf::kImproveSecondWord);
  for (const auto& curve : levels0to40) append_curve(out, curve);
  return out;
}

std::string auto_setting_file(const AutoSetting& setting) {
  std::string out = colour_header(cf::kAutoSettingMagic, cf::kAutoSettingVersion, 0);
  // The block gets its full size before the offsets below are written, since put_le32 does not
  // grow the string.
  out.resize(cf::kAutoSettingSize, '\0');
  auto put_float = [&](std::size_t offset, float v) {
    std::uint32_t bits;
    // Copies the float's bit pattern; a cast would convert the number and lose its fraction.
    std::memcpy(&bits, &v, sizeof bits);
    put_le32(out, offset, bits);
  };
  put_le32(out, cf::kAutoBaseLimitOffset, static_cast<std::uint32_t>(setting.baseLimit));
  put_le32(out, cf::kAutoKind1LimitOffset, static_cast<std::uint32_t>(setting.kind1Limit));
  put_float(cf::kAutoKind1FactorOffset, setting.kind1Factor);
  // volumeFactors has ten entries, so kAutoVolumeSteps must not exceed ten.
  for (int i = 0; i < cf::kAutoVolumeSteps; ++i)
    put_float(cf::kAutoVolumeFactorsOffset + 4 * i, setting.volumeFactors[i]);
  return out;
}

std::string balance_file(const std::array<BalanceLine, 11>& lines) {
  std::string out;
  for (int k = 0; k < 11; ++k) {
    // Index 0 is balance -5, index 5 is "0" without a sign and index 10 is "+5".
    const int balance = k - 5;
    out += (balance > 0 ? "+" : "") + std::to_string(balance) + "," + decimal(lines[k].x) + "," +
           decimal(lines[k].y) + "\n";
  }
  return out;
}

std::string white_amount_file(std::span<const WhiteAmountRow> rows) {
  std::string out = "L,Gray,H45,H75,H105,H135,H165,H195,H225,H255,H285,H315,H345,H375\n";
  for (const auto& row : rows) {
    // The 14 values must keep the order of the 14 heading names.
    for (int i = 0; i < 14; ++i) out += (i ? "," : "") + std::to_string(row[i]);
    out += "\n";
  }
  return out;
}

std::string setup_plist(std::int64_t setupMode) {
  struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
  };
  std::unique_ptr<void, PlistFree> dict{plist_new_dict()};
  // The dictionary takes ownership of the new node, so freeing the dictionary frees both.
  plist_dict_set_item(dict.get(), "SetupMode", plist_new_uint(static_cast<std::uint64_t>(setupMode)));
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(dict.get(), &xml, &length);
  // The text is copied before libplist's buffer is released; a null buffer is replaced by an empty
  // literal.
  std::string out(xml ? xml : "", length);
  plist_to_xml_free(xml);
  return out;
}

}  // namespace pym::driver_data
