// Opening a print handle: check and normalise the option, choose the target (a job
// file, a file-output job in the cache folder, or a temporary image file for a queue's
// filter), then open the sink and the pipeline in direct mode.
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "api/cache_folder.h"
#include "api/print_handle.h"
#include "api/printer_param.h"
#include "api/send_data.h"
#include "api/spool_file.h"
#include "imaging/img_process.h"
#include "imaging/stage_handle.h"
#include "imaging/trans_file.h"
#include "jobfile/options/option_text.h"
#include "jobfile/options/print_info.h"

namespace {

using Handle = std::unique_ptr<PRINTER_PARAM>;

constexpr int kModel = PYM_MODEL_PYM6SP;
constexpr const char* kCacheModel = "pym6sp";
constexpr long kOldTemporaryFile = 86400;

bool invalid(const void* p) { return !pym::is_usable_handle(p); }

struct Records {
  PRINT_INFO print;
  OUTPUT_INFO output;
};

Records prepare(PRINTER_PARAM& h, PYM6SP_OPTION& option, bool fileOutput) {
  PYM6SP_ModifyOption(&option);
  Records r{PYM6SP_OptionToPrintInfo(option),
            PYM6SP_OptionToOutputInfo(fileOutput ? 1 : 0, option)};
  h.inkNotColourOnly = option.ink != PYM6SP_INK_COLOR_ONLY;
  h.width = r.print.platen.width;
  h.height = r.print.platen.height;
  h.nextLine = 0;
  return r;
}

int open_cache_file(PRINTER_PARAM& h, const char* extension) {
  h.cacheFile = pym::CacheFile::create(pym::cache_folder(kCacheModel), std::time(nullptr), extension);
  if (!h.cacheFile) return PRINT_OPEN_FAILED;
  h.file = h.cacheFile->stream();
  h.stamp = static_cast<int>(h.cacheFile->stamp());
  return 0;
}

int open_spool_file(PRINTER_PARAM& h) {
  const std::string folder = pym::cache_folder(kCacheModel);
  const long limit = static_cast<long>(std::time(nullptr)) - kOldTemporaryFile;
  DeleteOldFile(folder.c_str(), SPOOL_FILE_EXTENSION, limit);
  // Job files of file-output jobs that never completed: no viewer opens or removes them.
  pym::api::delete_old_files(folder.c_str(), PRINT_JOB_FILE_EXTENSION, limit, [](const struct stat& file) {
    return !pym::is_complete_job_file(file.st_mode);
  });
  if (int r = open_cache_file(h, &SPOOL_FILE_EXTENSION[1])) return r;
  if (!pym::spool::mark_ready(h.file)) {
    h.cacheFile->discard();
    return PRINT_OPEN_FAILED;
  }
  h.temporaryPath = h.cacheFile->path();
  return 0;
}

// Step after the target: sink, pipeline and the side-file maker on `out`.
int open_imaging(Handle& h, std::FILE* out, const Records& r, const PYM6SP_OPTION& option) {
  void* sink = OpenSendDataParam(out);
  if (sink == SENDDATA_INVALID) {
    h->jobFailed = true;
    pym::print::close_handle(h.release());
    return PRINT_NO_SINK;
  }
  h->sink = sink;
  int error = 0;
  void* pipeline = OpenVQImgProcessParam(h->width, sink, VQSendData, &error, r.print, r.output);
  if (!invalid(pipeline)) h->pipeline = pipeline;
  if (invalid(pipeline) || error < 0) {
    h->jobFailed = true;
    pym::print::close_handle(h.release());
    return error < 0 ? error : VQIMG_NO_WRITER;
  }
  if (option.transFileMode != PYM6SP_TRANS_MAKE) return 0;
  MAKE_TRANS_FILE_PARAM* maker =
      OpenVQMakeTransFileParam(pipeline, h->width, 1, option.pageSize, &error);
  if (!invalid(maker)) h->transMaker = maker;
  if (invalid(maker) || error < 0) {
    h->jobFailed = true;
    pym::print::close_handle(h.release());
    return error < 0 ? error : VQTRANS_NO_WRITER;
  }
  return 0;
}

int open_job_file(PRINTER_PARAM& h, const PYM6SP_OPTION& option) {
  h.outputPath = std::string(pym::field_text(option.outputPath));
  h.file = std::fopen(h.outputPath.c_str(), "wb");
  return h.file ? 0 : PRINT_OPEN_FAILED;
}

}  // namespace

int ZROpenPrinter(PRINTER_PARAM** handle, const char* printerName, PYM6SP_OPTION option) {
  if (!handle) return PRINT_OPEN_FAILED;
  if (int r = PYM6SP_CheckOption(kModel, 0, option); r < 0) return r;
  FixJobName(&option);
  Handle h = std::make_unique<PRINTER_PARAM>();
  const std::string name = printerName ? printerName : "";
  const bool fileOutput = name.find(PRINT_FILE_OUTPUT_MARK) != std::string::npos;
  const Records records = prepare(*h, option, fileOutput);

  if (!pym::field_text(option.outputPath).empty()) {
    if (int r = open_job_file(*h, option)) return r;
  } else if (fileOutput) {
    if (GetProcessID(PRINT_FILE_VIEWER_NAME) < 0) return PRINT_NO_VIEWER;
    if (int r = open_cache_file(*h, &PRINT_JOB_FILE_EXTENSION[1])) return r;
    h->outputPath = h->cacheFile->path();
  } else {
    // A queue must be named: the job would otherwise go nowhere.
    if (name.empty()) return PRINT_OPEN_FAILED;
    if (int r = open_spool_file(*h)) return r;
    PrintDummy(name.c_str(), h->stamp, option);
    *handle = h.release();
    return 0;
  }
  if (int r = open_imaging(h, h->file, records, option)) return r;
  *handle = h.release();
  return 0;
}

int ZROpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option) {
  if (!handle || !stream) return PRINT_OPEN_FAILED;
  if (int r = PYM6SP_CheckOption(kModel, 0, option); r < 0) return r;
  Handle h = std::make_unique<PRINTER_PARAM>();
  const Records records = prepare(*h, option, stream != stdout);
  if (int r = open_imaging(h, stream, records, option)) return r;
  *handle = h.release();
  return 0;
}
