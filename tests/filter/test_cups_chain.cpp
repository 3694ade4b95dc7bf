// Pictures and documents printed as an operator prints them: `lp` to queues of a
// scheduler of the test's own, the system's image and PDF filters making the raster,
// RasterFilter the job file, the socket back end taking it to a simulated printer.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "filter_fixture.h"
#include "jobfile/reader/vqp_file.h"
#include "support/filter_wrapper.h"
#include "support/private_cupsd.h"
#include "support/vqp_test_access.h"
#include "tools/printer_simulator/printer_simulator.h"

namespace pymtest::filter {
namespace {

constexpr const char* kModel = "Tessary PYM-6 Extra Colors ORGR";
// Jobs of different queues run at once: one simulated printer each.
constexpr int kQueues = 3;
constexpr int kPixelsPerInch = 600;

std::string queue_name(int index) { return "PYM6SP_" + std::to_string(index + 1); }

// A rectangle of platen pixels, right and bottom excluded.
struct Area {
  long left = 0, top = 0, right = 0, bottom = 0;
};

struct Platen {
  const char* name;
  int widthPoints, heightPoints;
  const char* options;  // the ink set: with white ink on one, without on the other
};

constexpr Platen kPlatens[] = {{"7x8", 504, 576, "-o VqInk=WhiteColor -o VqResolution=0606dpi -o VqHighlight=1"},
                               {"14x16", 1008, 1152, "-o VqInk=ColorOnly -o VqResolution=0606dpi"}};

// Where a document page's rectangle lies (points from the lower left, as drawn) and
// where the second page of two draws its own.
constexpr std::array<double, 4> kDrawn{72, 144, 288, 432};
constexpr std::array<double, 4> kSecondPage{300, 450, 480, 560};

enum class Input { PngLandscape, PngPortrait, Jpeg, PngFitToPage, Pdf, TwoPagePdf };

struct Row {
  const char* name;
  Input input;
  const char* options;
};

constexpr Row kRows[] = {{"PngLandscape", Input::PngLandscape, ""},
                         {"PngPortrait", Input::PngPortrait, "-o orientation-requested=3"},
                         {"Jpeg", Input::Jpeg, ""},
                         {"PngFitToPage", Input::PngFitToPage, "-o fit-to-page"},
                         {"Pdf", Input::Pdf, ""},
                         {"TwoPagePdf", Input::TwoPagePdf, ""}};

std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// A picture of one dark colour all over, drawn by the interpreter the image filters use.
bool write_picture(const fs::path& path, const char* device, int width, int height) {
  const fs::path program = path.string() + ".ps";
  std::ofstream(program) << "%!PS\n0.2 0.2 0.7 setrgbcolor 0 0 " << width << " " << height
                         << " rectfill showpage\n";
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=" + std::string(device) + " -g" +
                              std::to_string(width) + "x" + std::to_string(height) + " -r72 -sOutputFile='" +
                              path.string() + "' '" + program.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && fs::file_size(path) > 0;
}

// A PDF of the platen's size whose pages each fill one rectangle.
std::string pdf_of(const Platen& platen, const std::vector<std::array<double, 4>>& rectangles) {
  std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (const auto& r : rectangles) {
    std::ostringstream content;
    content << "0.2 0.2 0.7 rg " << r[0] << " " << r[1] << " " << r[2] - r[0] << " " << r[3] - r[1] << " re f";
    const std::string stream = content.str();
    const std::size_t page = objects.size() + 1;
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(platen.widthPoints) + " " +
                      std::to_string(platen.heightPoints) + "] /Contents " + std::to_string(page + 1) + " 0 R >>");
    objects.push_back("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "\nendstream");
    kids += std::to_string(page) + " 0 R ";
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(rectangles.size()) + " >>";
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Points from the platen's lower left into platen pixels from its top left.
Area area_of(const std::array<double, 4>& box, const Platen& platen) {
  const auto px = [](double points) { return std::lround(points * kPixelsPerInch / 72); };
  return {px(box[0]), px(platen.heightPoints - box[3]), px(box[2]), px(platen.heightPoints - box[1])};
}

struct Submitted {
  std::string title;
  int queue = 0;
  int id = 0;
};

// `lp`'s "request id is QUEUE-N (1 file(s))".
int job_id_of(const std::string& lpOutput) {
  std::smatch match;
  return std::regex_search(lpOutput, match, std::regex("request id is [^ ]+-([0-9]+)")) ? std::stoi(match[1]) : 0;
}

class CupsChain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wrapper_ = std::make_unique<FilterWrapper>();
    std::vector<CupsQueue> queues;
    for (int q = 0; q < kQueues; ++q) {
      simulators_.push_back(std::make_unique<pym::simulator::PrinterSimulator>());
      const auto& sim = *simulators_.back();
      queues.push_back({queue_name(q), kModel, false, wrapper_->ppd(),
                        "socket://" + sim.address() + ":" + std::to_string(sim.raw_jobs().port())});
    }
    cupsd_ = std::make_unique<PrivateCupsd>(queues);
  }
  static void TearDownTestSuite() {
    cupsd_.reset();
    simulators_.clear();
    wrapper_.reset();
  }

  void SetUp() override {
    if (std::system("command -v lp >/dev/null") != 0) GTEST_SKIP() << "lp (cups-client) missing";
    ASSERT_EQ(wrapper_->unreachable(), "");
    if (!cupsd_->available()) GTEST_SKIP() << cupsd_->skip_reason();
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // The image and PDF filters need it as much as the pictures here do.
    ASSERT_EQ(std::system("command -v gs >/dev/null"), 0) << "gs missing: tools/install-deps.sh installs cups-filters";
  }

  Submitted submit(int queue, const std::string& title, const std::string& options, const fs::path& file) {
    const std::string command = "lp -d " + queue_name(queue) + " -t " + title + " " + options + " '" +
                                file.string() + "' 2>&1";
    const int id = job_id_of(command_output(command));
    EXPECT_GT(id, 0) << command;
    return {title, queue, id};
  }

  // The job's state once it is no longer pending or processing; 0 when it never got there.
  static int wait_until_done(const Submitted& job, std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
      cups_job_t* jobs = nullptr;
      const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue_name(job.queue).c_str(), 0, CUPS_WHICHJOBS_ALL);
      int state = 0;
      for (int i = 0; i < count; ++i)
        if (jobs[i].id == job.id) state = jobs[i].state;
      cupsFreeJobs(count, jobs);
      if (state >= IPP_JSTATE_STOPPED) return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }

  // The scheduler's log lines of one job.
  static std::string job_log(int id) {
    std::istringstream log(read_file(cupsd_->root() / "log/error_log"));
    const std::string mark = "[Job " + std::to_string(id) + "] ";
    std::string lines;
    for (std::string line; std::getline(log, line);)
      if (line.find(mark) != std::string::npos) lines += line + "\n";
    return lines;
  }

  // The job file that reached the job's printer, found by its title.
  static std::optional<std::string> printed_job(const Submitted& job) {
    for (const auto& bytes : simulators_[job.queue]->raw_jobs().jobs()) {
      const std::string text(bytes.begin(), bytes.end());
      if (text.find(job.title) != std::string::npos) return text;
    }
    return std::nullopt;
  }

  TempDir dir;
  static std::unique_ptr<FilterWrapper> wrapper_;
  static std::vector<std::unique_ptr<pym::simulator::PrinterSimulator>> simulators_;
  static std::unique_ptr<PrivateCupsd> cupsd_;
};

std::unique_ptr<FilterWrapper> CupsChain::wrapper_;
std::vector<std::unique_ptr<pym::simulator::PrinterSimulator>> CupsChain::simulators_;
std::unique_ptr<PrivateCupsd> CupsChain::cupsd_;

// The imaging box that RasterFilter read from the page header, as its log line says.
std::optional<std::array<double, 4>> logged_box(const std::string& log) {
  std::smatch match;
  if (!std::regex_search(log, match, std::regex("imaging box ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+),")))
    return std::nullopt;
  return std::array<double, 4>{std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])};
}

// Ink of the job's layers in coarse cells: none in a cell clear of `inked` (beyond a cell
// of halftoning's reach) and some in nearly every cell well inside it.
void expect_ink_only_inside(const fs::path& jobFile, const Platen& platen, const Area& inked) {
  CVqpFile job(jobFile.c_str());
  char message[CVqpFile::kMessageSize] = {};
  ASSERT_EQ(job.LoadData(message, 0, nullptr, false, false), 0) << message;
  EXPECT_EQ(job.GetPlatenInchesX(), platen.widthPoints / 72.0f);
  EXPECT_EQ(job.GetPlatenInchesY(), platen.heightPoints / 72.0f);
  const long width = platen.widthPoints * kPixelsPerInch / 72, height = platen.heightPoints * kPixelsPerInch / 72;
  long stray = 0, insideCells = 0, insideInked = 0;
  for (int entry = 0; entry < job.GetLayerCount(); ++entry) {
    const auto view = CVqpFileTestAccess::entry(job, entry);
    if (!view.present) continue;
    const double cellWidth = static_cast<double>(width) / view.width, cellHeight = static_cast<double>(height) / view.height;
    const long marginX = std::lround(2 * cellWidth), marginY = std::lround(2 * cellHeight);
    for (int row = 0; row < view.height; ++row) {
      const double top = (view.height - 1 - row) * cellHeight, bottom = top + cellHeight;
      for (int col = 0; col < view.width; ++col) {
        const double left = col * cellWidth, right = left + cellWidth;
        unsigned ink = view.has_white() ? view.w(row, col) : 0;
        for (int ch = 0; ch < view.channels; ++ch) ink += view.c(row, col, ch);
        const bool clear = right <= inked.left - marginX || left >= inked.right + marginX ||
                           bottom <= inked.top - marginY || top >= inked.bottom + marginY;
        const bool within = left >= inked.left + marginX && right <= inked.right - marginX &&
                            top >= inked.top + marginY && bottom <= inked.bottom - marginY;
        if (clear && ink > 0) ++stray;
        if (within) ++insideCells, insideInked += ink > 0;
      }
    }
  }
  EXPECT_EQ(stray, 0) << "cells with ink outside " << inked.left << "," << inked.top << " to " << inked.right << ","
                      << inked.bottom;
  ASSERT_GT(insideCells, 0);
  EXPECT_GT(insideInked, insideCells * 9 / 10);
}

TEST_F(CupsChain, PicturesAndDocumentsPrintWhereThePrintSystemPutThem) {
  const fs::path landscape = dir / "landscape.png", portrait = dir / "portrait.jpg";
  ASSERT_TRUE(write_picture(landscape, "png16m", 600, 400));
  ASSERT_TRUE(write_picture(portrait, "jpeg", 400, 600));

  struct Job {
    const Row& row;
    const Platen& platen;
    Submitted submitted;
  };
  std::vector<Job> jobs;
  int next = 0;
  for (const Platen& platen : kPlatens) {
    const fs::path onePage = dir.write(std::string("one-") + platen.name + ".pdf", pdf_of(platen, {kDrawn}));
    const fs::path twoPages =
        dir.write(std::string("two-") + platen.name + ".pdf", pdf_of(platen, {kDrawn, kSecondPage}));
    for (const Row& row : kRows) {
      const fs::path file = row.input == Input::Jpeg         ? portrait
                            : row.input == Input::Pdf        ? onePage
                            : row.input == Input::TwoPagePdf ? twoPages
                                                             : landscape;
      const std::string options = std::string("-o PageSize=") + platen.name + " " + platen.options + " " + row.options;
      const std::string title = std::string("chain-") + row.name + "-" + platen.name;
      jobs.push_back({row, platen, submit(next++ % kQueues, title, options, file)});
    }
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.submitted.title);
    const int state = wait_until_done(job.submitted, deadline);
    const std::string log = job_log(job.submitted.id);
    ASSERT_EQ(state, IPP_JSTATE_COMPLETED) << log;
    const std::optional<std::string> printed = printed_job(job.submitted);
    ASSERT_TRUE(printed) << log;
    const bool document = job.row.input == Input::Pdf || job.row.input == Input::TwoPagePdf;
    Area inked = area_of(kDrawn, job.platen);
    if (!document) {
      const auto box = logged_box(log);
      ASSERT_TRUE(box) << log;
      ASSERT_NE(*box, (std::array<double, 4>{})) << "the picture's raster came without its place\n" << log;
      inked = area_of(*box, job.platen);
    }
    expect_ink_only_inside(dir.write(job.submitted.title + ".ovk6", *printed), job.platen, inked);
    EXPECT_NE(log.find("PAGE: 1 1"), std::string::npos) << log;
    // The scheduler logs a "WARNING: " line at its warning level, without the prefix.
    const bool dropped =
        log.find("] Only the first page is printed: 1 later pages were left out.") != std::string::npos;
    EXPECT_EQ(dropped, job.row.input == Input::TwoPagePdf) << log;
  }
  const std::string pages = read_file(cupsd_->root() / "log/page_log");
  for (const Job& job : jobs) {
    const std::regex counted(queue_name(job.submitted.queue) + " [^ ]+ " + std::to_string(job.submitted.id) +
                             " \\[[^\\]]+\\] total 1 ");
    EXPECT_TRUE(std::regex_search(pages, counted)) << job.submitted.title << "\n" << pages;
  }
}

// A job the filter refuses is that job's fault: it says why, the scheduler stops it (a
// stopped job waits until the operator cancels it) and the queue prints the next job.
TEST_F(CupsChain, ARefusedJobSaysWhyAndTheNextJobPrints) {
  // The image filter still writes when the refusal comes: it must not have the last word.
  const fs::path picture = dir / "picture.png";
  ASSERT_TRUE(write_picture(picture, "png16m", 600, 400));
  const fs::path pdf = dir.write("one.pdf", pdf_of(kPlatens[0], {kDrawn}));
  const Submitted refused =
      submit(0, "chain-refused", "-o PageSize=7x8 -o VqInk=ColorOnly -o VqResolution=12HQdpi", picture);
  const Submitted next = submit(0, "chain-next", "-o PageSize=7x8 -o VqInk=ColorOnly -o VqResolution=0606dpi", pdf);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  EXPECT_EQ(wait_until_done(refused, deadline), IPP_JSTATE_STOPPED) << job_log(refused.id);
  ASSERT_EQ(wait_until_done(next, deadline), IPP_JSTATE_COMPLETED) << job_log(next.id);
  EXPECT_TRUE(printed_job(next));
  EXPECT_FALSE(printed_job(refused));

  const std::string words = "needs white ink";
  const std::string listing = command_output("lpstat -l -o " + queue_name(0) + " 2>&1");
  EXPECT_NE(listing.find(words), std::string::npos) << listing << job_log(refused.id);
  const std::string queue = command_output("lpstat -a " + queue_name(0) + " 2>&1");
  EXPECT_NE(queue.find("accepting requests"), std::string::npos) << queue;

  // As the README says: the operator cancels the stopped job.
  ASSERT_EQ(std::system(("cancel " + queue_name(0) + "-" + std::to_string(refused.id)).c_str()), 0);
  EXPECT_EQ(wait_until_done(refused, std::chrono::steady_clock::now() + std::chrono::seconds(10)),
            IPP_JSTATE_CANCELED);
}

}  // namespace
}  // namespace pymtest::filter
