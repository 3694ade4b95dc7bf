/*
 * Counts the pages left in a raster by reading past their lines, since the stream is only read
 * forward. CountLaterPages first skips the rest of the first page, then alternates between reading
 * a header and skipping that page's lines. One Skipper serves the whole count, so its byte total
 * runs across pages.
 */
#include "filter/later_pages.h"

#include <algorithm>
#include <array>
#include <memory>

#include "filter/cancel_job.h"

namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

class Skipper {
 public:
  Skipper(cups_raster_t* raster, const LaterPageLimits& limits) : raster_(raster), limits_(limits) {}

  // False when the stream ended, a limit was reached or the job was cancelled.
  bool skip(std::uint64_t bytes, std::uint32_t bytesPerLine) {
    // Whole lines at a time where they fit the buffer.
    const std::uint64_t chunk =
        bytesPerLine > 0 && bytesPerLine <= kBufferBytes ? kBufferBytes / bytesPerLine * bytesPerLine : kBufferBytes;
    // For lines of 14400 bytes the chunk is 72 lines, 1036800 bytes. The limit is tested before
    // each read, so the total may pass it by less than one chunk.
    while (bytes > 0) {
      if (JobCancelled() || read_ >= limits_.bytes) {
        stopped_ = true;
        return false;
      }
      const auto wanted = static_cast<unsigned>(std::min(bytes, chunk));
      const unsigned got = cupsRasterReadPixels(raster_, buffer_.data(), wanted);
      if (got == 0) return false;
      read_ += got;
      // The min keeps the unsigned remainder from wrapping below zero.
      bytes -= std::min<std::uint64_t>(bytes, got);
    }
    return true;
  }
  bool stopped() const { return stopped_; }

 private:
  cups_raster_t* raster_;
  LaterPageLimits limits_;
  std::array<unsigned char, kBufferBytes> buffer_{};
  std::uint64_t read_ = 0;
  bool stopped_ = false;
};

}  // namespace

LaterPages CountLaterPages(cups_raster_t* raster, std::uint64_t unreadBytes, const LaterPageLimits& limits) {
  // The object contains its 1 MiB buffer, so it is put on the heap instead of the stack.
  auto skipper = std::make_unique<Skipper>(raster, limits);
  LaterPages later;
  if (!skipper->skip(unreadBytes, 0)) {
    later.atLeast = skipper->stopped();
    return later;
  }
  cups_page_header2_t header;
  while (cupsRasterReadHeader2(raster, &header)) {
    // A page counts from its header on, even when its lines then break off.
    ++later.pages;
    if (later.pages >= limits.pages ||
        !skipper->skip(std::uint64_t{header.cupsBytesPerLine} * header.cupsHeight, header.cupsBytesPerLine)) {
      later.atLeast = later.pages >= limits.pages || skipper->stopped();
      break;
    }
  }
  return later;
}

std::string LaterPagesWarning(const LaterPages& later) {
  if (later.pages == 0) return {};
  return "WARNING: Only the first page is printed: " + std::string(later.atLeast ? "at least " : "") +
         std::to_string(later.pages) + " later pages were left out.";
}
