// The pipeline end to end: bands in, a job file out that the reader loads, with the
// layers, line numbers, dot counts and preview of the page; invariance over band
// heights and worker counts; the failure rules.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "imaging/layer_table.h"
#include "imaging/line_output.h"
#include "imaging/trans_file.h"
#include "imaging/vq_autosetting.h"
#include "platform/byte_order.h"
#include "jobfile/writer/preview.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"
#include "support/colour_fixtures.h"
#include "support/job_records.h"
#include "support/job_time.h"
#include "support/memory_sink.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"
#include "imaging/band_header.h"

namespace {

namespace vq = pym::vq;
using Bytes = std::vector<std::uint8_t>;
using pymtest::JobRecord;

// Page size in pixels, three bytes a pixel with no row padding. The width is fixed, because the
// handles are opened with kWidth. Height may differ from kHeight: run() works it out from the byte
// count, so taller or shorter pages can be passed in.
constexpr int kWidth = 96;
constexpr int kHeight = 40;
// The black square of the test page: columns 16..47, rows 10..19.
constexpr int kSquareX = 16, kSquareW = 32, kSquareY = 10, kSquareH = 10;

using BandHeader = VQIMG_BAND_HEADER;

// White page with a black square, RGB.
Bytes test_page() {
  // The page takes 3 * 96 * 40 = 11520 bytes. Starting at 255 makes it white, so the loops below
  // only have to clear the square.
  Bytes rgb(3 * kWidth * kHeight, 255);
  for (int y = kSquareY; y < kSquareY + kSquareH; ++y)
    for (int x = kSquareX; x < kSquareX + kSquareW; ++x)
      for (int c = 0; c < 3; ++c) rgb[static_cast<std::size_t>(3 * (y * kWidth + x) + c)] = 0;
  return rgb;
}

// What one test job varies. The defaults make the output predictable: with the plain dither and
// direct colour a black pixel prints full K and nothing else, so dot counts can be worked out by
// hand. Tests that compare whole jobs switch both off to go through the colour tables and the real
// halftoning.
struct JobSetup {
  PYM6SP_OPTION option = pymtest::default_option();
  bool toFile = true;     // preview mode 1, else 2
  bool dither = true;     // random dither: every full-ink pixel a dot
  bool direct = true;     // direct colour: black gives full K only
  // Rows given to the pipeline per call. 600 is more than any page here has, so by default the
  // page goes in as a single band.
  int band = 600;
  int workers = 4;
  bool overlap = true;
  bool rgba = false;
  // Runs last in records_for, so it can override the option's values as well as the dither
  // settings.
  std::function<void(PRINT_INFO&, OUTPUT_INFO&)> adjust;  // after the option's records
};

// What run() brings back. When opening fails, layers stays 0 and bytes holds whatever reached the
// main stream before the failure.
struct Job {
  int openError = 0;
  int layers = 0;
  Bytes bytes;
};

// The records a job of `setup` opens the pipeline with.
void records_for(const JobSetup& setup, PRINT_INFO& print, OUTPUT_INFO& output) {
  // The records come back through references because ASSERT_EQ can only be used in a function
  // returning void. A failed assertion leaves this helper at once, before adjust has run, but does
  // not stop the caller.
  print = PYM6SP_OptionToPrintInfo(setup.option);
  output = PYM6SP_OptionToOutputInfo(setup.toFile ? 1 : 0, setup.option);
  if (setup.dither) {
    // Settle the colour files here so that the halftoning can be the plain dither.
    ASSERT_EQ(VQAutoSetting(&output, &print), 0);
    // The order matters: VQAutoSetting has to fill the records while autoSetting is still as the
    // option set it. The flag is cleared and the dither chosen after that, so the call cannot
    // overwrite them.
    output.autoSetting = 0;
    output.binarizationType = BINARIZATION_DITHER;
  }
  if (setup.adjust) setup.adjust(print, output);
}

// The width can be given so that a test can offer a band that does not match the width the
// pipeline was opened with.
BandHeader band_of(int lines, int width = kWidth) { return pym::band_header(width, lines); }

// A pipeline opened for `setup` on an in-memory sink; `adjust` may change the output
// record first.
struct Opened {
  // The sink belongs to this object and the pipeline is given its address, so the object has to
  // outlive the handle. Nothing here closes the handle: a test that opened it successfully calls
  // CloseVQImgProcessParam itself, often so that it can look at the finished stream afterwards.
  pymtest::MemorySink sink;
  int error = 0;
  void* handle = nullptr;

  // This adjust runs after the one in the setup, so it has the last word on the output record.
  explicit Opened(const JobSetup& setup, const std::function<void(OUTPUT_INFO&)>& adjust = {},
                  int failAfter = -1) {
    PRINT_INFO print;
    OUTPUT_INFO output;
    records_for(setup, print, output);
    if (adjust) adjust(output);
    // Has to be set before opening, because opening already writes the job's header through the
    // sink and a test may want one of those writes to fail.
    sink.failAfter = failAfter;
    handle = OpenVQImgProcessParam(kWidth, &sink, &pymtest::MemorySink::send, &error, print, output);
  }
  // A copy would carry the same handle, while the pipeline kept writing to the sink of the first
  // object.
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  // A failed opening is marked by the handle value -1, not by null, so a null check would miss it.
  bool failed() const { return reinterpret_cast<intptr_t>(handle) == -1; }
  // Lets a test read or change the pipeline's state directly. The pointer may be used only after a
  // successful opening and before the close.
  VQImgProcessParam* param() const { return static_cast<VQImgProcessParam*>(handle); }
  // Looks in the main stream only. Failure tests call it after closing, since a close that wrongly
  // finished the job would show up here.
  bool has_job_end() const {
    for (const JobRecord& r : pymtest::split_job(sink.main()))
      if (r.kind == JobRecord::JobEnd) return true;
    return false;
  }
};

// Shorthand for a setup that differs from the defaults only in its option fields.
JobSetup setup_of(std::initializer_list<pymtest::OptionField> fields) {
  JobSetup setup;
  setup.option = pymtest::make_option(fields);
  return setup;
}

// The preview PNG of the test page made directly, as the job should carry it.
Bytes page_preview(const JobSetup& setup) {
  // Goes through records_for, as run() does, so that the preview is made from the same settings as
  // the job. The whole page is fed in one call, rows 0 to 39, without any band logic.
  PRINT_INFO print;
  OUTPUT_INFO output;
  records_for(setup, print, output);
  void* preview = OpenVQMakePreViewParam(print, output, kWidth);
  const Bytes page = test_page();
  VQMakePreview(preview, page.data(), nullptr, nullptr, 0, kHeight);
  int size = 0;
  std::uint8_t* png = nullptr;
  VQGetPreviewPNG(preview, &size, &png);
  // The PNG is copied first because its buffer is the caller's to release with free. The bytes
  // returned no longer depend on that buffer or on the preview handle.
  Bytes bytes(png, png + size);
  std::free(png);
  CloseVQMakePreViewParam(preview);
  return bytes;
}

// Fixture that drives the public calls in their normal order: open, bands, end of page, close. Its
// run() covers a whole successful job; tests that need to stop, break or inspect a job half way
// use Opened instead.
class Pipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once, before the first test of the suite, so the variable is set before any pipeline is
    // opened. The trailing slash is part of the value, and setenv copies the string, so the
    // temporary may go away.
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }
  // GoogleTest builds a new fixture object for each test, so files saved by one test are not seen
  // by another.
  pymtest::TempDir dir;

  static Job run(const JobSetup& setup, const Bytes& page = test_page()) {
    PRINT_INFO print;
    OUTPUT_INFO output;
    records_for(setup, print, output);
    pymtest::MemorySink sink;
    Job job;
    void* h = OpenVQImgProcessParam(kWidth, &sink, &pymtest::MemorySink::send, &job.openError, print, output);
    // The handle is -1 here and must not be used or closed, so the function leaves with the error
    // and the bytes written so far.
    if (job.openError != 0) {
      EXPECT_EQ(reinterpret_cast<intptr_t>(h), -1);
      job.bytes = sink.main();
      return job;
    }
    // Workers and overlap are set between opening and the first band, so that the whole page runs
    // under them. The layer count is likewise read while the handle is still open.
    EXPECT_EQ(pym::set_pipeline_workers(h, setup.workers), 0);
    pym::set_pipeline_overlap(h, setup.overlap);
    job.layers = static_cast<VQImgProcessParam*>(h)->layerCount;
    const int height = static_cast<int>(page.size() / (3 * kWidth));
    // The last band may be shorter: 301 rows in bands of 76 give 76, 76, 76 and 73. The row y is
    // passed along with the band, as its place on the page.
    for (int y = 0; y < height; y += setup.band) {
      const BandHeader header = band_of(std::min(setup.band, height - y));
      const std::uint8_t* rgb = page.data() + 3 * kWidth * y;
      if (setup.rgba) {
        // Widens the band to four bytes a pixel with alpha 255, fully opaque, so the colours are
        // exactly those of the RGB path and the two jobs can be compared.
        Bytes rgba(static_cast<std::size_t>(4 * kWidth * header.lines));
        for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
          for (int c = 0; c < 3; ++c) rgba[4 * i + c] = rgb[3 * i + c];
          rgba[4 * i + 3] = 255;
        }
        EXPECT_EQ(VQImgProcess_RGBA(h, rgba.data(), &header, y, 0, setup.direct), 0);
      } else {
        EXPECT_EQ(VQImgProcess(h, rgb, &header, y, 0, setup.direct), 0);
      }
    }
    EXPECT_EQ(VQEndPage(h, 0), 0);
    EXPECT_EQ(CloseVQImgProcessParam(h), 0);
    // The sink is read after the close, because closing still writes to the stream and the job is
    // not complete before it.
    job.bytes = sink.main();
    return job;
  }

  std::string save(const Bytes& bytes, const std::string& name = "job.ovk6") {
    const std::string path = (dir.path() / name).string();
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the path is returned to a reader. Saving again under the same name replaces the
    // earlier file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

// Line numbers of one layer, in the order they were written. The layer is found by counting
// start-graphic commands from 0; a layer that is not there gives an empty list.
std::vector<int> line_numbers(const std::vector<JobRecord>& records, int graphic) {
  std::vector<int> lines;
  // Starts at -1 so that commands before the first start-graphic belong to no layer.
  int g = -1;
  for (const JobRecord& r : records) {
    if (r.kind != JobRecord::Command) continue;
    if (r.code == vq::code::kStartGraphic) ++g;
    if (g == graphic && r.code == vq::code::kLineNumber) lines.push_back(pym::load_be16(r.payload.data()));
  }
  return lines;
}

// First command with this code, or null when there is none, so callers check before reading the
// payload. The pointer goes into the caller's vector and is good only as long as that vector is
// left unchanged.
const JobRecord* find(const std::vector<JobRecord>& records, std::uint16_t code) {
  for (const JobRecord& r : records)
    if (r.kind == JobRecord::Command && r.code == code) return &r;
  return nullptr;
}

int count(const std::vector<JobRecord>& records, std::uint16_t code) {
  int n = 0;
  for (const JobRecord& r : records) n += r.kind == JobRecord::Command && r.code == code;
  return n;
}

// A missing command gives the size of the list, so in a comparison of places it ranks behind every
// command that is present.
std::size_t index_of(const std::vector<JobRecord>& records, std::uint16_t code) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].kind == JobRecord::Command && records[i].code == code) return i;
  return records.size();
}

// Job time and host environment blanked, so that two runs can be compared.
Bytes without_time(Bytes bytes) { return pymtest::without_job_time(std::move(bytes)); }

// Worker counts the job must not depend on: one, a few, more than the planes, the machine.
constexpr int kWorkerCounts[] = {1, 2, 4, 8, 15};

struct ResolutionCase {
  int option;
  int hFactor;  // dots a pixel across
  int vLines;   // halftoned lines of the square's 10 rows
  int firstLine;
};

constexpr ResolutionCase kResolutions[] = {
    {PYM6SP_RES_0606, 1, 10, 10}, {PYM6SP_RES_1212, 2, 20, 20}, {PYM6SP_RES_1209, 2, 15, 15},
    {PYM6SP_RES_1206, 2, 10, 10}, {PYM6SP_RES_12HQ, 2, 20, 20},
};

// Works with a job whose dots can be counted by hand, so a wrong scale, a shifted line or stray
// ink shows as a wrong number. Both preview places are tried, as they change the order of the
// records but not the layer.
TEST_F(Pipeline, ColourJobCarriesTheSquareAtEveryResolutionAndPreviewPlace) {
  for (const ResolutionCase& res : kResolutions)
    for (bool toFile : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "resolution " << res.option << " toFile " << toFile);
      JobSetup setup;
      setup.option = pymtest::make_option({{"ink", PYM6SP_INK_COLOR_ONLY}, {"resolution", res.option}});
      setup.toFile = toFile;
      const Job job = run(setup);
      ASSERT_EQ(job.openError, 0);
      ASSERT_EQ(job.layers, 1);
      const auto records = pymtest::split_job(job.bytes);
      EXPECT_EQ(count(records, vq::code::kStartGraphic), 1);
      EXPECT_EQ(count(records, vq::code::kEndGraphic), 1);
      EXPECT_EQ(count(records, vq::code::kPreview), 1);
      // The preview stands before the layer in a file, after it for the printer.
      const bool previewFirst = index_of(records, vq::code::kPreview) < index_of(records, vq::code::kStartGraphic);
      EXPECT_EQ(previewFirst, toFile);
      std::vector<int> expected;
      for (int i = 0; i < res.vLines; ++i) expected.push_back(res.firstLine + i);
      EXPECT_EQ(line_numbers(records, 0), expected);
      // Full K on every pixel of the square, nothing else.
      const JobRecord* dots = find(records, vq::code::kDotCounts);
      ASSERT_NE(dots, nullptr);
      const std::uint8_t* k = dots->payload.data();  // entry 0: K
      EXPECT_EQ(k[vq::dot_entry::kChannel], vq::channel::kK);
      // Width in dots times lines: 32 * 1 * 10 = 320 for PYM6SP_RES_0606, 32 * 2 * 15 = 960 for
      // PYM6SP_RES_1209 and 32 * 2 * 20 = 1280 for PYM6SP_RES_1212.
      EXPECT_EQ(pym::load_be32(k + vq::dot_entry::kLarge),
                static_cast<std::uint32_t>(kSquareW * res.hFactor * res.vLines));
      for (int e = 1; e < 8; ++e)
        EXPECT_EQ(pym::load_be32(dots->payload.data() + e * vq::dot_entry::kSize + vq::dot_entry::kLarge), 0u) << e;
      // The preview is the page's own.
      const JobRecord* preview = find(records, vq::code::kPreview);
      ASSERT_NE(preview, nullptr);
      // Compared byte for byte with a preview made without the pipeline, so any change in the
      // preview's settings or input on the way through shows.
      EXPECT_EQ(preview->payload, page_preview(setup));
      // The reader takes a path, so the job goes through a real file. The message buffer starts
      // zeroed and is printed only if loading fails.
      CVqpFile file(save(job.bytes).c_str());
      char message[CVqpFile::kMessageSize] = {};
      EXPECT_EQ(file.LoadData(message, 0, nullptr, false, false), 0) << message;
      EXPECT_EQ(file.GetLayerCount(), 1);
    }
}

struct InkCase {
  const char* name;
  std::vector<pymtest::OptionField> fields;
  bool white;
  bool colour;
};

// Unlike the resolution test, this one fixes no dot counts. It checks that the handle's layer
// count, the graphics in the stream and the reader's count agree for each ink set.
TEST_F(Pipeline, EveryInkSetGivesALoadableJobWithItsLayers) {
  const InkCase cases[] = {
      {"ColorOnly", {{"ink", PYM6SP_INK_COLOR_ONLY}}, false, true},
      {"BlackOnly", {{"ink", PYM6SP_INK_BLACK_ONLY}}, false, true},
      {"WhiteColor", {{"ink", PYM6SP_INK_WHITE_COLOR}}, true, true},
      {"WhiteColor choke", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 2}}, true, true},
      {"WhiteOnly", {{"ink", PYM6SP_INK_WHITE_ONLY}}, true, false},
      {"WhiteColor pause", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"pause", 1}}, true, true},
      {"Special", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"special", PRINT_SUBMODE_SPECIAL}}, true, true},
      {"Special 600", {{"ink", PYM6SP_INK_COLOR_ONLY}, {"special", PRINT_SUBMODE_SPECIAL}, {"resolution", PYM6SP_RES_0606}}, false, true},
  };
  for (const InkCase& c : cases)
    for (bool toFile : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << " toFile " << toFile);
      JobSetup setup;
      setup.option = pymtest::make_option(c.fields);
      setup.toFile = toFile;
      setup.direct = false;  // through the colour tables
      setup.dither = false;  // and the job's own halftoning
      const Job job = run(setup);
      ASSERT_EQ(job.openError, 0);
      const auto records = pymtest::split_job(job.bytes);
      EXPECT_EQ(count(records, vq::code::kStartGraphic), job.layers);
      EXPECT_EQ(count(records, vq::code::kEndGraphic), job.layers);
      // A finished job ends in its zero padding, so nothing may be written after it.
      EXPECT_EQ(records.back().kind, JobRecord::Zeros);
      // Every layer has lines (an empty layer still gets its line 0).
      for (int g = 0; g < job.layers; ++g) EXPECT_FALSE(line_numbers(records, g).empty()) << g;
      CVqpFile file(save(job.bytes).c_str());
      char message[CVqpFile::kMessageSize] = {};
      EXPECT_EQ(file.LoadData(message, 0, nullptr, false, false), 0) << message;
      EXPECT_EQ(file.GetLayerCount(), job.layers);
    }
}

TEST_F(Pipeline, SameJobWhateverTheBandHeightAndWorkerCount) {
  struct Case {
    const char* name;
    std::vector<pymtest::OptionField> fields;
    std::vector<int> bands;
  };
  // The 1209 case uses only even band heights. Its rows go in pairs, two rows to three lines,
  // counted from the start of a band: bands of 2 and 8 give 3 and 12 lines, while a band of 7
  // would cut a pair in two.
  const Case cases[] = {
      {"WhiteColor 1212 choke", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 3}}, {1, 7, 600}},
      {"WhiteColor 1209", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"resolution", PYM6SP_RES_1209}, {"choke", 1}}, {2, 8, 600}},
      {"Special 1212", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"special", PRINT_SUBMODE_SPECIAL}}, {1, 7, 600}},
      {"WhiteOnly", {{"ink", PYM6SP_INK_WHITE_ONLY}}, {1, 7, 600}},
  };
  Bytes page = test_page();
  // The mask runs from 0 to 60, so white bytes become 195 to 255 and black ones 0 to 60. The
  // square stays recognisable, but neighbouring bytes differ, which gives the colour tables and
  // halftoning something to get wrong when work is split.
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>(page[i] ^ (i * 7 % 61));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobSetup setup;
    setup.option = pymtest::make_option(c.fields);
    setup.dither = false;
    setup.direct = false;
    // The reference is the plainest way through: the whole page in one band, one worker and no
    // overlap. The runs below are held against it, 3 bands * 5 worker counts * 2 overlaps = 30 for
    // each case.
    setup.band = 600;
    setup.workers = 1;
    setup.overlap = false;
    const Bytes reference = without_time(run(setup, page).bytes);
    // Guards the comparisons below, which would also pass if both jobs were empty.
    ASSERT_FALSE(reference.empty());
    for (int band : c.bands)
      for (int workers : kWorkerCounts)
        for (bool overlap : {false, true}) {
          setup.band = band;
          setup.workers = workers;
          setup.overlap = overlap;
          EXPECT_EQ(without_time(run(setup, page).bytes), reference)
              << "band " << band << " workers " << workers << " overlap " << overlap;
        }
  }
}

// A photograph-like page several chunks tall, so that the ring of chunks wraps.
Bytes tall_page(int height) {
  Bytes rgb(static_cast<std::size_t>(3 * kWidth * height));
  // The casts wrap at 256, which makes steps and texture instead of a smooth ramp. The pixel at x
  // 10, y 20 gets 70, 60 and (10 ^ 20) * 7 = 210.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &rgb[static_cast<std::size_t>(3 * (y * kWidth + x))];
      // Columns 81 to 95 are white, and so are 16 of every 80 rows: 64 to 79, 144 to 159 and so
      // on. This brings blank line ends and whole blank lines into the comparison.
      const bool background = x > 80 || (y / 16) % 5 == 4;  // empty lines and columns
      p[0] = background ? 255 : static_cast<std::uint8_t>(x * 5 + y);
      p[1] = background ? 255 : static_cast<std::uint8_t>(y * 3);
      p[2] = background ? 255 : static_cast<std::uint8_t>((x ^ y) * 7);
    }
  return rgb;
}

TEST_F(Pipeline, EveryInkSetAndResolutionGivesTheSameJobOnAnyWorkersAndOverlap) {
  const std::vector<pymtest::OptionField> inks[] = {
      {{"ink", PYM6SP_INK_COLOR_ONLY}},
      {{"ink", PYM6SP_INK_BLACK_ONLY}},
      {{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 2}},
      {{"ink", PYM6SP_INK_WHITE_ONLY}},
      {{"ink", PYM6SP_INK_WHITE_COLOR}, {"special", PRINT_SUBMODE_SPECIAL}},
  };
  const Bytes page = tall_page(301);  // odd: the last chunk is short
  for (const auto& ink : inks)
    for (const ResolutionCase& res : kResolutions) {
      JobSetup setup;
      setup.option = pymtest::make_option(ink);
      // Set on top of the ink's fields, so that each ink list is combined with each resolution: 5
      // * 5 = 25 combinations, with one reference and four further runs each.
      pymtest::set_field(setup.option, "resolution", res.option);
      SCOPED_TRACE(::testing::Message() << "ink " << int{setup.option.ink} << " special "
                                        << int{setup.option.special} << " resolution " << res.option);
      setup.dither = false;
      setup.direct = false;
      setup.workers = 1;
      setup.overlap = false;
      // The setup is new in each round, so the reference still has the default band of 600 and
      // takes the 301 rows at once.
      const Job reference = run(setup, page);
      ASSERT_EQ(reference.openError, 0);
      const Bytes expected = without_time(reference.bytes);
      // Each count once (all of them with both overlaps are the test above), a short
      // band for some: even, as the 900-dpi rhythm counts from a band's start.
      const struct {
        int workers;
        bool overlap;
        int band;
      } runs[] = {{2, true, 76}, {4, false, 600}, {8, true, 600}, {15, true, 76}};
      for (const auto& r : runs) {
        setup.workers = r.workers;
        setup.overlap = r.overlap;
        setup.band = r.band;
        EXPECT_EQ(without_time(run(setup, page).bytes), expected)
            << "workers " << r.workers << " overlap " << r.overlap << " band " << r.band;
      }
    }
}

// Repeats the comparison for settings that act on the finished lines, compression and the masks,
// which the ink and resolution tests leave at their defaults.
TEST_F(Pipeline, LineOutputSettingsGiveTheSameJobOnAnyWorkersAndOverlap) {
  struct Case {
    const char* name;
    std::function<void(PRINT_INFO&, OUTPUT_INFO&)> adjust;
  };
  const Case cases[] = {
      {"zlib", [](PRINT_INFO& p, OUTPUT_INFO&) { p.compression = COMPRESSION_ZLIB; }},
      {"uncompressed", [](PRINT_INFO& p, OUTPUT_INFO&) { p.compression = COMPRESSION_NONE; }},
      {"packbits that rarely pays", [](PRINT_INFO& p, OUTPUT_INFO&) { p.compressionThreshold = 40; }},
      {"plane mask", [](PRINT_INFO&, OUTPUT_INFO& o) { o.planeMask = 0x05; }},
      {"dot mask", [](PRINT_INFO&, OUTPUT_INFO& o) { o.dotMask = 0x02; }},
  };
  const Bytes page = tall_page(200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobSetup setup = setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 1}});
    setup.dither = false;
    setup.direct = false;
    setup.adjust = c.adjust;
    setup.workers = 1;
    setup.overlap = false;
    const Bytes expected = without_time(run(setup, page).bytes);
    ASSERT_FALSE(expected.empty());
    // The same sequential job without the adjustment. It has to differ, or the runs below would
    // only repeat the default case and say nothing about the setting.
    JobSetup plain = setup;
    plain.adjust = {};
    EXPECT_NE(without_time(run(plain, page).bytes), expected) << "the setting changes nothing";
    for (int workers : {2, 15})
      for (bool overlap : {false, true}) {
        setup.workers = workers;
        setup.overlap = overlap;
        EXPECT_EQ(without_time(run(setup, page).bytes), expected)
            << "workers " << workers << " overlap " << overlap;
      }
  }
}

TEST_F(Pipeline, WhiteOnlyJobLeavesTheCallersPixelsAlone) {
  Opened job(setup_of({{"ink", PYM6SP_INK_WHITE_ONLY}}));
  ASSERT_EQ(job.error, 0);
  // Four rows, 1152 bytes, with values that wrap at 256. The varied content makes sure that a
  // write into the buffer would change something.
  Bytes rgb(3 * kWidth * 4);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 13);
  // The copy is taken before the band call, so work done in place on the caller's buffer would
  // show in the comparison.
  const Bytes before = rgb;
  const BandHeader header = band_of(4);
  EXPECT_EQ(VQImgProcess(job.handle, rgb.data(), &header, 0, 0, 0), 0);
  EXPECT_EQ(rgb, before);
  EXPECT_EQ(VQEndPage(job.handle, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
}

TEST_F(Pipeline, RefusedBandsMarkThePipelineFailed) {
  struct Case {
    const char* name;
    int width, lines;
  };
  const Case cases[] = {{"other width", kWidth + 1, 4}, {"negative lines", kWidth, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Opened job{JobSetup{}};
    ASSERT_EQ(job.error, 0);
    // Sized for the wider of the two widths, 97 pixels by 4 rows, so the buffer covers what the
    // header announces even if the band were not refused.
    const Bytes rgb(3 * (kWidth + 1) * 4, 0);
    const BandHeader refused = band_of(c.lines, c.width);
    EXPECT_EQ(VQImgProcess(job.handle, rgb.data(), &refused, 0, 0, 0), -41);
    // Later bands still run; the page is not ended and no end of job is written.
    const BandHeader good = band_of(2);
    EXPECT_EQ(VQImgProcess(job.handle, rgb.data(), &good, 0, 0, 0), 0);
    // Ending and closing both return 0 on a failed pipeline. The failure therefore shows in the
    // refused band's own code and in what is missing from the stream, not here.
    EXPECT_EQ(VQEndPage(job.handle, 0), 0);
    EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
    EXPECT_EQ(count(pymtest::split_job(job.sink.main()), vq::code::kEndGraphic), 0);
    EXPECT_FALSE(job.has_job_end());
  }
}

TEST_F(Pipeline, FailedThreadStartJoinsTheStartedThreadsAndFailsTheBand) {
  Opened job(setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}}));
  ASSERT_EQ(job.error, 0);
  int started = 0;
  // The starter stands in for creating a thread and throws on its third call the same exception
  // type that std::thread throws when the system has no thread to give. Two threads are running by
  // then and must be joined, since destroying a joinable std::thread ends the program.
  pym::set_pipeline_thread_starter(job.handle, [&started](std::function<void()> body) {
    if (++started == 3) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(body));
  });
  const Bytes page = test_page();
  const BandHeader header = band_of(8);
  EXPECT_EQ(VQImgProcess(job.handle, page.data(), &header, 0, 0, 0), VQIMG_BAND_FAILED);
  EXPECT_EQ(VQEndPage(job.handle, 0), 0);  // failed: no work
  EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
  EXPECT_FALSE(job.has_job_end());
}

TEST_F(Pipeline, FailedStartOfAHalftoningThreadJoinsTheOthersAndFailsTheBand) {
  // Two workers: start 1 is the colour helper, 2 and 3 the plane workers, 4 the writer.
  for (int failing : {1, 2, 3, 4}) {
    SCOPED_TRACE(::testing::Message() << "start " << failing);
    Opened job(setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}}));
    ASSERT_EQ(job.error, 0);
    ASSERT_EQ(pym::set_pipeline_workers(job.handle, 2), 0);
    // Atomic because ended is raised on the started threads while the test's own thread reads it.
    // Both counters are captured by reference, so the pipeline must be done with its threads
    // before this scope ends.
    std::atomic<int> started = 0, ended = 0;
    pym::set_pipeline_thread_starter(job.handle, [&](std::function<void()> body) {
      if (++started == failing) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::thread([&ended, body = std::move(body)] {
        // Counted after the body has returned, so ended stands for threads that have finished
        // their work, not for those merely started.
        body();
        ++ended;
      });
    });
    const Bytes page = test_page();
    const BandHeader header = band_of(8);
    EXPECT_EQ(VQImgProcess(job.handle, page.data(), &header, 0, 0, 0), VQIMG_BAND_FAILED);
    // started also counts the call that threw, so one less is the number of real threads: with
    // failing at 3, two were started and two must have ended. It is read straight after the band
    // call, before closing could join anything.
    EXPECT_EQ(ended, started - 1) << "a started thread outlived the failed band";
    // The count has passed the failing number, so the starter would not throw again. An error from
    // this second band must come from the failure the pipeline remembers.
    if (failing > 1) {
      EXPECT_LT(VQImgProcess(job.handle, page.data(), &header, 8, 0, 0), 0) << "a later band passed";
    }
    EXPECT_EQ(VQEndPage(job.handle, 0), 0);
    EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
    EXPECT_FALSE(job.has_job_end());
  }
}

TEST_F(Pipeline, WriteThatFailsInThePageFailsItOnAnyWorkersAndOverlap) {
  const Bytes page = tall_page(300);
  JobSetup setup = setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}});
  setup.band = 64;
  // A complete run without write errors, used to learn how many writes the job takes. The failing
  // runs take their limits from that count, so they break off part of the way through instead of
  // at a fixed number.
  Opened whole(setup);
  ASSERT_EQ(whole.error, 0);
  // Feeds the 300 rows as four bands of 64 and one of 44, then ends the page. It keeps going after
  // an error and returns the first negative band code, or else the result of ending the page, so
  // it does not matter in which call the write error comes out.
  const auto feed = [&](void* h) {
    int failed = 0;
    for (int y = 0; y < 300; y += setup.band) {
      const BandHeader header = band_of(std::min(setup.band, 300 - y));
      const int r = VQImgProcess(h, page.data() + 3 * kWidth * y, &header, y, 0, 0);
      if (r < 0 && failed == 0) failed = r;
    }
    const int end = VQEndPage(h, 0);
    return failed < 0 ? failed : end;
  };
  ASSERT_EQ(feed(whole.handle), 0);
  EXPECT_EQ(CloseVQImgProcessParam(whole.handle), 0);
  for (int workers : {1, 2, 15})
    for (bool overlap : {false, true})
      for (int failAfter : {whole.sink.writes / 4, whole.sink.writes / 2}) {
        SCOPED_TRACE(::testing::Message() << "workers " << workers << " overlap " << overlap
                                          << " after " << failAfter << " writes");
        Opened job(setup, {}, failAfter);
        ASSERT_EQ(job.error, 0);
        ASSERT_EQ(pym::set_pipeline_workers(job.handle, workers), 0);
        pym::set_pipeline_overlap(job.handle, overlap);
        // Only the sign is checked, as the code and the call that reports it may vary with workers
        // and overlap. What must hold is that the caller is told at all.
        EXPECT_LT(feed(job.handle), 0);
        // Closing itself still succeeds after the failed write, and it must not add the end of
        // job.
        EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
        EXPECT_FALSE(job.has_job_end());
      }
}

TEST_F(Pipeline, ClosingWithoutEndingThePageStillWritesEveryLineOfItsBands) {
  const Bytes page = tall_page(300);
  // Feeds the page and closes without VQEndPage, so closing alone has to bring out lines still in
  // work. The choke makes this harder, as the last rows have neighbours that never arrive.
  const auto closed_early = [&page](int workers, bool overlap) {
    Opened job(setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 2}}));
    EXPECT_EQ(job.error, 0);
    EXPECT_EQ(pym::set_pipeline_workers(job.handle, workers), 0);
    pym::set_pipeline_overlap(job.handle, overlap);
    const BandHeader header = band_of(300);
    EXPECT_EQ(VQImgProcess(job.handle, page.data(), &header, 0, 0, 0), 0);
    EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
    // All streams are compared, not only the main one, and copied because the sink goes away with
    // the job. The job time is blanked in stream 0 so that two runs can be equal.
    auto streams = job.sink.streams;
    streams[0] = without_time(streams[0]);
    return streams;
  };
  const auto sequential = closed_early(1, false);
  int lines = 0;
  // Counts over all streams, so the check does not depend on which of them carries the lines. The
  // lower limit keeps two equally empty jobs from passing; the blank rows of the page take away
  // only 48 * 2 = 96 lines of a layer.
  for (const Bytes& stream : sequential) lines += count(pymtest::split_job(stream), vq::code::kLineNumber);
  EXPECT_GE(lines, 400);  // most of the 600 halftoned lines carry ink
  EXPECT_EQ(closed_early(4, true), sequential);
}

TEST_F(Pipeline, FailedOpeningWritesNothingMore) {
  // Whiteness beyond every row of its keys: no mode.
  const Opened noMode{JobSetup{}, [](OUTPUT_INFO& o) { o.white.whiteness = 5000; }};
  EXPECT_TRUE(noMode.failed());
  EXPECT_EQ(noMode.error, VQIMG_NO_MODE);
  // The mode is refused before the header goes out, so the sink must not have received a single
  // byte.
  EXPECT_TRUE(noMode.sink.main().empty());
  // A header write that fails: no end of job or padding after it.
  const Opened failing{JobSetup{}, {}, 3};
  EXPECT_TRUE(failing.failed());
  EXPECT_LT(failing.error, 0);
  // The count stands exactly at the limit the sink was given, so the failed opening wrote nothing
  // further while cleaning up. There is no handle to close after it.
  EXPECT_EQ(failing.sink.writes, 3);
}

TEST_F(Pipeline, FourLayersWithTheFilePreviewAreRefused) {
  // Three white layers at 900 dpi with divide, plus the pause layer, plus the preview.
  JobSetup setup = setup_of({{"ink", PYM6SP_INK_WHITE_COLOR}, {"resolution", PYM6SP_RES_1209},
                          {"divide", 1}, {"pause", 1}});
  // Both openings share this adjustment and the same option, so the place of the preview is the
  // only difference between the refused job and the accepted one.
  const auto whiteness900 = [](OUTPUT_INFO& o) { o.white.whiteness = 900; };
  const Opened file(setup, whiteness900);
  EXPECT_TRUE(file.failed());
  EXPECT_EQ(file.error, VQIMG_NO_MODE);
  EXPECT_TRUE(file.sink.main().empty());
  // For the printer the preview stands in the main stream: four layers fit.
  setup.toFile = false;
  const Opened printer(setup, whiteness900);
  ASSERT_EQ(printer.error, 0);
  EXPECT_EQ(printer.param()->layerCount, 4);
  EXPECT_EQ(CloseVQImgProcessParam(printer.handle), 0);
}

TEST_F(Pipeline, ShortPageUnderAWideChokeWritesOnlyItsOwnLines) {
  JobSetup setup;
  setup.option = pymtest::make_option({{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 5},
                                      {"resolution", PYM6SP_RES_0606}});
  // run() takes the height from the size, so these 576 bytes are a page of two rows, shorter than
  // the choke radius. Rows held back for the choke must come out when the page ends without adding
  // lines below it.
  Bytes page(3 * kWidth * 2, 0);  // two black lines, radius 5
  const Job job = run(setup, page);
  ASSERT_EQ(job.openError, 0);
  const auto records = pymtest::split_job(job.bytes);
  for (int g = 0; g < job.layers; ++g) {
    const auto lines = line_numbers(records, g);
    for (int line : lines) EXPECT_LT(line, 2) << g;
  }
}

// Goes the whole way round: one job makes the side file, a second one prints under it, and a third
// reads a cut copy. Expected dots are worked out from the same square as in the resolution test.
TEST_F(Pipeline, SideFileMadeThroughThePipelineAndAppliedInTheNextJob) {
  // Make run: the pipeline writes no raster; the maker writes the side file.
  Opened make(setup_of({{"ink", PYM6SP_INK_COLOR_ONLY}, {"transFileMode", PYM6SP_TRANS_MAKE}}));
  ASSERT_EQ(make.error, 0);
  int err = 0;
  MAKE_TRANS_FILE_PARAM* maker = OpenVQMakeTransFileParam(make.handle, kWidth, 1, 0, &err);
  ASSERT_EQ(err, 0);
  // Left half of the square transparent (mask 0): rows padded to 4 bytes. The mask ends
  // halfway down the page, so the next run reads past the side file's last row.
  const std::size_t stride = (3 * kWidth + 3) & ~3u;
  Bytes maskRgb(stride * kHeight, 255);
  // Clears columns 0 to 31 of rows 0 to 19. That covers the left half of the square, columns 16 to
  // 31, over its full height, and leaves the right half at 255.
  for (int y = 0; y < kHeight / 2; ++y)
    for (int x = 0; x < kSquareX + kSquareW / 2; ++x)
      for (int c = 0; c < 3; ++c) maskRgb[stride * y + 3 * x + c] = 0;
  const BandHeader page = band_of(kHeight);
  EXPECT_EQ(VQMakeTransFile(maker, maskRgb.data(), &page, 0), 0);
  // The maker was opened on the pipeline's handle, so it is closed first, while that handle is
  // still valid. The side file is taken from the sink only after both are closed.
  EXPECT_EQ(CloseVQMakeTransFileParam(maker), 0);
  EXPECT_EQ(VQEndPage(make.handle, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(make.handle), 0);
  const Bytes side = make.sink.main();
  EXPECT_EQ(side.size() % 4, 0u);
  for (const JobRecord& r : pymtest::split_job(side)) EXPECT_NE(r.code, vq::code::kStartGraphic);
  const std::string sidePath = save(side, "side.tmp");

  // Apply run: the masked half of the square loses its ink.
  JobSetup apply = setup_of({{"ink", PYM6SP_INK_COLOR_ONLY}, {"transFileMode", PYM6SP_TRANS_APPLY}});
  // The path has to be in the option before run() turns the option into records.
  pymtest::set_text(apply.option.transFilePath, sidePath);
  const Job job = run(apply);
  ASSERT_EQ(job.openError, 0);
  const auto records = pymtest::split_job(job.bytes);
  const JobRecord* dots = find(records, vq::code::kDotCounts);
  ASSERT_NE(dots, nullptr);
  // Half the square is left: 16 columns * 2 dots * 20 lines = 640 dots, against 1280 without the
  // mask.
  EXPECT_EQ(pym::load_be32(dots->payload.data() + vq::dot_entry::kLarge),
            static_cast<std::uint32_t>(kSquareW / 2 * 2 * 20));

  // A side file that breaks inside the page: the band gets the reader's code.
  save(Bytes(side.begin(), side.begin() + 16 + 16 + 6), "side.tmp");
  // The cut copy was saved under the same name, so the unchanged setup now reads its 38 bytes.
  // Opening still succeeds; the break comes to light when the band needs the rows.
  Opened broken(apply);
  ASSERT_EQ(broken.error, 0);
  const Bytes pixels = test_page();
  EXPECT_EQ(VQImgProcess(broken.handle, pixels.data(), &page, 0, 0, 1), VQTRANS_BAD_ROW_HEADER);
  EXPECT_EQ(CloseVQImgProcessParam(broken.handle), 0);
}

TEST_F(Pipeline, DotCountsTimesPassesSaturateAtTheRecordsRange) {
  Opened job(setup_of({{"ink", PYM6SP_INK_COLOR_ONLY}}));
  ASSERT_EQ(job.error, 0);
  // Sets the counters directly instead of printing, as no page of this size could reach such
  // counts. No band is fed, so ending the page writes the record from these values alone.
  VQImgProcessParam* p = job.param();
  p->lineOutputs[0]->dotCounters[0] = 1500000000;  // a 24x24 platen at 1200 dpi, nearly
  p->lineOutputs[0]->dotCounters[3] = 7;
  // 1500000000 * 4 = 6000000000 is too large even for an unsigned 32-bit number, so the product
  // must be held at 0x7FFFFFFF and not wrap. The other counter, 7 * 4 = 28, shows that ordinary
  // values are multiplied unchanged.
  p->passes[0] = 4;
  ASSERT_EQ(VQEndPage(job.handle, 0), 0);
  ASSERT_EQ(CloseVQImgProcessParam(job.handle), 0);
  const auto records = pymtest::split_job(job.sink.main());
  const JobRecord* dots = find(records, vq::code::kDotCounts);
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(pym::load_be32(dots->payload.data() + vq::dot_entry::kLarge), 0x7FFFFFFFu);
  // Y (slot 1) stands in the record's fourth entry.
  EXPECT_EQ(pym::load_be32(dots->payload.data() + 3 * vq::dot_entry::kSize + vq::dot_entry::kLarge), 28u);
}

TEST_F(Pipeline, SpecialInkPlanesComeFromTheSpecialInput) {
  Opened job(setup_of({{"ink", PYM6SP_INK_COLOR_ONLY}, {"special", PRINT_SUBMODE_SPECIAL}}));
  ASSERT_EQ(job.error, 0);
  ASSERT_EQ(job.param()->colourPlaneCount, 6);
  // White pixels, full S1 on the first 8 pixels, full S2 on the next 4, of 2 lines.
  Bytes rgba(4 * kWidth * 2, 255);
  // Two bytes a pixel, S1 first and then S2, with 0 for no ink. The pixel ranges 0 to 7 and 8 to
  // 11 do not overlap and differ in size, so swapped planes would give swapped counts.
  Bytes special(2 * kWidth * 2, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 8; ++x) special[static_cast<std::size_t>(2 * (y * kWidth + x))] = 255;
    for (int x = 8; x < 12; ++x) special[static_cast<std::size_t>(2 * (y * kWidth + x) + 1)] = 255;
  }
  const BandHeader header = band_of(2);
  EXPECT_EQ(VQImgProcess_RGBA_SP(job.handle, rgba.data(), special.data(), &header, 0, 0, 1), 0);
  EXPECT_EQ(VQEndPage(job.handle, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
  const auto records = pymtest::split_job(job.sink.main());
  EXPECT_GT(count(records, vq::code::kRasterS1), 0);
  EXPECT_GT(count(records, vq::code::kRasterS2), 0);
  const JobRecord* dots = find(records, vq::code::kSpecialDotCounts);
  ASSERT_NE(dots, nullptr);
  // 1200 dpi: two dots a pixel across, two lines a line down.
  EXPECT_EQ(pym::load_be32(dots->payload.data() + vq::dot_entry::kLarge), 8u * 2 * 4);
  // For S2, 4 pixels * 2 dots * 4 lines = 32, with the 4 lines coming from two rows of two lines
  // each. S1 has 8 pixels and so 64.
  EXPECT_EQ(pym::load_be32(dots->payload.data() + vq::dot_entry::kSize + vq::dot_entry::kLarge), 4u * 2 * 4);
}

TEST_F(Pipeline, EmptyRgbaBandsCountTheirLinesAndPrintNothing) {
  Opened job(setup_of({{"ink", PYM6SP_INK_COLOR_ONLY}, {"resolution", PYM6SP_RES_0606}}));
  ASSERT_EQ(job.error, 0);
  // A null pixel pointer with a line count stands for blank rows. The five rows print nothing but
  // still move the page on.
  const BandHeader five = band_of(5);
  EXPECT_EQ(VQImgProcess_RGBA(job.handle, nullptr, &five, 0, 0, 1), 0);
  Bytes black(4 * kWidth * 2, 0);
  // Sets only the alpha bytes, which makes the black pixels opaque.
  for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;
  const BandHeader two = band_of(2);
  EXPECT_EQ(VQImgProcess_RGBA(job.handle, black.data(), &two, 5, 0, 1), 0);
  EXPECT_EQ(VQEndPage(job.handle, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(job.handle), 0);
  EXPECT_EQ(line_numbers(pymtest::split_job(job.sink.main()), 0), (std::vector<int>{5, 6}));
}

TEST_F(Pipeline, NullHandleCodes) {
  // An empty header is enough, as the null handle must be noticed before the band is looked at.
  const BandHeader header = pym::band_header(0, 0);
  EXPECT_EQ(VQImgProcess(nullptr, nullptr, &header, 0, 0, 0), VQIMG_BAND_NULL);
  EXPECT_EQ(VQImgProcess_RGBA(nullptr, nullptr, &header, 0, 0, 0), VQIMG_BAND_NULL);
  EXPECT_EQ(VQImgProcess_RGBA_SP(nullptr, nullptr, nullptr, &header, 0, 0, 0), VQIMG_BAND_NULL);
  EXPECT_EQ(VQEndPage(nullptr, 0), VQIMG_END_PAGE_NULL);
  EXPECT_EQ(CloseVQImgProcessParam(nullptr), VQIMG_CLOSE_NULL);
  // The value -1 is what a failed opening returns, so closing such a handle gives the same code as
  // null and does not treat it as a pointer.
  EXPECT_EQ(CloseVQImgProcessParam(reinterpret_cast<void*>(intptr_t{-1})), VQIMG_CLOSE_NULL);
  EXPECT_EQ(GetInfoVersion(), 3);
}

TEST_F(Pipeline, RgbaBandsGiveTheSameJobAsRgb) {
  JobSetup setup;
  setup.option = pymtest::make_option({{"ink", PYM6SP_INK_COLOR_ONLY}});
  const Bytes rgb = without_time(run(setup).bytes);
  // Only the input format changes between the two runs; run() makes the RGBA bands from the same
  // page with alpha 255. Any difference therefore comes from how the pipeline reads the four-byte
  // pixels.
  setup.rgba = true;
  const Bytes rgba = without_time(run(setup).bytes);
  EXPECT_EQ(rgba, rgb);
}

}  // namespace
