#pragma once
// CVqpFile: reads one job file, checks it command by command, keeps the job's attributes
// and decodes the raster planes of every graphic into a coarse coverage image per layer
// (one display pixel per raster byte, one row per eight 1200-dpi lines), plus a total
// layer that sums them; ReShow turns a layer into an on-screen BGR picture.
//
// Each object owns its buffers, so objects may load on several threads at once; one
// object serves one thread at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "jobfile/reader/allocation_budget.h"
#include "jobfile/reader/vqp_input.h"

namespace pym {
struct VqpLoadParam;
}

class CVqpFile {
 public:
  // The largest platen of the platen table, in inches on each side; a platen command
  // beyond it is refused before anything is sized by it.
  static constexpr int kLargestPlatenInches = 24;
  // What the largest real job needs: ten graphics of six channels with white on the
  // largest platen, the total layer and one rendering beside them, and the RGB bitmap
  // (display pixels of 1200 / 4 across and 1200 / 8 down per inch, 16-bit coverage).
  static constexpr std::uint64_t kLargestJobBytes = [] {
    const std::uint64_t w = kLargestPlatenInches * 1200 / 4, h = kLargestPlatenInches * 1200 / 8;
    const std::uint64_t graphic = w * h * (6 + 1) * 2;
    return (10 + 2) * graphic + w * 6 * h;
  }();
  static constexpr std::uint64_t kDefaultAllocationLimit = kLargestJobBytes + (16ull << 20);
  static constexpr std::size_t kMessageSize = 64;  // the caller's message buffer, at least
  static constexpr std::size_t kPathMax = 1023;

  explicit CVqpFile(const char* path);
  virtual ~CVqpFile();
  CVqpFile(const CVqpFile&) = delete;
  CVqpFile& operator=(const CVqpFile&) = delete;

  // 0, or a negative code with its text in `message` (kMessageSize bytes at least).
  int LoadData(char* message, int whiteChannel, unsigned* background, bool headerOnly,
               bool takeTransparentColor);

  // What one load may allocate; beyond it the load fails with the allocation code.
  void SetAllocationLimit(std::uint64_t bytes) { budget_.set_limit(bytes); }
  std::uint64_t GetAllocationLimit() const { return budget_.limit(); }

  int GetLayerCount() const;
  int GetLayerInfo(int entry) const;
  int GetPrintTime() const;
  static int ErrMsg(int code);

  bool ReShow(int entry, bool whiteOnly, bool specialOnly, unsigned background);
  void MakeRGBBmp(int buffer, bool whiteOnly, bool specialOnly, unsigned background,
                  bool blackInkUsed);

  // Job attributes.
  int GetJobMode() const { return jobMode_; }
  int GetInkKind() const { return inkKind_; }
  int GetChannelCount() const { return channelCount_; }
  const char* GetJobName() const { return jobName_.data(); }
  const char* GetJobComment() const { return jobComment_.data(); }
  std::tm GetJobTime() const;
  float GetPlatenWidth() const { return static_cast<float>(platenWidth_); }
  float GetPlatenHeight() const { return static_cast<float>(platenHeight_); }
  const char* GetPlatenName() const { return platenName_.data(); }
  int HasPlatenHeight() const { return hasPlatenHeight_; }
  int GetPlatenHeightIndex() const { return platenHeightIndex_; }
  int GetResolutionIndex() const;
  int GetSaturation() const;
  int GetContrast() const;
  int GetBrightness() const;
  int GetColorVolume() const;
  int GetUniDirection() const;
  int GetNoBlackInk() const;
  int GetNoBlackSubstitution() const;
  int GetBlackOnly() const;
  int GetMask() const;
  int GetPrintTimeBase() const;
  int GetHighlight() const;
  int HasTransparentColor() const;
  std::uint32_t GetTransparentColor() const;
  int GetTolerance() const;
  int GetChoke() const;
  int GetWhiteMax() const;
  int GetCyanBalance() const;
  int GetMagentaBalance() const;
  int GetYellowBalance() const;
  int GetBlackBalance() const;
  int GetWhiteMin() const;
  int GetWhiteBoost() const;
  int GetEcoMode() const;
  int GetNonBleed() const;
  int GetSpecial1Balance() const;
  int GetSpecial2Balance() const;
  int GetColorMode() const;
  int GetPrintCount() const { return printCount_; }
  int GetMultiPass() const { return multiPass_; }
  int HasDivide() const { return hasDivide_; }
  int GetDivideValue() const { return divideValue_; }
  int HasPause() const { return hasPause_; }
  int GetPauseValue() const { return pauseValue_; }
  int GetPauseLevel() const { return pauseLevel_; }
  int GetColorInkVolume() const { return colourInkVolume_; }
  int GetSpecialInkVolume() const { return specialInkVolume_; }
  int GetWhiteInkVolume() const { return whiteInkVolume_; }
  int GetDisplayWidth() const { return displayWidth_; }
  int GetDisplayHeight() const { return displayHeight_; }
  std::uint8_t* GetDisplayBitmap() { return rgb_.empty() ? nullptr : rgb_.data(); }
  std::size_t GetDisplayBitmapSize() const { return rgb_.size(); }
  int GetColorDotBits() const { return colourDotBits_; }
  int GetWhiteDotBits() const { return whiteDotBits_; }
  int GetResolutionX() const { return dpiX_; }
  int GetResolutionY() const { return dpiY_; }

  // The names the library and the viewer call.
  float GetPlatenInchesX() const { return GetPlatenWidth(); }
  float GetPlatenInchesY() const { return GetPlatenHeight(); }
  int GetPrintMode() const { return GetJobMode(); }
  int GetTransparent() const { return HasTransparentColor(); }
  int GetEnhanceBlack() const { return GetPauseLevel(); }
  int GetDivide() const { return HasDivide(); }
  int GetDivideSpan() const { return GetDivideValue(); }
  int GetPause() const { return HasPause(); }
  int GetPauseSpan() const { return GetPauseValue(); }
  std::uint8_t* GetPreviewBitmap() { return GetDisplayBitmap(); }
  int GetPreviewWidth() const { return GetDisplayWidth(); }
  int GetPreviewHeight() const { return GetDisplayHeight(); }
  // The picture stands for one of half its width: a display pixel is a byte of 2-bit
  // dots (colour or white), twice as dense across as the rows are down.
  bool IsPreviewHalfWidth() const { return colourDotBits_ != 0 || whiteDotBits_ != 0; }

 private:
  friend struct CVqpFileTestAccess;  // tests read the decoded coverage
  using LoadParam = pym::VqpLoadParam;

  // One graphic's coverage, 0 to 16384 per value, rows bottom-up.
  struct Coverage {
    bool made = false;
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint16_t> colour;  // width * channels per row
    std::vector<std::uint16_t> white;   // width per row; empty without white
    bool has_white = false;
  };

  // Command loop and handlers.
  void SetMemberBeforeLoadVqp();
  int AnalyzeVqp(LoadParam& p, bool headerOnly, bool takeTransparentColor, unsigned* background);
  int ESC_Command(LoadParam& p);
  int SetStartJob(LoadParam& p);
  int SetStartJobVerA(LoadParam& p, const std::uint8_t* start);
  int SetEndJob(LoadParam& p);
  int Sharp_Command(LoadParam& p);
  int SetPlatenSize(std::uint32_t length);
  int SetPrintNum(std::uint32_t length);
  int SetJobComment(std::uint32_t length);
  int SetHeadFastMove(LoadParam& p, std::uint32_t length);
  int SetCompMode(LoadParam& p, std::uint32_t length);
  int SetJobName(std::uint32_t length);
  int SetDrvSetting2(std::uint32_t length);
  int SetDrvSetting(std::uint32_t length);
  int SetSpecialPrintSetting(std::uint32_t length);
  int SetPlatenName(std::uint32_t length);
  int SetStartGraphic(LoadParam& p, std::uint32_t length);
  int SetEndGraphic(std::uint32_t length);
  int SetDotCount(std::uint32_t length);
  int SetLF(LoadParam& p, std::uint32_t length);
  int SetDotCount2(std::uint32_t length);
  int SetPlatenHeight(std::uint32_t length);
  int SkipChecksumRecord();
  int OtherCmd(std::uint32_t length);
  void SetDpi(const std::uint8_t* startGraphic);

  // Reading helpers: a fixed-length payload into the work buffer, and a text payload.
  int ReadFixed(std::uint32_t length, std::uint32_t required, int wrongCode, const char* wrongText,
                int eofCode, const char* eofText);
  int ReadText(std::uint32_t length, char* out, std::size_t keep, int eofCode, const char* eofText);
  int Fail(int code, const char* text);

  // Layer decoding.
  void SetDisplayGeometry(LoadParam& p);
  int MakeRasterBuffer(LoadParam& p, bool withWhite);
  int MakeRaster(LoadParam& p, std::uint16_t code, std::uint32_t length);
  int ExtractNotCompression(LoadParam& p, std::uint64_t count, std::size_t& end);
  int ExtractTiffCompression(LoadParam& p, std::uint64_t count, std::size_t& end);
  int ErrMsg_MakeRaster(int code, std::uint16_t plane);
  void AccumulateLine(LoadParam& p, std::uint16_t plane, std::size_t end);
  void FinishGraphic();
  void SpreadToDisplayGrid(std::vector<std::uint16_t>& values, int width, int height, int perPixel);
  void ScaleWhite(Coverage& layer);
  int MakeTotalLayer();
  Coverage* CurrentCoverage();
  double HighlightFactor() const;
  bool HighlightApplies() const;

  int RenderInfoOf(int buffer) const;
  int AddEntry(int buffer, int info);

  std::string path_;
  pym::VqpInput input_;
  pym::AllocationBudget budget_{kDefaultAllocationLimit};
  char* message_ = nullptr;
  int whiteChannel_ = 0;
  bool headerOnly_ = false;
  std::array<std::uint8_t, 256> work_{};

  // Attributes.
  int jobMode_ = 0;
  int inkKind_ = 0;
  int channelCount_ = 0;
  std::array<char, 129> jobName_{};
  std::array<char, 129> jobComment_{};
  std::array<char, 33> platenName_{};
  int platenWidth_ = 14;
  int platenHeight_ = 16;
  int platenOffsetX_ = 0;
  int platenOffsetY_ = 0;
  int hasPlatenHeight_ = 0;
  int platenHeightIndex_ = 0;
  int printCount_ = 0;
  std::uint32_t headFastMove_ = 0;
  std::array<std::uint8_t, 32> ds_{};   // driver settings
  std::array<std::uint8_t, 32> ds2_{};  // driver settings 2
  int dpiX_ = 1200;
  int dpiY_ = 1200;
  int colourDotBits_ = 1;
  int whiteDotBits_ = 1;
  int modeChar_ = 0;
  int whiteKind_ = 0;
  int whiteFactorIndex_ = 0;
  int multiPass_ = 0;
  int hasDivide_ = 0;
  int divideValue_ = 0;
  int hasPause_ = 0;
  int pauseValue_ = 0;
  int pauseLevel_ = 0;
  int colourInkVolume_ = 0;
  int specialInkVolume_ = 0;
  int whiteInkVolume_ = 0;
  bool skip_ = false;

  // Layers.
  int lineSize_ = 0;
  int displayWidth_ = 0;
  int displayHeight_ = 0;
  int graphicCount_ = 0;
  std::vector<Coverage> buffers_;  // by buffer number
  std::vector<int> entryBuffer_;
  std::vector<int> entryInfo_;
  std::vector<std::uint8_t> rgb_;
  int renderInfo_ = -1;
};
