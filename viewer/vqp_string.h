#pragma once
// One job file as the viewer shows it: the reader that owns its planes, the print-mode
// questions, the display text of every attribute, the layer list and the layer render.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jobfile/reader/vqp_file.h"

namespace pym::viewer {

class VqpString {
 public:
  // `path` as bytes: Linux file names need not be valid UTF-8.
  explicit VqpString(const std::string& path);
  VqpString(const VqpString&) = delete;
  VqpString& operator=(const VqpString&) = delete;

  // The reader's result: negative when the job cannot be shown.
  int loadData();

  // Layer codes, one per layer and a last one for the total.
  std::vector<int> getLayer() const;
  QColor getColorUnder() const;
  std::uint32_t colorUnder() const { return colorUnder_; }
  // The layer over `background`; the image owns its pixels.
  QImage getImage(const QColor& background, int layer, bool white, bool special);
  // In place: bottom-up blue-green-red rows become top-down red-green-blue.
  static void convertBitmap(std::uint8_t* bitmap, int width, int height);

  int printMode() const { return file_->GetPrintMode(); }
  bool useColorInk() const { return (printMode() & 0xF0) != 0; }
  bool useWhiteInk() const { return (printMode() & 0x0F) != 0; }
  bool isWhiteColor() const { return useColorInk() && useWhiteInk(); }
  bool useSpecialInk() const { return (printMode() & ~0x1F) == 0x40; }
  bool useFluorInk() const { return (printMode() & ~0x1F) == 0x60; }
  bool isBlackOnly() const { return printMode() == 0x10 && file_->GetBlackOnly() != 0; }

  int platenX() const { return static_cast<int>(file_->GetPlatenInchesX()); }
  int platenY() const { return static_cast<int>(file_->GetPlatenInchesY()); }
  int inkCount() const;

  static QString numberString(int value);
  static QString volumeString(int hundredths);
  static QString booleanString(bool flag);
  static QString colorString(std::uint32_t packed);
  static QString validString(bool flag, const QString& text);
  // A translated format with one integer ("%d"); "%%" stands for "%". Nothing else of
  // the text is read as a conversion, so a table cannot make it read past its argument.
  static QString formatInteger(const QString& format, int value);

  QString JobName() const;
  QString Date() const;
  QString PlatenSize() const;
  QString PlatenHeight() const;
  QString Resolution() const;
  QString Mode() const;
  QString ColorMode() const;
  QString EcoMode() const;
  QString InkSet() const;
  QString SpecialInkSet() const;
  QString Highlight() const;
  QString Mask() const;
  QString PrintTime() const;
  QString WhiteMax() const;
  QString ColorVolume() const;
  QString EnhanceBlack() const;
  QString Divide() const;
  QString DivideSpan() const;
  QString Pause() const;
  QString PauseSpan() const;
  QString BlackInk() const;
  QString MultiPass() const;
  QString Transpaent() const;
  QString Toleance() const;
  QString WhiteMin() const;
  QString Choke() const;
  QString NonBleed() const;
  QString UniDirection() const;
  QString Saturation() const;
  QString Brightness() const;
  QString Contrast() const;
  QString CyanBalance() const;
  QString MagentaBalance() const;
  QString YellowBalance() const;
  QString BlackBalance() const;
  QString Special1Balance() const;
  QString Special2Balance() const;
  QString ColorInk() const;
  QString WhiteInk() const;
  QString PrintNumber() const;

  CVqpFile& file() { return *file_; }
  const CVqpFile& file() const { return *file_; }

 private:
  std::unique_ptr<CVqpFile> file_;
  std::uint32_t colorUnder_ = 0;
};

// Packed 0x00BBGGRR of a colour, each channel truncated from 0..1 times 255.
std::uint32_t pack_colour(const QColor& colour);

}  // namespace pym::viewer
