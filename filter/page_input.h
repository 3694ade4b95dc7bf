#pragma once
// The two sources of the filter's one page: the print system's raster, or the temporary
// image file that the library's spooler mode writes while the filter reads it.
#include <cups/raster.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/print_handle.h"

// The job's raster (argv[6], else standard input), open beyond its first page so that
// the later pages can be counted once the job file is complete.
class RasterStream {
 public:
  // Null after an "ERROR: " line when the file or the raster cannot be opened.
  static std::unique_ptr<RasterStream> open(int argc, char** argv);
  ~RasterStream();
  RasterStream(const RasterStream&) = delete;
  RasterStream& operator=(const RasterStream&) = delete;
  cups_raster_t* raster() const;
  std::uint64_t unreadBytes = 0;  // of the first page, after ProcessFilter

 private:
  struct Reader;
  explicit RasterStream(std::unique_ptr<Reader> reader);
  std::unique_ptr<Reader> reader_;
};

// Reads the first raster page in bands of 600 lines, placed on the platen.
// FILTER_PAGE_DONE, FILTER_PAGE_CANCELLED, FILTER_INPUT_FAILED (with an "ERROR: " line),
// FILTER_PAGE_REFUSED (LastPageRefusal() says why) or a negative code of the handle.
int ProcessFilter(PRINTER_PARAM* handle, RasterStream& stream);

// Where the temporary image file may be read from and what it may hold.
struct ApiSource {
  std::string path;   // "<cache folder><VqJobID>.tmp"
  uid_t owner;        // the job's user: only their file is read
  int platenWidth;    // records wider or longer than the platen are refused
  int platenHeight;
};

// The job's ApiSource: cache folder, "VqJobID", the user of argv[2] and the page size.
// False (with an "ERROR: " line) when the user is unknown.
bool ApiSourceOfJob(const char* user, int jobId, int pageSize, ApiSource& source);

// FILTER_PAGE_DONE after one record or more, FILTER_PAGE_EMPTY for none,
// FILTER_TEMP_FILE_FAILED when the file cannot be opened or is not the user's own,
// FILTER_INPUT_FAILED for a cut or malformed file, FILTER_PAGE_CANCELLED, or a handle code.
int ProcessApi(PRINTER_PARAM* handle, const ApiSource& source);

// True once the file is complete and larger than the given size; false when the wait
// gave up.
using RecordWait = std::function<bool(long long size)>;
// One record whose header fits the platen, with its pixels: 0, or a negative code that
// ends the input.
using RecordSink = std::function<int(const SPOOL_BAND_HEADER& header, std::vector<unsigned char>& pixels)>;
// The record loop of ProcessApi on an open file; `appeared` tells whether the first
// wait for the file did not give up. Results as ProcessApi's.
int ReadTemporaryRecords(int fd, const ApiSource& source, bool appeared, const RecordWait& wait,
                         const RecordSink& sink);

// Waits up to 50 x 100 ms for the file to have the ready mode and be larger than `size`;
// the size, or -1 when it gave up.
long long WaitFileSize(const char* path, long long size);
