// Feeds arbitrary bytes to the loaders of the driver folder's colour files: colour
// tables (then every adjustment on what loaded), calibrations, the balance text, the
// chroma file, improvement and auto-setting files. The first byte picks the loader
// and its arguments; the rest is the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "imaging/stage_handle.h"
#include "imaging/vq_autosetting.h"
#include "imaging/vq_calibration.h"
#include "imaging/vq_improve.h"
#include "imaging/vq_lut.h"

namespace {

// A driver folder of this process with a valid balance file in it.
class FuzzFolder {
 public:
  // The process id in the path keeps fuzzers running side by side from overwriting each other's
  // files.
  FuzzFolder() : path_("/tmp/pym-fuzz-colour-" + std::to_string(getpid()) + "/") {
    std::filesystem::create_directories(path_);
    std::string balance;
    // Writes eleven lines, from "-5,1.00,1.00" to "5,1.00,1.00".
    for (int k = 0; k < 11; ++k) balance += std::to_string(k - 5) + ",1.00,1.00\n";
    write("PYM6SP.vqcb", balance);
  }
  // Runs at normal exit only. After an abort the folder stays, with the files of the failing input
  // still in it.
  ~FuzzFolder() { std::filesystem::remove_all(path_); }
  std::string write(const std::string& name, std::string_view bytes) const {
    // Truncates, so nothing of a longer earlier input remains behind a shorter one.
    std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path_ + name;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const FuzzFolder& folder() {
  static const FuzzFolder f;
  return f;
}

// Aborts so that the fuzzer records the input as a crash; unlike assert, it also works in builds
// with NDEBUG.
void check(bool ok) {
  if (!ok) std::abort();
}

void fuzz_table(std::uint8_t selector, std::string_view file) {
  // The bits that choose the arguments come from the same byte that chose the loader. Selector 48
  // (0x30), for example, arrives here as 48 % 6 = 0 and asks for special and white, so 4 + 2 + 1 =
  // 7 channels.
  const bool white = selector & 0x10, special = selector & 0x20;
  const int channels = 4 + (special ? 2 : 0) + (white ? 1 : 0);
  int err = 0;
  const std::string path = folder().write("t.vql", file);
  VQLutParam* table = OpenVQLutParam_OutCMYKW(path.c_str(), special, white, selector & 0x40, channels, &err);
  // The error code and the handle must agree: zero comes with a usable handle, and any other code
  // without one, so there is nothing to close on the early return.
  check((err == 0) == pym::is_usable_handle(table));
  if (err != 0) return;
  for (auto v : pym::lut_lattice(table)) check(v <= 4080);
  // The argument runs from 1 to 40; selector 48 gives 1 + 8 = 9.
  check(AdjustBrightness(table, 1 + selector % 40) == 0);
  // Failure is the expected result: the folder holds no chroma file, because fuzz_chroma removes
  // its own after each run.
  check(pym::adjust_chroma(table, selector % 41, folder().path()) == kChromaOpenFailed);
  // Two RGB pixels, a near-white one and one whose first component varies with the selector.
  const std::uint8_t rgb[6] = {254, 254, 254, static_cast<std::uint8_t>(selector), 3, 250};
  std::uint16_t data[7][2];
  std::uint16_t* planes[7];
  for (int p = 0; p < 7; ++p) planes[p] = data[p];
  check(VQLutRGB8toCMYKW16(table, rgb, planes, 2, 0) == 0);
  // Only the planes in use are checked; the array has room for seven, and those beyond the channel
  // count are never initialised.
  for (int p = 0; p < channels; ++p) check(data[p][0] <= 4080 && data[p][1] <= 4080);
  CloseVQLutParam(table);
}

void fuzz_calibration(std::uint8_t selector, std::string_view file) {
  const bool white = selector & 0x10;
  const int planes = (selector & 0x20) ? 6 : 4;
  // The first balance varies from -5 to 5 with the selector, while 9 and -9 lie outside the steps
  // that the folder's balance file lists.
  const int balances[6] = {selector % 11 - 5, 9, -9, 0, 5, -5};
  int err = 0;
  const std::string path = folder().write("c.vqc", file);
  VQCalibration12Param* cal = pym::open_calibration(folder().path(), path.c_str(), planes, balances, white,
                                                    selector % 50, 500, selector & 0x40, selector & 0x80, true, &err);
  check((err == 0) == pym::is_usable_handle(cal));
  if (cal && err == 0) CloseVQCalibration12Param(cal);
}

void fuzz_chroma(std::uint8_t selector, std::string_view file) {
  folder().write("PYM6SP.vqcp", file);
  std::uint16_t curve[256];
  pym::read_chroma_curve(folder().path(), selector % 41, curve);
  // The file must not outlive this call, since fuzz_table counts on the chroma file being absent.
  std::remove((folder().path() + "PYM6SP.vqcp").c_str());
}

void fuzz_improve(std::uint8_t selector, std::string_view file) {
  int err = 0;
  const std::string path = folder().write("i.vqia", file);
  VQImproveColorParam* improve = OpenVQImproveColorParam(path.c_str(), selector % 50, &err);
  check((err == 0) == pym::is_usable_handle(improve));
  if (err == 0) CloseVQImproveColorParam(improve);
}

void fuzz_auto_setting(std::uint8_t selector, std::string_view file) {
  OUTPUT_INFO info{};
  PRINT_INFO print{};
  info.autoSetting = 1;
  info.resolutionX = RESOLUTION_KIND_600;
  info.outputKind = selector & 1;
  info.volumeStep = selector % 12 - 1;
  folder().write("PYM6SP.vqa", file);
  pym::auto_setting(folder().path(), &info, &print);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no selector byte. One byte is enough and gives the loader an empty file.
  if (size < 1) return 0;
  const std::uint8_t selector = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (selector % 6) {
    case 0: fuzz_table(selector, file); break;
    case 1: fuzz_calibration(selector, file); break;
    case 2: {
      pym::BalanceExponents exponents{};
      // The text is parsed from memory, without the folder. Whatever is accepted must give
      // exponents from 0.1 to 10.
      if (pym::parse_balance_text(file, exponents) == 0)
        for (double x : exponents.x) check(x >= 0.1 && x <= 10);
      break;
    }
    case 3: fuzz_chroma(selector, file); break;
    case 4: fuzz_improve(selector, file); break;
    default: fuzz_auto_setting(selector, file); break;
  }
  return 0;
}
