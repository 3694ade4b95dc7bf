#pragma once
// The layers of a job as the window offers them. A layer code's low four bits tell its inks
// (1 colour, 2 white, 3 both), its high four bits the special ink (2 orange and green,
// 3 pink and yellow, 0 none); the last code of a job is the total of its layers.
#include <QString>
#include <QStringList>

#include <vector>

namespace pym::viewer {

bool has_colour_ink(int code);
// White and colour in one layer: only then can the view leave the colour out.
bool has_white_and_colour(int code);
bool has_special_ink(int code);
// "CMYK", "W", "W+CMYK" or nothing, then "OG", "PY" or nothing.
QString layer_inks_text(int code);

// What the view controls offer for a layer.
struct LayerView {
  bool whiteOnly;     // the white check box is on
  bool whiteChoice;   // it can be switched
  bool specialChoice; // the special check box can be switched
};
LayerView layer_view(int code);

class JobLayers {
 public:
  explicit JobLayers(std::vector<int> codes = {}) : codes_(std::move(codes)) {}
  const std::vector<int>& codes() const { return codes_; }
  // One title per layer ("%d " and its inks); `total` last when there are several layers.
  QStringList titles(const QString& total) const;
  // The code at a chooser index, 0 outside.
  int code(int index) const;

 private:
  std::vector<int> codes_;
};

}  // namespace pym::viewer
