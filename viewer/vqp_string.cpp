/*
 * Wraps one job reader and turns its raw numbers into the text, colours and images the viewer
 * shows. The constructor creates the reader, and loadData then loads the job and records the under
 * colour that getColorUnder unpacks. The text methods read the reader afresh on each call and pass
 * the result through a few shared formatters, with a dash where a setting does not apply to the
 * job's inks. getImage has the reader render a layer, then reorders that buffer in place before
 * copying it out.
 */
#include "viewer/vqp_string.h"

#include <algorithm>
#include <utility>

#include "platform/qt/texts.h"

namespace pym::viewer {

using pym::qt::text;

std::uint32_t pack_colour(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  const auto channel = [](float v) {
    return static_cast<std::uint32_t>(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f) & 0xFF);
  };
  return channel(rgb.redF()) | channel(rgb.greenF()) << 8 | channel(rgb.blueF()) << 16;
}

VqpString::VqpString(const std::string& path) : file_(std::make_unique<CVqpFile>(path.c_str())) {}

int VqpString::loadData() {
  char message[1024] = {};
  unsigned under = 0;
  const int result = file_->LoadData(message, 0, &under, false, true);
  // Stored whatever the result, so a failed load also replaces the previous colour. Before the
  // first load it is 0, which is black.
  colorUnder_ = under;
  return result;
}

std::vector<int> VqpString::getLayer() const {
  std::vector<int> codes;
  const int count = file_->GetLayerCount();
  // The bound is inclusive on purpose: with a count of 3, indexes 0 to 3 give four codes, the last
  // being the total.
  for (int i = 0; i <= count; ++i) codes.push_back(file_->GetLayerInfo(i));
  return codes;
}

QColor VqpString::getColorUnder() const {
  return QColor::fromRgbF((colorUnder_ & 0xFF) / 255.0f, ((colorUnder_ >> 8) & 0xFF) / 255.0f,
                          ((colorUnder_ >> 16) & 0xFF) / 255.0f, 1.0f);
}

// Rows are taken as tightly packed, width * 3 bytes with no padding. A second call on the same
// pixels would undo the first, so it must run once per rendered bitmap.
void VqpString::convertBitmap(std::uint8_t* bitmap, int width, int height) {
  if (!bitmap || width <= 0 || height <= 0) return;
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  const auto swap_bytes = [row](std::uint8_t* line) {
    for (std::size_t x = 0; x < row; x += 3) std::swap(line[x], line[x + 2]);
  };
  // Rows are exchanged in pairs from the outside in, and both get their red and blue swapped on
  // the way.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = bitmap + top * row;
    std::uint8_t* b = bitmap + bottom * row;
    std::swap_ranges(a, a + row, b);
    swap_bytes(a);
    swap_bytes(b);
  }
  // With an odd height the middle row has no partner and the loop skips it. For height 3 the loop
  // handles rows 0 and 2, and row 1 is swapped here.
  if (height % 2 == 1) swap_bytes(bitmap + (height / 2) * row);
}

QImage VqpString::getImage(const QColor& background, int layer, bool white, bool special) {
  // Rendering comes first, since the size and bitmap read below describe its outcome.
  file_->ReShow(layer, white, special, pack_colour(background));
  const int width = file_->GetPreviewWidth();
  const int height = file_->GetPreviewHeight();
  std::uint8_t* bitmap = file_->GetPreviewBitmap();
  // The buffer must hold every row, or the conversion and the copy would run past its end.
  // Widening before the multiplication keeps a large width times height from overflowing int.
  if (!bitmap || width <= 0 || height <= 0 ||
      file_->GetDisplayBitmapSize() < static_cast<std::size_t>(width) * height * 3)
    return {};
  // The explicit width * 3 stride below matters because QImage otherwise assumes rows aligned to 4
  // bytes: a width of 5 gives 15 bytes here, not 16.
  convertBitmap(bitmap, width, height);
  // The reader's bitmap is rewritten by the next render: hand out a copy.
  return QImage(bitmap, width, height, width * 3, QImage::Format_RGB888).copy();
}

int VqpString::inkCount() const {
  return file_->GetColorInkVolume() + file_->GetSpecialInkVolume() + file_->GetWhiteInkVolume();
}

QString VqpString::numberString(int value) { return QString::number(value); }

QString VqpString::volumeString(int hundredths) {
  return QString::asprintf("%4.2f cc", hundredths / 100.0);
}

QString VqpString::booleanString(bool flag) { return text(flag ? "IDS_EDIT_ON" : "IDS_EDIT_OFF"); }

// Low byte first: 0x00FF8000 reads "R=0, G=128, B=255".
QString VqpString::colorString(std::uint32_t packed) {
  return QString::asprintf("R=%d, G=%d, B=%d", int(packed & 0xFF), int((packed >> 8) & 0xFF),
                           int((packed >> 16) & 0xFF));
}

// Callers build `value` before the flag is looked at, so the flag only chooses what is shown and
// does not prevent the reader call behind it.
QString VqpString::validString(bool flag, const QString& value) {
  return flag ? value : QStringLiteral("-");
}

QString VqpString::formatInteger(const QString& format, int value) {
  QString out;
  bool filled = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] == QLatin1Char('%') && i + 1 < format.size()) {
      // Checked before "%d" and consumed as a pair, so "%%d" yields a literal "%d" rather than the
      // number. With 50, "%d%%" gives "50%".
      if (format[i + 1] == QLatin1Char('%')) {
        out += QLatin1Char('%');
        ++i;
        continue;
      }
      // Only the first "%d" is filled. Later ones, a lone trailing "%" and forms such as "%5d" are
      // copied unchanged.
      if (format[i + 1] == QLatin1Char('d') && !filled) {
        out += QString::number(value);
        filled = true;
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

QString VqpString::JobName() const { return QString::fromUtf8(file_->GetJobName()); }

QString VqpString::Date() const {
  const std::tm t = file_->GetJobTime();
  // std::tm counts months from 0 and years from 1900, hence the two offsets.
  return QString::asprintf("%02d/%02d/%04d %02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                           t.tm_hour, t.tm_min);
}

QString VqpString::PlatenSize() const { return QString::fromUtf8(file_->GetPlatenName()); }

QString VqpString::PlatenHeight() const {
  if (!file_->HasPlatenHeight()) return text("IDS_EDIT_UNSPECIFY");
  // The translated text serves as a lookup table with one character per height, so its order and
  // length matter: index 2 of "ABCD" shows "C".
  const QString steps = text("IDS_EDIT_HEIGHT");
  const int index = file_->GetPlatenHeightIndex();
  // An index past the steps names no height: shown as unspecified rather than a blank.
  if (index < 0 || index >= steps.size()) return text("IDS_EDIT_UNSPECIFY");
  return steps.mid(index, 1);
}

QString VqpString::Resolution() const {
  static constexpr const char* kKeys[] = {"IDS_EDIT_RES0606", "IDS_EDIT_RES1212", "IDS_EDIT_RES1209",
                                          "IDS_EDIT_RES1206", "IDS_EDIT_RES1212HQ"};
  const int index = file_->GetResolutionIndex();
  // The upper bound has to follow the number of entries in kKeys.
  if (index < 0 || index > 4) return QStringLiteral("-");
  return text(kKeys[index]);
}

QString VqpString::Mode() const { return {}; }

QString VqpString::ColorMode() const {
  if (!useSpecialInk()) return QStringLiteral("-");
  return text(file_->GetColorMode() != 0 ? "IDS_EDIT_NATURAL" : "IDS_EDIT_VIBRANT");
}

QString VqpString::EcoMode() const {
  return text(file_->GetEcoMode() != 0 ? "IDS_EDIT_ECOON" : "IDS_EDIT_ECOOFF");
}

QString VqpString::InkSet() const {
  // The order of tests matters: useColorInk also holds for colour with white and for black-only
  // jobs, so both are ruled out before plain CMYK.
  if (isWhiteColor()) return text("IDS_EDIT_CMYKW");
  if (isBlackOnly()) return text("IDS_EDIT_MONO");
  if (useColorInk()) return text("IDS_EDIT_CMYK");
  return text("IDS_EDIT_WHITE");
}

QString VqpString::SpecialInkSet() const {
  if (!useColorInk() || isBlackOnly()) return QStringLiteral("-");
  return booleanString(useSpecialInk());
}

QString VqpString::Highlight() const { return numberString(file_->GetHighlight()); }
QString VqpString::Mask() const { return numberString(file_->GetMask()); }

QString VqpString::PrintTime() const {
  const int t = file_->GetPrintTime();
  // Trailing zeros are dropped: 200 shows as 2, 250 as 2.5 and 255 as 2.55. Multiples of 100 are
  // tested first because they are multiples of 10 too.
  const char* format = t % 100 == 0 ? "%1.0f" : t % 10 == 0 ? "%3.1f" : "%4.2f";
  return text("IDS_EDIT_TIME") + QString::asprintf(format, t / 100.0);
}

QString VqpString::WhiteMax() const { return formatInteger(text("IDS_EDIT_MAX"), file_->GetWhiteMax()); }
QString VqpString::ColorVolume() const { return numberString(file_->GetColorVolume()); }
QString VqpString::EnhanceBlack() const { return numberString(file_->GetEnhanceBlack()); }
QString VqpString::Divide() const { return booleanString(file_->GetDivide() != 0); }

QString VqpString::DivideSpan() const {
  return validString(file_->GetDivide() != 0, numberString(file_->GetDivideSpan()));
}

QString VqpString::Pause() const { return booleanString(file_->GetPause() != 0); }

QString VqpString::PauseSpan() const {
  return validString(file_->GetPause() != 0, numberString(file_->GetPauseSpan()));
}

QString VqpString::BlackInk() const {
  // The reader's flag is negative, so 0 displays as on. A job without both colour and white shows
  // a dash.
  return validString(isWhiteColor(), booleanString(file_->GetNoBlackInk() == 0));
}

QString VqpString::MultiPass() const {
  // A pass value of 2 or more counts as on; 1 shows as off.
  return validString(useColorInk(), booleanString(file_->GetMultiPass() >= 2));
}

QString VqpString::Transpaent() const {
  if (file_->GetTransparent()) return colorString(file_->GetTransparentColor());
  return text("IDS_EDIT_OFF");
}

QString VqpString::Toleance() const {
  return validString(file_->GetTransparent() != 0, numberString(file_->GetTolerance()));
}

QString VqpString::WhiteMin() const {
  // Shown only where BlackInk reads off; if black ink is used or either ink is absent, it is a
  // dash.
  return validString(isWhiteColor() && file_->GetNoBlackInk() != 0,
                     numberString(file_->GetWhiteMin()));
}

QString VqpString::Choke() const { return validString(isWhiteColor(), numberString(file_->GetChoke())); }

QString VqpString::NonBleed() const {
  // Needs colour and white together, special ink and eco mode off; a fluorescent job gets the
  // dash, since its mode bits fail useSpecialInk.
  return validString(isWhiteColor() && useSpecialInk() && file_->GetEcoMode() == 0,
                     booleanString(file_->GetNonBleed() != 0));
}

QString VqpString::UniDirection() const { return booleanString(file_->GetUniDirection() != 0); }
QString VqpString::Saturation() const { return numberString(file_->GetSaturation()); }
QString VqpString::Brightness() const { return numberString(file_->GetBrightness()); }
QString VqpString::Contrast() const { return numberString(file_->GetContrast()); }
QString VqpString::CyanBalance() const { return numberString(file_->GetCyanBalance()); }
QString VqpString::MagentaBalance() const { return numberString(file_->GetMagentaBalance()); }
QString VqpString::YellowBalance() const { return numberString(file_->GetYellowBalance()); }
QString VqpString::BlackBalance() const { return numberString(file_->GetBlackBalance()); }
QString VqpString::Special1Balance() const { return numberString(file_->GetSpecial1Balance()); }
QString VqpString::Special2Balance() const { return numberString(file_->GetSpecial2Balance()); }

QString VqpString::ColorInk() const {
  // Special ink is counted into the colour total, so no separate figure appears for it.
  return validString(useColorInk(),
                     volumeString(file_->GetColorInkVolume() + file_->GetSpecialInkVolume()));
}

QString VqpString::WhiteInk() const { return volumeString(file_->GetWhiteInkVolume()); }

QString VqpString::PrintNumber() const {
  const int count = file_->GetPrintCount();
  // 0 takes the singular word as well as 1. The number goes in first and contains no "%", so it
  // cannot disturb the second placeholder.
  return QStringLiteral("%1 %2").arg(count).arg(text(count < 2 ? "IDS_EDIT_PIECE" : "IDS_EDIT_PIECES"));
}

}  // namespace pym::viewer
