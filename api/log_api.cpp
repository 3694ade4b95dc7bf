#include "api/log_api.h"

#include <sys/stat.h>

#include <cstdio>

#include "api/log_data.h"
#include "api/zrbidi_printer.h"

namespace {

constexpr long kNoEnd = 32535244799;

struct LogSink {
  std::FILE* file;
  bool failed = false;
};

// Only a file of our own making is taken away again, never a device or pipe.
bool is_regular_file(std::FILE* file) {
  struct stat status{};
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

// A piece that cannot be stored stops the download: a log with a gap is no log.
bool store_piece(void* user, const uint8_t* data, size_t length) {
  auto* sink = static_cast<LogSink*>(user);
  if (length > 0 && std::fwrite(data, 1, length, sink->file) != length) sink->failed = true;
  return !sink->failed;
}

bool given(const char* path) { return path && *path != '\0'; }

}  // namespace

extern "C" int ZRGetLog(const char* printerName, const char* path) {
  pym::api::CZrbidiPrinter printer;
  if (printer.OpenQueue(printerName) != 0) return ZR_LOG_NO_PRINTER;
  LogSink sink{path ? std::fopen(path, "wb") : nullptr};
  if (!sink.file) return ZR_LOG_FILE_FAILED;
  const bool removable = is_regular_file(sink.file);
  zrbidi_fetch_log(printer.handle(), store_piece, &sink, printer.error());
  if (std::fclose(sink.file) != 0) sink.failed = true;
  printer.Close();
  if (sink.failed) {
    if (removable) std::remove(path);
    return ZR_LOG_TRANSFER_FAILED;
  }
  return printer.error()->code != 0 ? ZR_LOG_TRANSFER_FAILED : 0;
}

extern "C" int ZRPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                         const char* maintenancePath, long from, long to) {
  pym::api::CLogData log;
  if (!log.openFile(rawPath)) return ZR_PICK_NO_LOG;
  if (!log.countEdge()) return ZR_PICK_NO_RECORD;
  if (to == 0) to = kNoEnd;
  if (given(printPath) && !log.writePrint(printPath, from, to)) return ZR_PICK_PRINT_FAILED;
  if (given(operationPath) && !log.writeOper(operationPath, from, to)) return ZR_PICK_OPERATION_FAILED;
  if (given(maintenancePath) && !log.writeMaint(maintenancePath, from, to)) return ZR_PICK_MAINTENANCE_FAILED;
  log.closeFile();
  return 0;
}
