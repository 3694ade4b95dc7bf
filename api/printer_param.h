#pragma once
// Inside of a print handle.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "api/cache_folder.h"
#include "api/print_handle.h"
#include "imaging/trans_file.h"

struct PRINTER_PARAM {
  std::string temporaryPath;  // spooler mode: the temporary image file; else empty
  std::string outputPath;     // a job file the handle opened itself
  std::string token;          // spooler mode: "VqJobToken" of the temporary image file
  int stamp = 0;              // names the cache-folder file; 0 when none was named
  void* pipeline = nullptr;
  MAKE_TRANS_FILE_PARAM* transMaker = nullptr;
  void* sink = nullptr;
  bool inkNotColourOnly = false;  // white ink is in play
  int width = 0;                  // platen, 600-dpi pixels
  int height = 0;
  int nextLine = 0;               // first page line not yet given to the pipeline
  std::FILE* file = nullptr;      // the file the handle opened; null for a caller's stream

  // A file the handle made in the cache folder (owns `file` then).
  std::unique_ptr<pym::CacheFile> cacheFile;
  // Imaging failed: the job file is incomplete and must never look finished.
  bool jobFailed = false;
  // The job file at outputPath is a regular file, removed when the job fails.
  bool removeOnFailure = false;
  // The code of the first failed band: the output lost bytes, so every later band call
  // and the close fail with it.
  int bandFailure = 0;

  bool spooler() const { return !temporaryPath.empty(); }
};

namespace pym::print {

// Null and the all-bits-set value are no handles.
bool is_handle(const PRINTER_PARAM* handle);
// Ends whatever the handle has open and frees it; the result of the first failing
// step is replaced by later failures.
int close_handle(PRINTER_PARAM* handle);

}  // namespace pym::print
