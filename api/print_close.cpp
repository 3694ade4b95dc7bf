// Closing a print handle: end the page (direct mode) or the temporary image file
// (spooler mode), then the file the handle opened, which becomes a finished job file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "api/print_handle.h"
#include "api/printer_param.h"
#include "api/send_data.h"
#include "api/spool_file.h"
#include "api/spool_submission.h"
#include "imaging/img_process.h"
#include "imaging/stage_handle.h"
#include "imaging/trans_file.h"

namespace {

struct Result {
  int code = 0;
  void take(int r) {
    if (r < 0) code = r;
  }
};

int end_imaging(PRINTER_PARAM& h) {
  Result result;
  if (h.transMaker) result.take(CloseVQMakeTransFileParam(h.transMaker));
  h.transMaker = nullptr;
  if (!h.pipeline) {
    result.take(PRINT_CLOSE_INVALID);
  } else {
    result.take(VQEndPage(h.pipeline, 0));
    result.take(CloseVQImgProcessParam(h.pipeline));
  }
  h.pipeline = nullptr;
  if (h.sink) result.take(CloseVQSendDataParam(h.sink));
  h.sink = nullptr;
  return result.code;
}

int end_spool_file(PRINTER_PARAM& h) {
  // After a lost record no end is written: the file never looks complete to the filter.
  const int r = h.bandFailure                    ? h.bandFailure
                : pym::spool::append_end(h.file) ? 0
                                                 : PRINT_BAND_WRITE_FAILED;
  // A short-lived caller must not exit before its job is queued.
  pym::spool::wait_for_pending_jobs();
  return r;
}

// A job file of the handle gets its complete mode (the viewer's sign) only when it is whole.
int close_file(PRINTER_PARAM& h) {
  const bool jobFile = !h.outputPath.empty();
  if (h.cacheFile) {
    bool whole = true;
    // A failed job leaves nothing there: no viewer shows it, no filter waits on a
    // temporary image file that lost a record.
    if (h.jobFailed) {
      h.cacheFile->discard();
    } else if (jobFile) {
      whole = h.cacheFile->finish();
    }
    h.cacheFile.reset();
    h.file = nullptr;
    return whole ? 0 : SENDDATA_MAIN_WRITE_FAILED;
  }
  if (!h.file) return 0;
  bool whole = std::fflush(h.file) == 0;
  if (whole && jobFile && !h.jobFailed) ::fchmod(::fileno(h.file), PRINT_JOB_MODE_COMPLETE);
  whole = std::fclose(h.file) == 0 && whole;
  h.file = nullptr;
  // A job that failed leaves nothing at its path, not even an empty file.
  if (h.removeOnFailure && (h.jobFailed || !whole)) ::unlink(h.outputPath.c_str());
  return whole ? 0 : SENDDATA_MAIN_WRITE_FAILED;
}

}  // namespace

namespace pym::print {

bool is_handle(const PRINTER_PARAM* handle) { return pym::is_usable_handle(handle); }

int close_handle(PRINTER_PARAM* handle) {
  std::unique_ptr<PRINTER_PARAM> h(handle);
  Result result;
  if (h->spooler()) {
    result.take(end_spool_file(*h));
  } else {
    result.take(end_imaging(*h));
  }
  // A page that lost a band is no job, whatever the end of the page wrote.
  result.take(h->bandFailure);
  if (result.code < 0) h->jobFailed = true;
  result.take(close_file(*h));
  return result.code;
}

}  // namespace pym::print

int ZRClosePrinter(PRINTER_PARAM* handle) {
  if (!pym::print::is_handle(handle)) return PRINT_CLOSE_INVALID;
  return pym::print::close_handle(handle);
}
