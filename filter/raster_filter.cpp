// RasterFilter: the print system's filter of this driver's queues. Turns one page and
// the job's options into a job file on standard output, or in the cache folder for a
// file-output queue.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "api/error_texts.h"
#include "api/print_handle.h"
#include "filter/cancel_job.h"
#include "filter/filter_status.h"
#include "filter/job_options.h"
#include "filter/job_output.h"
#include "filter/later_pages.h"
#include "filter/page_input.h"
#include "filter/raster_page.h"
#include "imaging/colour_file_reader.h"

// libcups keeps its PPD functions, deprecated, and this filter needs them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

constexpr int kModel = PYM_MODEL_PYM6SP;

struct PpdCloser {
  void operator()(ppd_file_t* ppd) const {
    FreeOptions();
    ppdClose(ppd);
  }
};
using Ppd = std::unique_ptr<ppd_file_t, PpdCloser>;

// The print system shows the job's last "ERROR: " line to the user.
void report_failure(int code) {
  const std::string& file = pym::colour_file::last_unopened_file();
  const std::string detail = code == FILTER_PAGE_REFUSED ? LastPageRefusal()
                             : pym::names_a_file(code) ? file
                                                       : std::string();
  std::fprintf(stderr, "ERROR: %s\n", pym::error_message(code, detail).c_str());
}

// The scheduler counts the printed page (job-impressions-completed, page_log) from this;
// the option check has kept the copies within 1 to 999.
void report_page(const PYM6SP_OPTION& option) { std::fprintf(stderr, "PAGE: 1 %d\n", option.copies); }

// Once the job file is complete: what the raster held beyond its one page.
void report_later_pages(RasterStream* raster) {
  if (!raster) return;
  const std::string warning = LaterPagesWarning(CountLaterPages(raster->raster(), raster->unreadBytes));
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
}

int feed_page(PRINTER_PARAM* handle, RasterStream* raster, char** argv,
              const PYM6SP_OPTION& option) {
  if (raster) return ProcessFilter(handle, *raster);
  ApiSource source;
  if (!ApiSourceOfJob(argv[2], IntegerOption(pym::options::kJobIdKey.data()), option.pageSize, source))
    return FILTER_TEMP_FILE_FAILED;
  return ProcessApi(handle, source);
}

// Steps 2 and 3: the arguments, the PPD and the job's options; 0 or the exit status.
int read_job(int argc, char** argv, Ppd& ppd) {
  if (argc != 6 && argc != 7) {
    std::fputs("Usage: RasterFilter job-id user title copies options [file]\n", stderr);
    return FILTER_BAD_ARGUMENTS;
  }
  const char* ppdPath = std::getenv("PPD");
  ppd.reset(ppdPath ? ppdOpenFile(ppdPath) : nullptr);
  if (!ppd) {
    std::fprintf(stderr, "ERROR: Unable to open the PPD file %s\n", ppdPath ? ppdPath : "(none)");
    return FILTER_BAD_ARGUMENTS;
  }
  SetThisPPD(ppd.get());
  ParseOptions(argv[5]);
  // Only one print system adds this key; elsewhere its absence must not drop the job.
  if (!GetOption(PYM_TOTAL_SIDES_KEY))
    std::fputs("DEBUG: The job has no " PYM_TOTAL_SIDES_KEY " setting; printing it anyway\n",
               stderr);
  return 0;
}

// Opens a print handle on the output, feeds it the page, closes it and finishes the
// output; 0 or the exit status.
int write_job(JobOutput& output, int argc, char** argv, const PYM6SP_OPTION& option,
              bool rasterJob) {
  std::unique_ptr<RasterStream> raster;
  if (rasterJob && !(raster = RasterStream::open(argc, argv))) return FILTER_INPUT_FAILED;
  PRINTER_PARAM* handle = nullptr;
  if (const int opened = ZROpenPrinterFile(&handle, output.stream(), option); opened < 0)
    return opened;
  const int fed = feed_page(handle, raster.get(), argv, option);
  // A cancelled job ends without its job end: the back end must not take it as whole.
  if (fed == FILTER_PAGE_CANCELLED) {
    std::fflush(stdout);
    return 0;
  }
  if (fed < 0) return fed;
  if (const int closed = ZRClosePrinter(handle); closed < 0) return closed;
  if (!output.finish()) return FILTER_JOB_FILE_FAILED;
  report_page(option);
  report_later_pages(raster.get());
  return 0;
}

// The job file from the checked options, discarded when it fails or is cancelled; 0 or
// the exit status.
int print_job(int argc, char** argv, const PYM6SP_OPTION& option, bool rasterJob) {
  std::unique_ptr<JobOutput> output = JobOutput::open(argv[0], argv[1]);
  if (!output) return FILTER_JOB_FILE_FAILED;
  const int status = write_job(*output, argc, argv, option, rasterJob);
  if (status != 0 || JobCancelled()) output->discard();
  return status;
}

int run(int argc, char** argv) {
  PYM6SP_OPTION option;
  std::memset(&option, 0, sizeof option);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  Ppd ppd;
  if (const int status = read_job(argc, argv, ppd)) return status;
  InstallCancelJob();
  const bool rasterJob = GetPYMOption(option, argc, argv);
  if (const int check = PYM6SP_CheckOption(kModel, 0, option); check < 0) {
    report_failure(check);
    return check;
  }
  const int status = print_job(argc, argv, option, rasterJob);
  if (status == 0) IgnoreCancel();
  if (status < 0) report_failure(status);
  return status;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
