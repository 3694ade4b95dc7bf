// The balance file: for each balance -5 .. +5 one exponent that bends a colour curve.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "imaging/vq_calibration.h"

namespace {

constexpr std::size_t kBalanceFileLimit = 64 * 1024;

bool in_range(double v) { return v >= 0.1 && v <= 10; }

std::string_view skip_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Locale-independent decimal number at the front of `s`; the rest stays in `s`.
bool take_number(std::string_view& s, double& value) {
  s = skip_blanks(s);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{}) return false;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return true;
}

// "label,x?y": the exponent x must be 0.1..10 (a negative one would index past the
// curve), y is only checked by its size.
bool parse_line(std::string_view line, double& x) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  line.remove_prefix(comma + 1);
  double y = 0;
  if (!take_number(line, x) || line.empty()) return false;
  line.remove_prefix(1);
  if (!take_number(line, y)) return false;
  return in_range(x) && in_range(std::fabs(y));
}

}  // namespace

namespace pym {

int parse_balance_text(std::string_view text, BalanceExponents& out) {
  for (int k = 0; k < colour_file::kBalanceLines; ++k) {
    if (text.empty()) return kCalibrationCurveBad;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!parse_line(line, out.x[k])) return kCalibrationCurveBad;
  }
  return 0;
}

int read_balance_file(const std::string& folder, BalanceExponents& out) {
  const auto bytes = colour_file::read_head(folder + colour_file::kBalanceFileName, kBalanceFileLimit);
  if (!bytes) return kCalibrationOpenFailed;
  return parse_balance_text(
      std::string_view{reinterpret_cast<const char*>(bytes->data()), bytes->size()}, out);
}

void apply_balance(std::uint16_t curve[256], double x) {
  if (x == 1) return;
  const double gamma = 1 / x;
  std::uint16_t t[256];
  t[0] = curve[0];
  t[255] = curve[255];
  for (int j = 1; j < 255; ++j) {
    const int index = static_cast<int>(std::trunc(std::pow(j / 255.0, gamma) * 255));
    t[j] = curve[std::min(index, 255)];
  }
  for (int k = 1; k < 255; ++k) curve[k] = static_cast<std::uint16_t>((t[k - 1] + t[k + 1]) >> 1);
}

}  // namespace pym
