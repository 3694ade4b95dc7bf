#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <cups/ppd.h>

#include "api/cache_folder.h"
#include "filter/cancel_job.h"
#include "filter/file_descriptor.h"
#include "filter/filter_status.h"
#include "filter/page_input.h"
#include "jobfile/options/print_info.h"

// libcups keeps its PPD functions, deprecated, and this filter needs them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

constexpr int kPolls = 50;
constexpr useconds_t kPollPause = 100 * 1000;
constexpr long long kHeaderSize = sizeof(SPOOL_BAND_HEADER);

// Whole reads; a short count means the writer stopped or the file was cut.
long long read_fully(int fd, void* buffer, long long size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  long long done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, bytes + done, static_cast<size_t>(size - done));
    if (n <= 0) break;
    done += n;
  }
  return done;
}

// "VqJobID" is any user's job option, and this process may read and delete what it
// names: only the job user's own regular file is taken.
int open_users_file(const ApiSource& source) {
  const int fd = ::open(source.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != source.owner) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int failed(const char* why, const ApiSource& source) {
  std::fprintf(stderr, "ERROR: %s: %s\n", why, source.path.c_str());
  return FILTER_INPUT_FAILED;
}

bool is_end_record(const SPOOL_BAND_HEADER& header) {
  return header.width == 0 && header.lines == 0;
}

// Sizes are worked out in 64 bits and held to the platen before anything is allocated.
bool fits_platen(const SPOOL_BAND_HEADER& header, const ApiSource& source) {
  return header.width > 0 && header.width <= source.platenWidth && header.lines > 0 &&
         header.lines <= source.platenHeight && header.y >= 0 &&
         static_cast<long long>(header.y) + header.lines <= source.platenHeight &&
         (header.bytesPerPixel == 3 || header.bytesPerPixel == 4);
}

int process_record(PRINTER_PARAM* handle, const SPOOL_BAND_HEADER& header,
                   std::vector<unsigned char>& pixels) {
  const PYM_BAND_SIZE size{header.width, header.lines};
  if (header.bytesPerPixel == 3) return ZRProcessImage(handle, size, pixels.data(), header.y);
  return ZRProcessImage_RGBA(handle, size, pixels.data(), header.y, false);
}

}  // namespace

int ReadTemporaryRecords(int fd, const ApiSource& source, bool appeared, const RecordWait& wait,
                         const RecordSink& sink) {
  long long consumed = 0;
  int result = FILTER_PAGE_EMPTY;
  std::vector<unsigned char> pixels;
  for (;;) {
    // A writer that never completes its record is no page to print.
    const bool ready = (appeared || consumed > 0) && wait(consumed + kHeaderSize);
    if (JobCancelled()) return FILTER_PAGE_CANCELLED;
    if (!ready) return failed("The temporary image file's writer did not complete a record in time", source);
    SPOOL_BAND_HEADER header{};
    if (read_fully(fd, &header, kHeaderSize) != kHeaderSize)
      return failed("The temporary image file ends inside a record header", source);
    consumed += kHeaderSize;
    if (is_end_record(header)) return result;
    if (!fits_platen(header, source))
      return failed("The temporary image file holds a record that does not fit the platen",
                    source);
    const long long bytes = static_cast<long long>(header.width) * header.lines * header.bytesPerPixel;
    pixels.resize(static_cast<size_t>(bytes));
    if (read_fully(fd, pixels.data(), bytes) != bytes)
      return failed("The temporary image file ends inside a record", source);
    consumed += bytes;
    if (const int code = sink(header, pixels); code < 0) return code;
    result = FILTER_PAGE_DONE;
  }
}

long long WaitFileSize(const char* path, long long size) {
  for (int poll = 0; poll < kPolls; ++poll) {
    struct stat info {};
    // Any other mode is a file being written (or not the writer's at all).
    if (::stat(path, &info) == 0 && (info.st_mode & 07777) == SPOOL_MODE_READY && info.st_size > size)
      return info.st_size;
    if (JobCancelled()) break;
    ::usleep(kPollPause);
  }
  return -1;
}

bool ApiSourceOfJob(const char* user, int jobId, int pageSize, ApiSource& source) {
  const passwd* account = user ? ::getpwnam(user) : nullptr;
  if (!account) {
    std::fprintf(stderr, "ERROR: Unknown job user %s\n", user ? user : "(none)");
    return false;
  }
  const PLATEN_INFO& platen = PlatenTbl[pageSize >= 0 && pageSize < PLATEN_TBL_ROWS ? pageSize : 0];
  source.path = pym::cache_folder("pym6sp") + std::to_string(jobId) + SPOOL_FILE_EXTENSION;
  source.owner = account->pw_uid;
  source.platenWidth = platen.width;
  source.platenHeight = platen.height;
  return true;
}

int ProcessApi(PRINTER_PARAM* handle, const ApiSource& source) {
  const bool appeared = WaitFileSize(source.path.c_str(), 0) >= 0;
  FileDescriptor file(open_users_file(source));
  if (file.get() < 0) {
    std::fprintf(stderr, "ERROR: The temporary image file %s is missing or not the job user's\n",
                 source.path.c_str());
    return FILTER_TEMP_FILE_FAILED;
  }
  const int result = ReadTemporaryRecords(
      file.get(), source, appeared,
      [&](long long size) { return WaitFileSize(source.path.c_str(), size) >= 0; },
      [handle](const SPOOL_BAND_HEADER& header, std::vector<unsigned char>& pixels) {
        return process_record(handle, header, pixels);
      });
  // Read through or given up on, the file has served its one job.
  const bool readThrough = result == FILTER_PAGE_DONE || result == FILTER_PAGE_EMPTY ||
                           result == FILTER_INPUT_FAILED;
  if (readThrough && ppdLastError(nullptr) == PPD_OK)
    ::unlink(source.path.c_str());
  return result;
}
