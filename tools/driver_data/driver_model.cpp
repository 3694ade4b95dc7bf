#include "tools/driver_data/driver_model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "imaging/colour_file_format.h"
#include "imaging/vq_autosetting.h"
#include "tools/driver_data/colour_file_writer.h"
#include "tools/driver_data/colour_jobs.h"

namespace cf = pym::colour_file;

namespace pym::driver_data {

namespace {

TableSpec table_spec(const std::string& name, const OUTPUT_INFO& info, const PRINT_INFO& print) {
  const bool hr = info.resolutionX == RESOLUTION_KIND_1200;
  const bool white = info.white.white != 0;
  const bool special = hr && print.submode != 0;
  const bool orangeGreen = hr && print.submode == 1;
  return TableSpec{name,
                   white,
                   special,
                   hr && print.submode == 2,
                   white && info.white.whiteKind == WHITE_IN_MATERIAL_BLACK,
                   white && info.white.whiteKind == WHITE_IN_OTHER,
                   orangeGreen && info.colorMode != 0,
                   orangeGreen && white && info.white.nonBleed != 0};
}

bool same(const TableSpec& a, const TableSpec& b) {
  return a.white == b.white && a.special == b.special && a.fluorescent == b.fluorescent &&
         a.materialBlack == b.materialBlack && a.whiteOff == b.whiteOff && a.natural == b.natural &&
         a.nonBleed == b.nonBleed;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Hue in degrees (0..360) and saturation of the HSV model.
struct HueSat {
  double hue, sat, value;
};
HueSat hue_sat(double r, double g, double b) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  HueSat out{0, mx > 0 ? d / mx : 0, mx};
  if (d <= 0) return out;
  double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  out.hue = h < 0 ? h + 360 : h;
  return out;
}

// How strongly a colour of this hue and saturation takes the special ink of `target` degrees.
double hue_strength(const HueSat& hs, double target) {
  double distance = std::fabs(hs.hue - target);
  distance = std::min(distance, 360 - distance);
  return clamp01(1 - distance / 35) * hs.sat;
}

std::uint16_t to_12bit(double v) { return static_cast<std::uint16_t>(std::lround(clamp01(v) * 4080)); }

// Printed dots spread: coverage x shows a density of about 1 - (1 - x)^2.6 (a quarter of
// the dots already looks half dark). The table asks for the coverage of the wanted density.
double dot_gain_compensated(double density) { return 1 - std::pow(1 - clamp01(density), 1 / 2.6); }

struct Ink {
  double k, y, c, m, s1, s2, w;
};

Ink model_ink(double r, double g, double b, const TableSpec& wanted) {
  double c = 1 - r, m = 1 - g, y = 1 - b;
  const double grey = std::min({c, m, y});
  Ink ink{};
  if (wanted.materialBlack) {
    // The garment is the black: remove the grey component, no K ink.
    c -= grey, m -= grey, y -= grey;
  } else {
    // Grey-component replacement, growing into the shadows; a little rich black stays.
    ink.k = grey < 0.15 ? 0 : std::pow((grey - 0.15) / 0.85, 1.4);
    c -= 0.85 * ink.k, m -= 0.85 * ink.k, y -= 0.85 * ink.k;
  }
  const HueSat hs = hue_sat(r, g, b);
  if (wanted.special) {
    const double scale = (wanted.natural ? 0.75 : 1.0) * (wanted.nonBleed ? 0.7 : 1.0);
    const double first = wanted.fluorescent ? 330 : 30;    // pink or orange
    const double second = wanted.fluorescent ? 75 : 130;   // yellow-green or green
    ink.s1 = scale * hue_strength(hs, first) * hs.value;
    ink.s2 = scale * hue_strength(hs, second) * hs.value;
    // The special inks take over part of the process inks that made their hue.
    m -= 0.5 * ink.s1, y -= 0.4 * ink.s1;
    c -= 0.5 * ink.s2, y -= 0.4 * ink.s2;
  }
  ink.c = dot_gain_compensated(c), ink.m = dot_gain_compensated(m), ink.y = dot_gain_compensated(y);
  ink.k = dot_gain_compensated(ink.k);
  if (wanted.white) {
    const double lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
    const double amount = std::max(lightness, hs.sat);
    // A full underbase beneath every colour but the darkest: colour over thin white
    // prints (and shows) at full density.
    ink.w = wanted.whiteOff ? 1.0 : wanted.materialBlack ? std::pow(amount, 1.2) : 0.35 + 0.65 * std::sqrt(amount);
  }
  return ink;
}

Curve power_curve(double gamma, double scale, double full) {
  Curve curve{};
  for (int i = 0; i < 256; ++i)
    curve[i] = static_cast<std::uint16_t>(std::lround(std::min(full, full * scale * std::pow(i / 255.0, gamma))));
  return curve;
}

std::vector<Curve> calibration_curves(const CalibrationSpec& wanted) {
  // Near-identity tone curves in file order C, M, Y, K, S1, S2.
  static constexpr double kGamma[6] = {1.00, 1.03, 1.05, 0.98, 1.02, 1.04};
  std::vector<Curve> curves;
  for (int p = 0; p < (wanted.special ? 6 : 4); ++p) curves.push_back(power_curve(kGamma[p], 1.0, 65280));
  if (wanted.white)
    for (int level = 0; level <= 40; level += 10)
      curves.push_back(power_curve(1.05 - 0.00125 * level, 0.9 + 0.0025 * level, 65280));
  return curves;
}

Curve chroma_curve(int level) {
  // Relative chroma i/255 to its new value on the 10-bit scale: more saturation by level.
  Curve curve{};
  for (int i = 0; i < 256; ++i)
    curve[i] = static_cast<std::uint16_t>(std::lround(1020 * std::pow(i / 255.0, 1 - 0.012 * level)));
  return curve;
}

Curve improve_curve(int level) {
  // Contrast: an S-curve y = x - a sin(2 pi x) / (2 pi), monotone for a < 1.
  const double a = 0.6 * level / 40;
  Curve curve{};
  for (int i = 0; i < 256; ++i) {
    const double x = i / 255.0;
    curve[i] = static_cast<std::uint16_t>(std::lround(1020 * clamp01(x - a * std::sin(2 * M_PI * x) / (2 * M_PI))));
  }
  return curve;
}

std::vector<WhiteAmountRow> white_amount_rows(int level, bool eco) {
  // Percentages of the table's white by lightness (rows) and hue (columns 45..375). The
  // table's white already follows the colour, so these stay near 100: the stages multiply.
  const double levelScale = std::min(1.0, 0.75 + 0.05 * level) * (eco ? 0.85 : 1.0);
  std::vector<WhiteAmountRow> rows;
  for (int key : {0, 32, 64, 96, 128, 160, 192, 224, 255}) {
    WhiteAmountRow row{};
    const double light = key / 255.0;
    row[0] = key;
    row[1] = static_cast<int>(std::lround(levelScale * (95 + 5 * light)));
    for (int h = 0; h < 12; ++h) {
      const double hue = 45 + 30 * h;
      // Yellows need the most white beneath them, blues the least.
      const double hueNeed = 0.95 + 0.05 * std::cos((hue - 105) * M_PI / 180);
      row[2 + h] = static_cast<int>(std::lround(levelScale * hueNeed * (95 + 5 * light)));
    }
    rows.push_back(row);
  }
  return rows;
}

AutoSetting auto_setting_for(const std::string& name) {
  const bool white = name.find("_W") != std::string::npos;
  const bool hr = name.find("_HR") != std::string::npos;
  AutoSetting s{};
  s.baseLimit = white ? 300 : hr ? 280 : 260;
  s.kind1Limit = 240;
  s.kind1Factor = 1.5f;
  for (int v = 0; v < 10; ++v) s.volumeFactors[v] = 1.0f + 0.1f * static_cast<float>(9 - v);
  return s;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<TableSpec> table_specs() {
  std::map<std::string, TableSpec> specs;
  for_each_colour_job([&](OUTPUT_INFO info, PRINT_INFO print) {
    const std::string name = choose_colour_files(info, print).table;
    const TableSpec wanted = table_spec(name, info, print);
    const auto [it, added] = specs.emplace(name, wanted);
    if (!added && !same(it->second, wanted)) throw std::logic_error("table " + name + " serves two kinds of job");
  });
  std::vector<TableSpec> out;
  for (auto& [name, wanted] : specs) out.push_back(wanted);
  return out;
}

std::vector<CalibrationSpec> calibration_specs() {
  std::map<std::string, CalibrationSpec> specs;
  for_each_colour_job([&](OUTPUT_INFO info, PRINT_INFO print) {
    const std::string name = choose_colour_files(info, print).calibration;
    const CalibrationSpec wanted{name, info.white.white != 0,
                               info.resolutionX == RESOLUTION_KIND_1200 && print.submode != 0};
    const auto [it, added] = specs.emplace(name, wanted);
    if (!added && (it->second.white != wanted.white || it->second.special != wanted.special))
      throw std::logic_error("calibration " + name + " serves two kinds of job");
  });
  std::vector<CalibrationSpec> out;
  for (auto& [name, wanted] : specs) out.push_back(wanted);
  return out;
}

std::vector<std::string> auto_setting_names() {
  std::set<std::string> names;
  for_each_colour_job([&](OUTPUT_INFO info, PRINT_INFO print) { names.insert(choose_colour_files(info, print).autoSetting); });
  return {names.begin(), names.end()};
}

std::vector<std::uint16_t> model_lattice(const TableSpec& wanted) {
  const int channels = 4 + (wanted.special ? 2 : 0) + (wanted.white ? 1 : 0);
  std::vector<std::uint16_t> lattice;
  lattice.reserve(static_cast<std::size_t>(cf::kLutNodes) * channels);
  auto coordinate = [](int k) { return (k == 16 ? 255 : 16 * k) / 255.0; };
  for (int a = 0; a <= 16; ++a)
    for (int b = 0; b <= 16; ++b)
      for (int c = 0; c <= 16; ++c) {
        const Ink ink = model_ink(coordinate(a), coordinate(b), coordinate(c), wanted);
        for (double v : {ink.k, ink.y, ink.c, ink.m}) lattice.push_back(to_12bit(v));
        if (wanted.special) lattice.push_back(to_12bit(ink.s1)), lattice.push_back(to_12bit(ink.s2));
        if (wanted.white) lattice.push_back(to_12bit(ink.w));
      }
  return lattice;
}

int write_driver_folder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int files = 0;
  auto put = [&](const std::string& name, const std::string& bytes) {
    write_file(folder / name, bytes);
    ++files;
  };
  for (const TableSpec& wanted : table_specs()) {
    const int channels = 4 + (wanted.special ? 2 : 0) + (wanted.white ? 1 : 0);
    put(wanted.name, lut_file(cf::lut_kind(wanted.white, wanted.special), channels, model_lattice(wanted)));
  }
  for (const CalibrationSpec& wanted : calibration_specs())
    put(wanted.name, calibration_file(wanted.white, calibration_curves(wanted)));
  for (const std::string& name : auto_setting_names()) put(name, auto_setting_file(auto_setting_for(name)));
  put(cf::kImproveFileName, improve_file({improve_curve(0), improve_curve(10), improve_curve(20),
                                          improve_curve(30), improve_curve(40)}));
  put(cf::kChromaFileName, chroma_file({chroma_curve(10), chroma_curve(20), chroma_curve(30), chroma_curve(40)}));
  std::array<BalanceLine, 11> balance{};
  for (int k = 0; k < 11; ++k) balance[k] = {1.0 + 0.08 * (k - 5), 1.0};
  put(cf::kBalanceFileName, balance_file(balance));
  for (int level = 5; level <= 9; ++level) {
    put("PYM6SP.vqw" + std::to_string(level), white_amount_file(white_amount_rows(level, false)));
    put("PYM6SP_HR.vqw" + std::to_string(level), white_amount_file(white_amount_rows(level, false)));
  }
  for (int level = 1; level <= 9; ++level)
    put("PYM6SP_HR_ECO.vqw" + std::to_string(level), white_amount_file(white_amount_rows(level, true)));
  // Setup files of the models; this model allows "0606dpi" and a zero minimum white.
  for (const char* model : {"ZR3", "PYM4", "PYMpro", "PYM6", "PYM6SP", "PYM6IS"})
    put(std::string(model) + ".plist", setup_plist(3));
  return files;
}

}  // namespace pym::driver_data
