// Job information and a PNG thumbnail from a job file's header and preview.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "api/job_tools.h"
#include "imaging/png_image.h"
#include "jobfile/reader/vqp_file.h"

namespace {

using pym::api::ThumbnailBox;

std::uint8_t flag(int value) { return value != 0 ? 1 : 0; }

std::uint8_t ink_set(const CVqpFile& job) {
  const int mode = job.GetPrintMode();
  if ((mode & 0xF0) == 0) return 1;
  if ((mode & 0x0F) != 0) return 2;
  if (job.GetBlackOnly() != 0) return 3;
  return 0;
}

void write_job_time(const CVqpFile& job, char (&out)[20]) {
  std::tm local = job.GetJobTime();
  std::tm probe = local;
  if (std::mktime(&probe) == 0) return;  // no time stamp
  std::strftime(out, sizeof out, "%d/%m/%Y %H:%M", &local);
}

// The record's text fields are fixed; a longer text is cut to fit, always terminated.
void copy_text(char* out, std::size_t size, const char* text) {
  if (size == 0) return;
  const std::size_t n = ::strnlen(text, size - 1);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

void fill_info(const CVqpFile& job, EXTRACT_INFO& info) {
  info = EXTRACT_INFO{};
  copy_text(info.jobName, sizeof info.jobName, job.GetJobName());
  write_job_time(job, info.jobTime);
  copy_text(info.platenName, sizeof info.platenName, job.GetPlatenName());
  info.hasPlatenHeight = flag(job.HasPlatenHeight());
  info.platenHeight = static_cast<std::uint8_t>(job.GetPlatenHeightIndex());
  info.inkSet = ink_set(job);
  info.specialInk = (job.GetPrintMode() & 0xE0) == 0x40 ? 1 : 0;
  info.colorMode = static_cast<std::uint8_t>(job.GetColorMode());
  info.ecoMode = flag(job.GetEcoMode());
  info.resolution = static_cast<std::uint8_t>(job.GetResolutionIndex());
  info.highlight = static_cast<std::uint8_t>(job.GetHighlight());
  info.mask = static_cast<std::uint8_t>(job.GetMask());
  info.colorVolume = static_cast<std::uint8_t>(job.GetColorVolume());
  info.enhanceBlack = static_cast<std::uint8_t>(job.GetEnhanceBlack());
  info.printTime = job.GetPrintTime();
  info.whiteMax = job.GetWhiteMax();
  info.divide = flag(job.GetDivide());
  info.divideValue = static_cast<std::uint8_t>(job.GetDivideSpan());
  info.pause = flag(job.GetPause());
  info.pauseValue = static_cast<std::uint8_t>(job.GetPauseSpan());
  info.blackInk = job.GetNoBlackInk() == 0 ? 1 : 0;
  info.multiPass = job.GetMultiPass() >= 2 ? 1 : 0;
  info.transparent = flag(job.GetTransparent());
  info.transparentColor = job.GetTransparentColor();
  info.tolerance = static_cast<std::uint8_t>(job.GetTolerance());
  info.whiteMin = static_cast<std::uint8_t>(job.GetWhiteMin());
  info.choke = static_cast<std::uint8_t>(job.GetChoke());
  info.nonBleed = flag(job.GetNonBleed());
  info.saturation = static_cast<std::uint8_t>(job.GetSaturation());
  info.brightness = static_cast<std::uint8_t>(job.GetBrightness());
  info.contrast = static_cast<std::uint8_t>(job.GetContrast());
  info.balance[0] = job.GetCyanBalance();
  info.balance[1] = job.GetMagentaBalance();
  info.balance[2] = job.GetYellowBalance();
  info.balance[3] = job.GetBlackBalance();
  info.special1Balance = job.GetSpecial1Balance();
  info.special2Balance = job.GetSpecial2Balance();
  info.uniDirection = flag(job.GetUniDirection());
  info.colorInk = job.GetColorInkVolume();
  info.specialInk100 = job.GetSpecialInkVolume();
  info.whiteInk = job.GetWhiteInkVolume();
  info.printCount = job.GetPrintCount();
}

bool has_png_extension(const char* path) {
  const char* dot = std::strrchr(path, '.');
  return dot && strcasecmp(dot, ".png") == 0;
}

ThumbnailBox requested_box(THUMBNAIL_SIZE size, ThumbnailBox natural) {
  const auto bits = static_cast<std::uint64_t>(size);
  const auto width = static_cast<std::int32_t>(bits & 0xFFFFFFFFu);
  const auto height = static_cast<std::int32_t>(bits >> 32);
  return {width != 0 ? width : natural.width, height != 0 ? height : natural.height};
}

int write_thumbnail(CVqpFile& job, const char* pngPath, THUMBNAIL_SIZE size) {
  const int width = job.GetPreviewWidth();
  const int height = job.GetPreviewHeight();
  std::uint8_t* bitmap = job.GetPreviewBitmap();
  const bool halfWidth = job.IsPreviewHalfWidth();
  if (!bitmap || width <= 0 || height <= 0 ||
      job.GetDisplayBitmapSize() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return EXTRACT_SCALE_FAILED;
  const ThumbnailBox natural{halfWidth ? width / 2 : width, height};
  const ThumbnailBox box = requested_box(size, natural);

  IMAGE_DATA source{0, 0, 0, width, height, 4, 8, bitmap};
  IMAGE_DATA thumbnail = source;
  std::vector<std::uint8_t> scaled;
  if (natural.width > box.width || natural.height > box.height || halfWidth) {
    const ThumbnailBox fitted = pym::api::fit_thumbnail(natural.width, natural.height, box);
    if (fitted.width <= 0 || fitted.height <= 0) return EXTRACT_SCALE_FAILED;
    scaled.resize(static_cast<std::size_t>(fitted.width) * static_cast<std::size_t>(fitted.height) * 4);
    thumbnail.width = fitted.width;
    thumbnail.height = fitted.height;
    thumbnail.pixels = scaled.data();
    if (!ResizeImage(&source, &thumbnail)) return EXTRACT_SCALE_FAILED;
  }
  thumbnail.xDpi = (job.GetResolutionX() / 8) * thumbnail.width / width;
  thumbnail.yDpi = (job.GetResolutionY() / 8) * thumbnail.height / height;
  thumbnail.hasDpi = 1;
  if (!has_png_extension(pngPath)) return EXTRACT_NOT_PNG;
  return SavePNG(pngPath, &thumbnail) ? 0 : EXTRACT_PNG_FAILED;
}

}  // namespace

extern "C" int ZRExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath, THUMBNAIL_SIZE size) {
  if (!jobPath || !info) return EXTRACT_LOAD_FAILED;
  auto job = std::make_unique<CVqpFile>(jobPath);
  std::vector<char> message(1024, '\0');
  unsigned background = 0;
  if (job->LoadData(message.data(), 0, &background, false, false) < 0) return EXTRACT_LOAD_FAILED;
  if ((job->GetPrintMode() & 0x0F) != 0 && job->GetTransparent() != 0) background = job->GetTransparentColor();
  if (!job->ReShow(job->GetLayerCount(), false, false, background)) return EXTRACT_DRAW_FAILED;
  fill_info(*job, *info);
  if (!pngPath) return 0;
  return write_thumbnail(*job, pngPath, size);
}
