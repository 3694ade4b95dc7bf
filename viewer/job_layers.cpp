/*
 * Splits a layer code by mask and shift into inks and special ink, and derives from these parts
 * the titles and check box states of a layer chooser.
 */
#include "viewer/job_layers.h"

namespace pym::viewer {

namespace {

int inks_of(int code) { return code & 0x0F; }
int special_of(int code) { return code >> 4; }

}  // namespace

bool has_colour_ink(int code) { return (inks_of(code) & 1) != 0; }
bool has_white_and_colour(int code) { return (inks_of(code) & 3) == 3; }
bool has_special_ink(int code) { return special_of(code) != 0; }

QString layer_inks_text(int code) {
  QString text;
  switch (inks_of(code)) {
    case 1: text = QStringLiteral("CMYK"); break;
    case 2: text = QStringLiteral("W"); break;
    case 3: text = QStringLiteral("W+CMYK"); break;
    default: break;
  }
  if (special_of(code) == 2) text += QLatin1String("OG");
  if (special_of(code) == 3) text += QLatin1String("PY");
  return text;
}

LayerView layer_view(int code) {
  return {!has_colour_ink(code), has_white_and_colour(code), has_special_ink(code)};
}

QStringList JobLayers::titles(const QString& total) const {
  QStringList titles;
  const std::size_t n = codes_.size();
  // The last code is the total, so it gets no numbered title. Writing i + 1 < n avoids n - 1,
  // which would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < n; ++i)
    titles << QString::asprintf("%d ", int(i + 1)) + layer_inks_text(codes_[i]);
  // Three codes mean two layers and their total; a single layer gets no total entry.
  if (n > 2) titles << total;
  return titles;
}

// An index of -1, as an empty combo box reports, also gives 0.
int JobLayers::code(int index) const {
  return index >= 0 && index < int(codes_.size()) ? codes_[static_cast<std::size_t>(index)] : 0;
}

}  // namespace pym::viewer
