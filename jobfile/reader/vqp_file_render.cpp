// CVqpFile: a layer as an on-screen picture.
#include <algorithm>

#include "jobfile/reader/display_colour.h"
#include "jobfile/reader/display_tables.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"

namespace {

constexpr unsigned kWhiteGarment = 0xFFFFFF;

std::uint8_t to_level(std::uint16_t v) {
  return static_cast<std::uint8_t>(std::min((v + 128) >> 8, pym::display::kMaxLevel));
}

}  // namespace

int CVqpFile::RenderInfoOf(int buffer) const {
  if (renderInfo_ >= 0) return renderInfo_;
  for (std::size_t i = 0; i < entryBuffer_.size(); ++i)
    if (entryBuffer_[i] == buffer) return entryInfo_[i];
  return 0;
}

bool CVqpFile::ReShow(int entry, bool whiteOnly, bool specialOnly, unsigned background) {
  if (entry < 0 || entry >= static_cast<int>(entryBuffer_.size())) return false;
  const int buffer = entryBuffer_[entry];
  if (rgb_.empty() || buffer < 0 || buffer >= static_cast<int>(buffers_.size()) ||
      !buffers_[buffer].made)
    return false;
  renderInfo_ = entryInfo_[entry];
  MakeRGBBmp(buffer, whiteOnly, specialOnly, background, GetNoBlackInk() == 0);
  renderInfo_ = -1;
  return true;
}

void CVqpFile::MakeRGBBmp(int buffer, bool whiteOnly, bool specialOnly, unsigned background,
                          bool blackInkUsed) {
  namespace d = pym::display;
  if (buffer < 0 || buffer >= static_cast<int>(buffers_.size()) || !buffers_[buffer].made) return;
  const Coverage& layer = buffers_[buffer];
  const int width = displayWidth_, height = displayHeight_, channels = channelCount_;
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
  if (channels <= 0 || rgb_.size() < pixels * 3) return;

  // Ink levels over the display grid; a layer narrower or lower than it shows no ink there.
  std::vector<std::uint8_t> levels, white;
  if (!budget_.assign_zeroed(levels, pixels * channels)) return;
  const int rows = std::min(layer.height, height);
  const int cols = std::min(layer.width, width);
  const int ch = std::min(layer.channels, channels);
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < cols; ++x) {
      const std::size_t from = (static_cast<std::size_t>(r) * layer.width + x) * layer.channels;
      const std::size_t to = (static_cast<std::size_t>(r) * width + x) * channels;
      for (int k = 0; k < ch; ++k) levels[to + k] = to_level(layer.colour[from + k]);
    }
  if (specialOnly && channels == 6)
    for (std::uint64_t i = 0; i < pixels; ++i) std::fill_n(&levels[i * 6], 4, 0);
  const int family = RenderInfoOf(buffer) >> 4;

  const bool resolution600 = dpiX_ == 600 && dpiY_ == 600;
  const std::uint8_t* whiteLevels = nullptr;
  if (inkKind_ == 2) {
    const Coverage* source = &layer;
    if (!layer.has_white && !entryBuffer_.empty()) {
      const int total = entryBuffer_.back();
      if (total >= 0 && total < static_cast<int>(buffers_.size())) source = &buffers_[total];
    }
    if (source->has_white && budget_.assign_zeroed(white, pixels)) {
      const int wr = std::min(source->height, height), wc = std::min(source->width, width);
      for (int r = 0; r < wr; ++r)
        for (int x = 0; x < wc; ++x)
          white[static_cast<std::size_t>(r) * width + x] =
              to_level(source->white[static_cast<std::size_t>(r) * source->width + x]);
      whiteLevels = white.data();
    }
  }

  d::Converter convert;
  if (inkKind_ == 2 && blackInkUsed) {
    const bool noSubstitution = GetNoBlackSubstitution() != 0;
    if (!resolution600)
      convert = noSubstitution ? d::MatQuickColor_WCMY_HR : d::MatQuickColor_AdvancedCM_WCMY_HR;
    else
      convert = noSubstitution ? d::MatQuickColor_AdvancedCM_NoBKS : d::MatQuickColor_AdvancedCM_WCMY;
  } else {
    if (inkKind_ != 2) {
      whiteLevels = nullptr;
      whiteOnly = false;
      background = kWhiteGarment;
    }
    convert = resolution600 ? d::MatQuickColor_AdvancedCM : d::MatQuickColor_AdvancedCM_HR;
  }
  convert(rgb_.data(), levels.data(), channels, family, whiteLevels, pixels, whiteOnly, background);
  budget_.release_all(levels);
  budget_.release_all(white);
}
