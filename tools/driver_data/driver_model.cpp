#include "tools/driver_data/driver_model.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "imaging/colour_file_format.h"
#include "imaging/vq_autosetting.h"
#include "tools/driver_data/colour_file_writer.h"
#include "tools/driver_data/colour_jobs.h"
#include "tools/driver_data/display_inverse.h"

namespace cf = pym::colour_file;

namespace pym::driver_data {

namespace {

TableSpec table_spec(const std::string& name, const OUTPUT_INFO& info, const PRINT_INFO& print) {
  const bool hr = info.resolutionX == RESOLUTION_KIND_1200;
  const bool white = info.white.white != 0;
  const bool special = hr && print.submode != 0;
  const bool orangeGreen = hr && print.submode == 1;
  return TableSpec{name,
                   hr,
                   white,
                   special,
                   hr && print.submode == 2,
                   white && info.white.whiteKind == WHITE_IN_MATERIAL_BLACK,
                   white && info.white.whiteKind == WHITE_IN_OTHER,
                   orangeGreen && info.colorMode != 0,
                   orangeGreen && white && info.white.nonBleed != 0};
}

bool same(const TableSpec& a, const TableSpec& b) {
  return a.hr == b.hr && a.white == b.white && a.special == b.special && a.fluorescent == b.fluorescent &&
         a.materialBlack == b.materialBlack && a.whiteOff == b.whiteOff && a.natural == b.natural &&
         a.nonBleed == b.nonBleed;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The garment the viewer shows white jobs on: white under colour hides it, so a white
// shirt; material black prints its black as the shirt itself.
constexpr std::uint32_t kWhiteGarment = 0xFFFFFF;
constexpr std::uint32_t kBlackGarment = 0x000000;
// The display level that a full table white reaches at the default whiteness: the
// 1200-dpi modes scale white below full (0.95 and the mode's whiteness), the reader
// doubles the white of 600-dpi jobs back to full.
constexpr int kFullWhiteLevelHr = 61;
constexpr int kFullWhiteLevel600 = 64;
// Threads that fit tables at once: a few, so the build beside them keeps its cores.
constexpr int kFitThreads = 4;

}  // namespace

TableSpec table_for_job(const OUTPUT_INFO& info, const PRINT_INFO& print) {
  return table_spec(choose_colour_files(info, print).table, info, print);
}

DisplaySetup display_setup(const TableSpec& wanted) {
  namespace d = pym::display;
  DisplaySetup setup;
  setup.family = wanted.special ? (wanted.fluorescent ? 3 : 2) : 0;
  setup.black = !wanted.materialBlack;
  if (!wanted.white) {
    setup.convert = wanted.hr ? d::MatQuickColor_NoWhite_HR : d::MatQuickColor_NoWhite;
    return setup;
  }
  setup.white = true;
  setup.whiteLevel = wanted.hr ? kFullWhiteLevelHr : kFullWhiteLevel600;
  // The viewer mixes colour by the white of material-black jobs (their black ink flag)
  // and lays it over the white of the others.
  if (wanted.materialBlack) {
    setup.convert = wanted.hr ? d::MatQuickColor_AdvancedCM_WCMY_HR : d::MatQuickColor_AdvancedCM_WCMY;
    setup.background = kBlackGarment;
  } else {
    setup.convert = wanted.hr ? d::MatQuickColor_AdvancedCM_HR : d::MatQuickColor_AdvancedCM;
    setup.background = kWhiteGarment;
  }
  return setup;
}

TableInks table_inks(const TableSpec& wanted) {
  TableInks inks;
  inks.black = !wanted.materialBlack;
  inks.special = wanted.special;
  inks.white = wanted.white;
  // Vibrant is the colour mode of the special inks that is not Natural.
  inks.vibrant = wanted.special && !wanted.fluorescent && !wanted.natural;
  inks.specialShare = (wanted.natural ? 0.6 : 1.0) * (wanted.nonBleed ? 0.6 : 1.0);
  // Non-bleed keeps less ink on the garment.
  inks.inkLimit = wanted.nonBleed ? 112 : 128;
  return inks;
}

namespace {

Curve power_curve(double gamma, double scale, double full) {
  Curve curve{};
  for (int i = 0; i < 256; ++i)
    curve[i] = static_cast<std::uint16_t>(std::lround(std::min(full, full * scale * std::pow(i / 255.0, gamma))));
  return curve;
}

std::vector<Curve> calibration_curves(const CalibrationSpec& wanted) {
  // Straight colour curves: the tables already ask for the level the viewer shows, and
  // the halftoning prints a level in proportion to its ink value at every resolution.
  std::vector<Curve> curves;
  for (int p = 0; p < (wanted.special ? 6 : 4); ++p) curves.push_back(power_curve(1.0, 1.0, 65280));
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
  // tables lay a full white under every colour, which the viewer's rendering assumes;
  // only the lower highlight levels and eco print less.
  const double levelScale = std::min(1.0, 0.75 + 0.05 * level) * (eco ? 0.85 : 1.0);
  const int percent = static_cast<int>(std::lround(100 * levelScale));
  std::vector<WhiteAmountRow> rows;
  for (int key : {0, 32, 64, 96, 128, 160, 192, 224, 255}) {
    WhiteAmountRow row{};
    row.fill(percent);
    row[0] = key;
    rows.push_back(row);
  }
  return rows;
}

AutoSetting auto_setting_for(const std::string&) {
  AutoSetting s{};
  // The tables keep their ink within 200 %, which the middle ink volume (step 5, half
  // the base) leaves whole; fewer steps allow more, more steps cut it.
  s.baseLimit = 400;
  s.kind1Limit = 240;
  s.kind1Factor = 1.5f;
  for (int v = 0; v < 10; ++v) s.volumeFactors[v] = 1.0f + 0.1f * static_cast<float>(9 - v);
  return s;
}

// Runs job(i, transform) for i = 0 .. count - 1 on a few threads, each with its own colour
// transform; the first failure is thrown once all have stopped.
template <class Job>
void in_parallel(std::size_t count, Job job) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  {
    std::vector<std::jthread> workers;
    for (int t = 0; t < kFitThreads; ++t)
      workers.emplace_back([&] {
        try {
          const SrgbToLab toLab;
          for (std::size_t i; (i = next++) < count;) job(i, toLab);
        } catch (...) {
          const std::lock_guard lock(failureLock);
          if (!failure) failure = std::current_exception();
        }
      });
  }
  if (failure) std::rethrow_exception(failure);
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
  const SrgbToLab toLab;
  const DisplayGamut gamut(display_setup(wanted), toLab);
  const TableInks inks = table_inks(wanted);
  return inverse_lattice(gamut, inks, fit_nodes(gamut, inks.vibrant, inks.inkLimit, toLab), toLab);
}

int write_driver_folder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int files = 0;
  auto put = [&](const std::string& name, const std::string& bytes) {
    write_file(folder / name, bytes);
    ++files;
  };
  // Tables that the viewer shows alike and that ask the same share the fit of their nodes.
  using FitKey = std::tuple<std::uintptr_t, bool, int, std::uint32_t, bool, bool, double>;
  auto key_of = [](const TableSpec& wanted) {
    const DisplaySetup setup = display_setup(wanted);
    const TableInks inks = table_inks(wanted);
    return FitKey{reinterpret_cast<std::uintptr_t>(setup.convert), setup.white, setup.whiteLevel,
                  setup.background, setup.black, inks.vibrant, inks.inkLimit};
  };
  const std::vector<TableSpec> tables = table_specs();
  std::vector<std::optional<DisplayGamut>> gamuts(tables.size());
  in_parallel(tables.size(), [&](std::size_t i, const SrgbToLab& toLab) { gamuts[i].emplace(display_setup(tables[i]), toLab); });
  std::map<FitKey, std::size_t> firstOfKey;
  for (std::size_t i = 0; i < tables.size(); ++i) firstOfKey.emplace(key_of(tables[i]), i);
  const std::vector<std::pair<FitKey, std::size_t>> work(firstOfKey.begin(), firstOfKey.end());
  std::vector<std::vector<std::array<double, 3>>> fitted(work.size());
  in_parallel(work.size(), [&](std::size_t i, const SrgbToLab& toLab) {
    const TableInks inks = table_inks(tables[work[i].second]);
    fitted[i] = fit_nodes(*gamuts[work[i].second], inks.vibrant, inks.inkLimit, toLab);
  });
  std::vector<std::string> tableFiles(tables.size());
  in_parallel(tables.size(), [&](std::size_t i, const SrgbToLab& toLab) {
    const TableSpec& wanted = tables[i];
    const auto it = std::find_if(work.begin(), work.end(), [&](const auto& w) { return w.first == key_of(wanted); });
    const int channels = 4 + (wanted.special ? 2 : 0) + (wanted.white ? 1 : 0);
    tableFiles[i] = lut_file(cf::lut_kind(wanted.white, wanted.special), channels,
                             inverse_lattice(*gamuts[i], table_inks(wanted),
                                             fitted[static_cast<std::size_t>(it - work.begin())], toLab));
  });
  for (std::size_t i = 0; i < tables.size(); ++i) put(tables[i].name, tableFiles[i]);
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
