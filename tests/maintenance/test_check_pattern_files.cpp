// The check patterns and pictures the build writes beside MaintenanceTool: every pattern
// a job file that the reader loads, whose planes, decoded line by line, carry what its
// reading page asks for: the heads' inks, one block per popup item labelled with the
// item, each drawn with the error that item's correction undoes, X and Y where both are
// read; and no two patterns of different purpose alike.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "imaging/packbits.h"
#include "jobfile/reader/vqp_file.h"
#include "jobfile/tools/vqp_cmd.h"
#include "maintenance/pages/adjust_logic.h"
#include "maintenance/wizard/sheet_operations.h"
#include "tools/check_patterns/check_pattern_table.h"
#include "tools/check_patterns/pattern_drawing.h"

namespace {

namespace fs = std::filesystem;
namespace adjust = pym::maintenance::adjust;
using namespace pym::patterns;

const fs::path kFolder = fs::path(PYM_BINARY_DIR) / "maintenance" / "Resources";

// The planes of a job file's graphic, read record by record.
std::unique_ptr<PlaneImage> DecodePlanes(const fs::path& path, std::string& failure) {
  static const std::map<std::uint16_t, int> kCodes{{0x0057, kK}, {0x0058, kY}, {0x0059, kC}, {0x005A, kM},
                                                   {0x00AB, kS1}, {0x00AC, kS2}, {0x0063, kW}};
  CVqpCmd cmd;
  if (cmd.Open(path.c_str(), 0) != 0) return failure = "cannot open", nullptr;
  struct Line {
    int plane, y;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Line> lines;
  int line = -1, compression = 0;
  for (std::int64_t n; (n = cmd.Read()) > 0;) {
    if (!cmd.IsCommand()) continue;
    const TByteArray& payload = cmd.Payload();
    const std::uint16_t code = cmd.Code();
    if (code == 0x0056) line = payload.GetWord(0);
    if (code == 0x000B) compression = payload.GetByte(0);
    const auto plane = kCodes.find(code);
    if (plane == kCodes.end()) continue;
    const int lead = payload.GetWord(0) / 8, trail = payload.GetWord(2) / 8;
    const int size = kLineBytes - lead - trail;
    if (line < 0 || size <= 0) return failure = "raster line out of place", nullptr;
    std::vector<std::uint8_t> data(cmd.Length() - 4);  // the payload without its padding
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = payload.GetByte(4 + i);
    Line decoded{plane->second, line, std::vector<std::uint8_t>(kLineBytes, 0)};
    if (compression == 1) {
      if (!pym::packbits_decode(data, {decoded.bytes.data() + lead, static_cast<std::size_t>(size)}))
        return failure = "bad PackBits line " + std::to_string(line), nullptr;
    } else if (compression == 0 && static_cast<int>(data.size()) == size) {
      std::copy(data.begin(), data.end(), decoded.bytes.begin() + lead);
    } else {
      return failure = "unexpected compression", nullptr;
    }
    lines.push_back(std::move(decoded));
  }
  int height = 0;
  for (const Line& l : lines) height = std::max(height, l.y + 1);
  auto image = std::make_unique<PlaneImage>(height);
  for (const Line& l : lines)
    for (int x = 0; x < kPageDots; ++x)
      if (l.bytes[x / 8] >> (7 - x % 8) & 1) image->set(l.plane, x, l.y);
  return image;
}

// Dots of the plane in one line from x0 up to x1.
int LineDots(const PlaneImage& image, int plane, int y, int x0, int x1) {
  const std::uint8_t* line = image.line(plane, y);
  if (line == nullptr || y < 0 || y >= image.height()) return 0;
  int dots = 0;
  for (int x = x0; x < x1;) {
    if (x % 8 == 0 && x + 8 <= x1) {
      dots += std::popcount(line[x / 8]);
      x += 8;
    } else {
      dots += line[x / 8] >> (7 - x % 8) & 1;
      ++x;
    }
  }
  return dots;
}

// The dots of the planes inside an area, cut to their bounding box: what a label reads.
std::string Cut(const PlaneImage& image, int plane, const Area& a) {
  int x0 = a.x + a.width, x1 = a.x, y0 = a.y + a.height, y1 = a.y;
  for (int y = a.y; y < a.y + a.height; ++y)
    for (int x = a.x; x < a.x + a.width; ++x)
      if (image.dot(plane, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
  std::string cut;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) cut += image.dot(plane, x, y) ? '#' : '.';
    cut += '\n';
  }
  return cut;
}

std::string Lettering(const std::string& text) {
  PlaneImage scratch(200);
  DrawText(scratch, {kK}, 10, 10, text);
  return Cut(scratch, kK, {0, 0, kPageDots, 200});
}

// First column (or row, `down`) of the area where the plane has a dot; -1 for none.
int FirstDot(const PlaneImage& image, int plane, const Area& a, bool down) {
  if (down) {
    for (int i = 0; i < a.height; ++i)
      if (LineDots(image, plane, a.y + i, a.x, a.x + a.width) > 0) return i;
    return -1;
  }
  for (int i = 0; i < a.width; ++i)
    for (int j = 0; j < a.height; ++j)
      if (image.dot(plane, a.x + i, a.y + j)) return i;
  return -1;
}

// What each reading page asks for: the planes, and per row its label, items and errors.
struct Row {
  const char* label;
  std::vector<std::string> items;
  std::vector<int> errors;
};

std::vector<int> Errors(int count, int (*step)(int), int factor) {
  std::vector<int> e;
  for (int i = 0; i < count; ++i) e.push_back(step(i) * factor);
  return e;
}

struct Expected {
  const char* name;
  const char* title;
  std::vector<int> planes;   // every plane with dots
  std::vector<int> checked;  // the planes of the corrected heads' marks
  int reference;             // the plane they are read against
  std::vector<Row> rows;
};

std::vector<Expected> Table() {
  const Row colour{"", adjust::stepItems(9, adjust::colorStep), Errors(9, adjust::colorStep, 1)};
  const Row fire{"", adjust::scaleItems(9), Errors(9, adjust::fireStep, 2)};
  const Row same{"", adjust::stepItems(17, adjust::sameStep), Errors(17, adjust::sameStep, 1)};
  const Row posX{"X", adjust::stepItems(13, adjust::positionStepX), Errors(13, adjust::positionStepX, 2)};
  const Row posY{"Y", adjust::stepItems(13, adjust::positionStepY), Errors(13, adjust::positionStepY, 2)};
  auto feed = [](const char* label) {
    return Row{label, adjust::stepItems(21, adjust::feedStep), Errors(21, adjust::feedStep, 1)};
  };
  return {
      {"ColorAdjustColor", "DENSITY - COLOUR HEADS", {kK, kY, kC, kM}, {kK, kC, kM, kY}, kK, {colour}},
      {"ColorAdjustWhite", "DENSITY - WHITE HEADS", {kW}, {kW}, kW, {colour}},
      {"ColorAdjustSpecial", "DENSITY - SPECIAL HEADS", {kS1, kS2}, {kS1, kS2}, kS1, {colour}},
      {"FireColor1", "FIRING - COLOUR HEAD 1", {kK}, {kK}, kK, {fire}},
      {"FireColor2", "FIRING - COLOUR HEAD 2", {kK}, {kK}, kK, {fire}},
      {"FireWhite1", "FIRING - WHITE HEAD 1", {kW}, {kW}, kW, {fire}},
      {"FireWhite2", "FIRING - WHITE HEAD 2", {kW}, {kW}, kW, {fire}},
      {"FireSpecial1", "FIRING - SPECIAL HEAD 1", {kS1, kS2}, {kS1, kS2}, kS1, {fire}},
      {"FireSpecial2", "FIRING - SPECIAL HEAD 2", {kS1, kS2}, {kS1, kS2}, kS1, {fire}},
      {"SetPosColor1", "T-SHIRT POSITION - COLOUR HEADS", {kK, kW}, {kK}, kW, {posX, posY}},
      {"SetPosColor2", "PAPER POSITION - COLOUR HEADS", {kK, kW}, {kK}, kW, {posX, posY}},
      {"SetPosSpecial1", "T-SHIRT POSITION - SPECIAL HEADS", {kS1, kS2, kW}, {kS1, kS2}, kW, {posX, posY}},
      {"SetPosSpecial2", "PAPER POSITION - SPECIAL HEADS", {kS1, kS2, kW}, {kS1, kS2}, kW, {posX, posY}},
      {"SameColor", "ALIGNMENT - COLOUR HEADS", {kK}, {kK}, kK, {same}},
      {"SameWhite", "ALIGNMENT - WHITE HEADS", {kW}, {kW}, kW, {same}},
      {"SameSpecial", "ALIGNMENT - SPECIAL HEADS", {kS1, kS2}, {kS1, kS2}, kS1, {same}},
      {"PlatenFeeding1", "ROUND TRIP - COLOUR HEADS", {kK}, {kK}, kK, {feed("FWD"), feed("RVS")}},
      {"PlatenFeeding2", "FEEDING - COLOUR HEADS", {kC, kM}, {kM}, kC, {feed("A"), feed("B"), feed("C"), feed("D")}},
  };
}

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

const Pattern& PatternNamed(const std::string& name) {
  for (const Pattern& p : kPatterns)
    if (name == p.name) return p;
  throw std::out_of_range(name);
}

// Coverage in 64ths of the plane over the area.
double Level(const PlaneImage& image, int plane, const Area& a) {
  long dots = 0;
  for (int y = a.y; y < a.y + a.height; ++y) dots += LineDots(image, plane, y, a.x, a.x + a.width);
  return 64.0 * static_cast<double>(dots) / (static_cast<double>(a.width) * a.height);
}

// How a page reads a row: a comb beneath a comb, lines beside lines, the two halves of
// density strips, or where two bands meet.
enum class Read { Across, Along, Density, Join };

Read ReadingOf(const Pattern& p, std::size_t row) {
  switch (p.purpose) {
    case Purpose::Colour: return Read::Density;
    case Purpose::Feeding2: return Read::Join;
    case Purpose::Position: return row == 1 ? Read::Along : Read::Across;
    default: return Read::Across;
  }
}

constexpr int kNoReading = 999;

// The error drawn into one block, read from its marks as its page reads them.
int ReadError(const PlaneImage& image, Read read, int reference, int checked, const Area& m, std::string& note) {
  switch (read) {
    case Read::Across: {  // the lower comb's first line against the upper comb's
      const int upper = FirstDot(image, reference, {m.x, m.y, m.width, 100}, false);
      const int lower = FirstDot(image, checked, {m.x, m.y + m.height - 200, m.width, 100}, false);
      return upper < 0 || lower < 0 ? kNoReading : lower - upper;
    }
    case Read::Along: {  // the right lines' first row against the left lines'
      const int middle = m.width / 2;
      const int left = FirstDot(image, reference, {m.x, m.y, middle, m.height}, true);
      const int right = FirstDot(image, checked, {m.x + middle, m.y, m.width - middle, m.height}, true);
      return left < 0 || right < 0 ? kNoReading : right - left;
    }
    case Read::Join: {  // the second band's first line after the first band's last
      int last = -1;
      for (int y = 0; y < m.height; ++y)
        if (LineDots(image, reference, m.y + y, m.x, m.x + m.width) > 0) last = y;
      const int second = FirstDot(image, checked, m, true);
      return last < 0 || second < 0 ? kNoReading : second - (last + 1);
    }
    case Read::Density: break;
  }
  // Strips of the plane, top to bottom: a solid one and a half-tone one, the right half
  // darker than the left by 4 64ths a step.
  std::vector<std::pair<int, int>> strips;
  for (int y = m.y; y < m.y + m.height; ++y) {
    if (LineDots(image, checked, y, m.x, m.x + m.width) == 0) continue;
    if (strips.empty() || strips.back().second != y) strips.push_back({y, y});
    strips.back().second = y + 1;
  }
  if (strips.size() != 2) return note = std::to_string(strips.size()) + " strips", kNoReading;
  const int middle = m.x + m.width / 2;
  double steps[2], bases[2];
  for (int s = 0; s < 2; ++s) {
    const int h = strips[s].second - strips[s].first;
    const double left = Level(image, checked, {m.x, strips[s].first, middle - m.x, h});
    const double right = Level(image, checked, {middle, strips[s].first, m.x + m.width - middle, h});
    steps[s] = (right - left) / 4;
    bases[s] = (right + left) / 2;
  }
  note = "solid " + std::to_string(bases[0]) + ", half-tone " + std::to_string(bases[1]);
  if (std::abs(bases[0] - 56) > 0.5 || std::abs(bases[1] - 32) > 0.5 || std::abs(steps[0] - steps[1]) > 0.25)
    return kNoReading;
  return static_cast<int>(std::lround(steps[0]));
}

class PatternFiles : public ::testing::TestWithParam<Expected> {};

TEST_P(PatternFiles, LoadWithTheInkLayersTheyClaim) {
  const Expected& e = GetParam();
  CVqpFile file((kFolder / (std::string(e.name) + ".ovk6")).c_str());
  char message[1024] = {};
  ASSERT_GE(file.LoadData(message, 0, nullptr, false, false), 0) << message;
  EXPECT_STREQ(file.GetJobName(), e.name);
  const bool white = std::count(e.planes.begin(), e.planes.end(), kW) != 0;
  const bool special = std::count(e.planes.begin(), e.planes.end(), kS1) != 0;
  EXPECT_EQ(file.GetInkKind() == 2, white) << "white layer";
  int kinds = 0;
  for (int entry = 0; entry < file.GetLayerCount(); ++entry) kinds |= file.GetLayerInfo(entry) >> 4;
  EXPECT_EQ(kinds == 2, special) << "special layer";
  EXPECT_EQ(file.GetSpecialInkVolume() > 0, special);
}

TEST_P(PatternFiles, CarryWhatTheirReadingPageAsksFor) {
  const Expected& e = GetParam();
  const Pattern& p = PatternNamed(e.name);
  std::string failure;
  const auto image = DecodePlanes(kFolder / (std::string(e.name) + ".ovk6"), failure);
  ASSERT_TRUE(image) << failure;
  {
    SCOPED_TRACE("the inks of the heads");
    std::vector<int> used;
    for (int plane = 0; plane < kPlaneCount; ++plane)
      if (image->used(plane)) used.push_back(plane);
    std::vector<int> expected = e.planes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(used, expected);
  }
  EXPECT_EQ(Cut(*image, e.checked.front(), TitlePlace()), Lettering(e.title)) << "the title names " << e.title;

  // One labelled block per item, with the error its correction undoes.
  const std::vector<RowPlace> places = Places(p);
  ASSERT_EQ(places.size(), e.rows.size());
  for (std::size_t r = 0; r < e.rows.size(); ++r) {
    const Row& row = e.rows[r];
    SCOPED_TRACE(std::string("row ") + row.label);
    if (*row.label != 0) {
      EXPECT_EQ(Cut(*image, e.checked.front(), places[r].label), Lettering(row.label));
    }
    ASSERT_EQ(places[r].blocks.size(), row.items.size());
    for (std::size_t i = 0; i < row.items.size(); ++i) {
      const BlockPlace& block = places[r].blocks[i];
      EXPECT_EQ(Cut(*image, e.checked.front(), block.label), Lettering(row.items[i])) << "item " << i;
      for (int plane : e.checked) {
        std::string note;
        EXPECT_EQ(ReadError(*image, ReadingOf(p, r), e.reference, plane, block.marks, note), row.errors[i])
            << "item " << row.items[i] << " plane " << plane << " " << note;
      }
    }
  }

  // The position patterns: white beneath the marks for the T-shirt, none for paper.
  if (p.purpose == Purpose::Position) {
    long marks = 0, covered = 0;
    for (int plane : e.checked)
      for (int y = 0; y < image->height(); ++y)
        for (int b = 0; b < kLineBytes; ++b) {
          const std::uint8_t mark = image->line(plane, y)[b], white = image->line(kW, y)[b];
          marks += std::popcount(mark);
          covered += std::popcount(static_cast<std::uint8_t>(mark & white));
        }
    ASSERT_GT(marks, 0);
    EXPECT_EQ(covered, p.underbase ? marks : 0) << "white beneath " << marks << " marks";
  }
}

INSTANTIATE_TEST_SUITE_P(Every, PatternFiles, ::testing::ValuesIn(Table()),
                         [](const auto& info) { return std::string(info.param.name); });

// The format names inks, not heads: the two heads of a pair print the same planes, so
// their firing patterns share a drawing and differ in the head named in the title. Any
// other two patterns differ beneath their titles.
TEST(PatternFilesTogether, NoTwoOfDifferentPurposeAlike) {
  const std::vector<std::pair<std::string, std::string>> shared{
      {"FireColor1", "FireColor2"}, {"FireWhite1", "FireWhite2"}, {"FireSpecial1", "FireSpecial2"}};
  std::map<std::string, std::string> body;
  for (const Pattern& p : kPatterns) {
    std::string failure;
    const auto image = DecodePlanes(kFolder / (std::string(p.name) + ".ovk6"), failure);
    ASSERT_TRUE(image) << p.name << ": " << failure;
    std::string& b = body[p.name];
    for (int plane = 0; plane < kPlaneCount; ++plane) {
      b += static_cast<char>('0' + plane);
      for (int y = TitlePlace().height; y < image->height() && image->used(plane); ++y)
        b.append(reinterpret_cast<const char*>(image->line(plane, y)), kLineBytes);
    }
  }
  for (auto a = body.begin(); a != body.end(); ++a)
    for (auto b = std::next(a); b != body.end(); ++b) {
      const bool pair = std::count(shared.begin(), shared.end(), std::make_pair(a->first, b->first)) != 0;
      if (pair) {
        EXPECT_EQ(a->second, b->second) << a->first << " and " << b->first << " share a drawing";
      } else {
        EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
      }
    }
}

// The names the sheet sends are the names the generator writes.
TEST(PatternNames, EverySentPatternIsWritten) {
  using namespace pym::wizard;
  std::vector<std::string> sent{kFeedPattern1, kFeedPattern2};
  for (int kind = 0; kind < 3; ++kind) {
    sent.push_back(colorPattern(kind));
    sent.push_back(samePattern(kind));
  }
  for (int head = 0; head < 6; ++head) sent.push_back(firePattern(head));
  for (bool special : {false, true})
    for (bool back : {false, true}) sent.push_back(positionPattern(special, back));
  EXPECT_EQ(sent.size(), kPatterns.size());
  for (const auto& name : sent) EXPECT_TRUE(fs::exists(kFolder / (name + ".ovk6"))) << name;
}

TEST(PictureFiles, EveryPictureIsAnImageOfItsOwn) {
  std::map<std::string, QImage> seen;
  for (const auto& picture : kPictures) {
    const QImage image(QString::fromStdString((kFolder / picture.name).string()));
    ASSERT_FALSE(image.isNull()) << picture.name;
    seen[picture.name] = image;
  }
  // The good and bad examples of one background differ; a reading page frames its block.
  EXPECT_NE(seen["sample12.png"], seen["sample13.png"]);
  EXPECT_NE(seen["sample14.png"], seen["sample15.png"]);
  EXPECT_NE(seen["Impact3.png"], seen["Impact4.png"]);
  EXPECT_NE(seen["Impact3.png"], seen["FireC1.png"]);
  EXPECT_NE(seen["Pos1.png"], seen["Pos3.png"]);
}

}  // namespace
