// The print system's side of a spooler-mode job: a job whose options are the print
// settings, and one empty raster page for the queue's raster filter to start on.
#include <cups/cups.h>
#include <cups/raster.h>

#include <cstring>
#include <string>
#include <vector>

#include "api/spool_settings.h"
#include "api/spool_submission.h"
#include "jobfile/options/option_text.h"

namespace pym::spool {
namespace {

constexpr const char* kRasterFormat = "application/vnd.cups-raster";

class JobOptions {
 public:
  explicit JobOptions(const SpoolJob& job) {
    for (const Setting& s : print_settings(job.option, job.stamp)) add(s.first, s.second);
    add("copies", std::to_string(job.option.copies));
  }
  ~JobOptions() { cupsFreeOptions(count_, options_); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  void add(const std::string& name, const std::string& value) {
    count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
  }

  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

ssize_t write_request(void*, unsigned char* data, size_t length) {
  return cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(data), length) ==
                 HTTP_STATUS_CONTINUE
             ? static_cast<ssize_t>(length)
             : -1;
}

// A one-line white page; the filter reads the real bands from the temporary file.
bool write_empty_page() {
  cups_raster_t* raster = cupsRasterOpenIO(write_request, nullptr, CUPS_RASTER_WRITE);
  if (!raster) return false;
  cups_page_header2_t header;
  std::memset(&header, 0, sizeof header);
  header.HWResolution[0] = header.HWResolution[1] = 600;
  header.NumCopies = 1;
  header.cupsWidth = 1;
  header.cupsHeight = 1;
  header.cupsBitsPerColor = 8;
  header.cupsBitsPerPixel = 24;
  header.cupsBytesPerLine = 3;
  header.cupsColorOrder = CUPS_ORDER_CHUNKED;
  header.cupsColorSpace = CUPS_CSPACE_RGB;
  header.cupsNumColors = 3;
  unsigned char line[3] = {255, 255, 255};
  const bool written = cupsRasterWriteHeader2(raster, &header) &&
                       cupsRasterWritePixels(raster, line, sizeof line) == sizeof line;
  cupsRasterClose(raster);
  return written;
}

}  // namespace

bool submit_to_print_system(const SpoolJob& job) {
  if (job.printer.empty()) return false;
  // The worker's connection follows the environment and client.conf as they are now,
  // not as they were at its first job.
  cupsSetServer(nullptr);
  const std::string title(field_text(job.option.title));
  JobOptions options(job);
  const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, job.printer.c_str(), title.c_str(),
                               options.count(), options.options());
  if (id <= 0) return false;
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, job.printer.c_str(), id, title.c_str(), kRasterFormat,
                        1) != HTTP_STATUS_CONTINUE) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, job.printer.c_str(), id, 0);
    return false;
  }
  const bool page = write_empty_page();
  const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, job.printer.c_str()) == IPP_STATUS_OK;
  if (!page || !finished) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, job.printer.c_str(), id, 0);
    return false;
  }
  return true;
}

}  // namespace pym::spool
