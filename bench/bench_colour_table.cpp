// Colour-table line conversion: a photographic 9600 x 600 RGB band through the 17-node
// tables of the driver folder to 4 and 6 ink planes: the line conversion (the kernel
// this processor gets), its portable kernel, and the plain per-pixel weight-table form
// on the same pixels, beside LittleCMS running the same table as an 8-bit device link.
// Prints Mpx/s per thread and each one's ratio to the plain form and to LittleCMS.
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "imaging/colour_file_format.h"
#include "imaging/lut_interpolation.h"
#include "imaging/vq_lut.h"

namespace {

constexpr int kWidth = 9600;
constexpr int kLines = 600;

// A photograph stand-in: smooth light and colour gradients, fine texture, noise, and a
// flat sky where neighbouring pixels repeat.
const std::vector<std::uint8_t>& photo_band() {
  static const std::vector<std::uint8_t> band = [] {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kLines * 3);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 3);
    for (int y = 0; y < kLines; ++y)
      for (int x = 0; x < kWidth; ++x) {
        std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
        if (x < kWidth / 5 && y < kLines / 3) {  // sky
          p[0] = 120, p[1] = 170, p[2] = 230;
          continue;
        }
        const double u = x / double(kWidth), v = y / double(kLines);
        const double light = 0.5 + 0.4 * std::sin(6.0 * u + 2.0 * v) * std::cos(3.0 * v);
        const double texture = 20 * std::sin(x * 0.37) * std::sin(y * 0.23);
        const double base[3] = {200 * light + 40 * u, 160 * light + 60 * v, 120 * light + 80 * (1 - u)};
        for (int c = 0; c < 3; ++c)
          p[c] = static_cast<std::uint8_t>(std::clamp(base[c] + texture + noise(random), 0.0, 255.0));
      }
    return rgb;
  }();
  return band;
}

std::string table_path(int channels) {
  return std::string(PYM_GENERATED_DRIVER_DIR) + (channels == 4 ? "/PYM6SPN_HR_CO.vql" : "/PYM6SPN_HR_SPCO.vql");
}

struct TableCloser {
  void operator()(VQLutParam* t) const { CloseVQLutParam(t); }
};
std::unique_ptr<VQLutParam, TableCloser> open_table(int channels) {
  int err = 0;
  VQLutParam* t = OpenVQLutParam_OutCMYKW(table_path(channels).c_str(), channels == 6, false, false, channels, &err);
  if (err != 0) return nullptr;
  return std::unique_ptr<VQLutParam, TableCloser>(t);
}

void set_rate(benchmark::State& state) {
  state.counters["Mpx/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kLines / 1e6, benchmark::Counter::kIsRate);
}

// Converts the band line by line with convert(table, rgb line, planes) on the table of
// state.range(0) channels, into planes of one line.
template <class Convert>
void convert_band(benchmark::State& state, Convert convert) {
  const int channels = static_cast<int>(state.range(0));
  auto table = open_table(channels);
  if (!table) {
    state.SkipWithError("driver folder table missing");
    return;
  }
  const auto& band = photo_band();
  std::vector<std::vector<std::uint16_t>> data(channels, std::vector<std::uint16_t>(kWidth));
  std::vector<std::uint16_t*> planes;
  for (auto& p : data) planes.push_back(p.data());
  for (auto _ : state) {
    for (int y = 0; y < kLines; ++y) convert(table.get(), &band[static_cast<std::size_t>(y) * kWidth * 3], planes.data());
    benchmark::DoNotOptimize(planes[0][kWidth - 1]);
  }
  set_rate(state);
}

void BM_Table(benchmark::State& state) {
  convert_band(state, [](VQLutParam* table, const std::uint8_t* rgb, std::uint16_t** planes) {
    VQLutRGB8toCMYK16(table, rgb, planes, kWidth, 0);
  });
}

// The portable line kernel alone, whatever the processor has.
void BM_PortableKernel(benchmark::State& state) {
  std::vector<std::uint16_t> lattice;
  convert_band(state, [&](VQLutParam* table, const std::uint8_t* rgb, std::uint16_t** planes) {
    if (lattice.empty()) {
      lattice.assign(pym::lut_lattice(table).begin(), pym::lut_lattice(table).end());
      lattice.resize(lattice.size() + pym::kLatticePadding, 0);
    }
    pym::convert_line_scalar({lattice.data(), pym::lut_channels(table), rgb, planes, kWidth, 0, false});
  });
}

// Every pixel through the weight tables with their divisions, no run reuse.
void BM_PlainForm(benchmark::State& state) {
  std::vector<std::uint16_t> out;
  convert_band(state, [&](VQLutParam* table, const std::uint8_t* rgb, std::uint16_t** planes) {
    const int channels = pym::lut_channels(table);
    const std::uint16_t* lattice = pym::lut_lattice(table).data();
    out.resize(static_cast<std::size_t>(kWidth) * channels);
    for (int x = 0; x < kWidth; ++x)
      RGB8ToCMYK16_Sankaku(rgb + 3 * x, &out[static_cast<std::size_t>(x) * channels], lattice, channels);
    planes[0][kWidth - 1] = out[0];
  });
}

// The same lattice as a LittleCMS device link (12-bit values times 16 on its 16-bit scale).
cmsHTRANSFORM lcms_transform(const VQLutParam* table, int channels) {
  const auto lattice = pym::lut_lattice(table);
  std::vector<cmsUInt16Number> clut(lattice.begin(), lattice.end());
  for (auto& v : clut) v = static_cast<cmsUInt16Number>(v * 16);
  cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, channels);
  cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocCLut16bit(nullptr, 17, 3, channels, clut.data()));
  cmsHPROFILE link = cmsCreateProfilePlaceholder(nullptr);
  cmsSetDeviceClass(link, cmsSigLinkClass);
  cmsSetColorSpace(link, cmsSigRgbData);
  cmsSetPCS(link, channels == 4 ? cmsSigCmykData : cmsSig6colorData);
  cmsWriteTag(link, cmsSigAToB0Tag, pipeline);
  cmsPipelineFree(pipeline);
  cmsHTRANSFORM transform = cmsCreateTransform(link, TYPE_RGB_8, nullptr, channels == 4 ? TYPE_CMYK_16 : TYPE_CMYK6_16,
                                               INTENT_PERCEPTUAL, cmsFLAGS_GRIDPOINTS(17));
  cmsCloseProfile(link);
  return transform;
}

void BM_LittleCms(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  auto table = open_table(channels);
  if (!table) {
    state.SkipWithError("driver folder table missing");
    return;
  }
  cmsHTRANSFORM transform = lcms_transform(table.get(), channels);
  if (!transform) {
    state.SkipWithError("LittleCMS refused the device link");
    return;
  }
  const auto& band = photo_band();
  std::vector<cmsUInt16Number> out(static_cast<std::size_t>(kWidth) * channels);
  for (auto _ : state) {
    for (int y = 0; y < kLines; ++y)
      cmsDoTransform(transform, &band[static_cast<std::size_t>(y) * kWidth * 3], out.data(), kWidth);
    benchmark::DoNotOptimize(out[0]);
  }
  cmsDeleteTransform(transform);
  set_rate(state);
}

BENCHMARK(BM_Table)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortableKernel)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainForm)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LittleCms)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

// Console output plus, at the end, each kernel's speed relative to the plain form.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto it = run.counters.find("Mpx/s");
      if (it != run.counters.end()) rates_[run.benchmark_name()] = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("line kernel on this processor: %s\n", pym::avx2_available() ? "AVX2" : "portable");
    for (const std::string channels : {"4", "6"}) {
      const double line = rates_["BM_Table/" + channels];
      const double portable = rates_["BM_PortableKernel/" + channels];
      const double plain = rates_["BM_PlainForm/" + channels];
      if (line > 0 && portable > 0 && plain > 0)
        std::printf("%s planes: line %.1f Mpx/s per thread (x%.2f), portable kernel %.1f (x%.2f), plain form %.1f\n",
                    channels.c_str(), line, line / plain, portable, portable / plain, plain);
      const double theirs = rates_["BM_LittleCms/" + channels];
      if (line > 0 && theirs > 0)
        std::printf("%s planes: LittleCMS %.1f Mpx/s per thread, ratio %.2f (target 1.5)\n", channels.c_str(), theirs,
                    line / theirs);
    }
  }

 private:
  std::map<std::string, double> rates_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
