#include "api/send_prn.h"

#include <cups/cups.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "api/cache_folder.h"
#include "api/print_queues.h"
#include "api/printer_record.h"
#include "api/send_data.h"
#include "platform/print_queues.h"

namespace {

struct FileOutputRow {
  std::uint32_t modelBit;
  const char* viewer;
  const char* folder;  // below the cache root
  const char* extension;
};

constexpr std::array<FileOutputRow, 5> kFileOutputRows{{
    {PYM_PRINTER_MODEL_PYM6SP, "PYM6SPFileViewer", "pym6sp", "ovk6e"},
    {PYM_PRINTER_MODEL_PYM6, "PYM6FileViewer", "pym6", "ovk6"},
    {PYM_PRINTER_MODEL_PYMPRO, "PYMproFileViewer", "pympro", "ovkp"},
    {PYM_PRINTER_MODEL_PYM4, "PYM4FileViewer", "pym4", "ovk4"},
    {PYM_PRINTER_MODEL_ZR3, "ZR3FileViewer", "zr3", "vq3"},
}};

// Debian's print system filters "application/octet-stream"; this format goes to the
// device unchanged.
constexpr const char* kRawFormat = CUPS_FORMAT_RAW;

// IPP status codes below this are the "successful" class.
constexpr ipp_status_t kIppFirstNonSuccess = static_cast<ipp_status_t>(0x0100);

const FileOutputRow* row_for(PYM_PRINTER_TYPE type) {
  const std::uint32_t bit = pym::api::highest_model_bit(type);
  for (const FileOutputRow& row : kFileOutputRows)
    if (row.modelBit == bit) return &row;
  return nullptr;
}

}  // namespace

struct CSendPrn::Impl {
  std::unique_ptr<pym::CacheFile> output;  // file-output mode
  std::string name;                        // queue name, or the output file's path
  int job = 0;                             // print-job mode
  bool written = false;                    // print-job mode: a byte was taken
  bool failed = false;

  bool IsFileOutput() const { return output != nullptr; }
  static bool IsFileOutput(const char* name) {
    return name && std::string_view(name).find("FileOutput") != std::string_view::npos;
  }

  int OpenCups(const char* queue, const char* title) {
    const auto found = queue ? pym::platform::find_print_queue(queue) : std::nullopt;
    if (!found) return SENDPRN_NO_JOB;
    const std::string& identifier = found->name;
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, identifier.c_str(), title ? title : "", 0,
                                 nullptr);
    if (id <= 0) return SENDPRN_NO_JOB;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, identifier.c_str(), id, nullptr, kRawFormat, 1) !=
        HTTP_STATUS_CONTINUE) {
      cupsCancelJob2(CUPS_HTTP_DEFAULT, identifier.c_str(), id, 0);
      return SENDPRN_NO_DOCUMENT;
    }
    job = id;
    name = identifier;
    return 0;
  }

  int OpenFileOutput(const char*, PYM_PRINTER_TYPE type) {
    const FileOutputRow* row = row_for(type);
    if (!row || GetProcessID(row->viewer) == -1) return SENDPRN_FILE_OUTPUT_REFUSED;
    output = pym::CacheFile::create(pym::cache_folder(row->folder), std::time(nullptr),
                                    row->extension);
    if (!output) return SENDPRN_NO_DOCUMENT;
    name = output->path();
    return 0;
  }

  int WriteCups(const unsigned char* data, unsigned int length) {
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(data), length) ==
        HTTP_STATUS_CONTINUE) {
      written = written || length > 0;
      return 0;
    }
    failed = true;
    return SENDPRN_NOT_TAKEN;
  }

  int WriteFileOutput(const unsigned char* data, unsigned int length) {
    if (length == 0 || std::fwrite(data, 1, length, output->stream()) == length) return 0;
    failed = true;
    return SENDPRN_SHORT_WRITE;
  }

  // The job is submitted only here. A job the scheduler refuses is cancelled, so that
  // it does not stay held, and reported; but an empty send is an empty job, which
  // schedulers that refuse empty documents end this way too.
  int CloseCups() {
    const int id = job;
    job = 0;
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
    if (status < kIppFirstNonSuccess) return 0;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), id, 0);
    return written ? SENDPRN_NOT_TAKEN : 0;
  }

  // Nothing of a failed send may stay queued: the job is cancelled, not submitted.
  void CancelCups() {
    const int id = job;
    job = 0;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), id, 0);
  }

  int CloseFileOutput() {
    const bool complete = !failed && output->finish();
    if (!complete) output->discard();
    output.reset();
    return complete ? 0 : SENDPRN_SHORT_WRITE;
  }
};

CSendPrn::CSendPrn() : impl_(std::make_unique<Impl>()) {}

CSendPrn::~CSendPrn() { Close(); }

int CSendPrn::Open(const char* queue, const char* title) {
  if (impl_->IsFileOutput() || impl_->job > 0) return SENDPRN_NO_JOB;
  const PYM_PRINTER_TYPE type = PYM_GetPrinterType(queue);
  if (type & PYM_PRINTER_FILE_OUTPUT) return impl_->OpenFileOutput(queue, type);
  return impl_->OpenCups(queue, title);
}

int CSendPrn::Write(unsigned char* data, unsigned int length) {
  if (impl_->IsFileOutput()) return impl_->WriteFileOutput(data, length);
  if (impl_->job > 0) return impl_->WriteCups(data, length);
  return SENDPRN_NOT_TAKEN;
}

int CSendPrn::Close() {
  if (impl_->IsFileOutput()) return impl_->CloseFileOutput();
  if (impl_->job > 0) return impl_->CloseCups();
  return 0;
}

void CSendPrn::Abandon() {
  impl_->failed = true;
  if (impl_->job > 0) return impl_->CancelCups();
  Close();
}
