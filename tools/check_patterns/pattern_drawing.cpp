/*
 * Turns a table pattern into one-bit ink planes. Rows decides what is to be read: the labels, the
 * error of each block and the planes of checked and reference marks. Draw adds up the height of
 * those rows, creates the image, then draws the title and the rows downwards, each row function
 * returning the top of the next. Places and MiddleBlock work out the same positions again without
 * drawing, so a change of spacing has to be made in Draw, in the row functions and in Places
 * together.
 */
#include "tools/check_patterns/pattern_drawing.h"

#include <algorithm>

#include "maintenance/pages/adjust_logic.h"
#include "tools/check_patterns/block_font.h"

namespace pym::patterns {

namespace adjust = pym::maintenance::adjust;

bool PlaneImage::dot(int plane, int x, int y) const {
  // A plane has no storage until its first dot, so used() has to be tested before the bits are
  // indexed.
  if (!used(plane) || x < 0 || x >= kPageDots || y < 0 || y >= height_) return false;
  // The leftmost dot is the high bit: x = 10 lies in byte 1 under mask 0x20, as set() writes it.
  return (bits_[plane][static_cast<std::size_t>(y) * kLineBytes + x / 8] >> (7 - x % 8) & 1) != 0;
}

void PlaneImage::set(int plane, int x, int y) {
  // Dots off the page are dropped before the plane is allocated, so marks may run over an edge,
  // and a plane that gets nothing inside the page stays unused.
  if (x < 0 || x >= kPageDots || y < 0 || y >= height_) return;
  auto& bits = bits_[plane];
  if (bits.empty()) bits.assign(static_cast<std::size_t>(height_) * kLineBytes, 0);
  bits[static_cast<std::size_t>(y) * kLineBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

void PlaneImage::fill(int plane, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) set(plane, x, y);
}

// Only the plane is checked here; y must lie from 0 to height() - 1.
const std::uint8_t* PlaneImage::line(int plane, int y) const {
  return used(plane) ? bits_[plane].data() + static_cast<std::size_t>(y) * kLineBytes : nullptr;
}

namespace {

// Page layout, in dots.
constexpr int kLeft = 200;         // row labels
constexpr int kBlocksLeft = 600;   // blocks from here to kBlocksRight
constexpr int kBlocksRight = 8300;
constexpr int kTitleTop = 100;
constexpr int kRowsTop = 300;
// Label offset 120 and marks 560 make 680, which leaves 40 dots before the next row for marks
// moved down by their error.
constexpr int kRowHeight = 720;    // a row of blocks read across, along or at a join
constexpr int kMarksTop = 120;     // below a block's label
constexpr int kMarksHeight = 560;  // two combs, lines beside lines, or two bands
constexpr int kBand = 270;
constexpr int kLine = 4;           // comb lines: 4 dots wide, one every 40
// The comb repeats at this pitch, so an error of 40 dots would look like none at all.
constexpr int kPitch = 40;
constexpr int kInset = 40;         // marks keep off the block's edges by more than any error
constexpr int kStrip = 60;         // density strips: solid, gap, half-tone
constexpr int kStripGap = 10;
constexpr int kItemGap = 40;

// Each threshold from 0 to 63 occurs once, so a level of n sets n dots in a full 8 x 8 cell: 32
// gives half coverage, 64 or more gives solid, 0 or less gives nothing.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42}, {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

void Fill(PlaneImage& image, const std::vector<int>& planes, int x, int y, int w, int h) {
  for (int plane : planes) image.fill(plane, x, y, w, h);
}

// Coverage of `level` 64ths by ordered dither.
void Shade(PlaneImage& image, int plane, int x0, int y0, int w, int h, int level) {
  // The cell is picked by page position, not by the corner of the area, so neighbouring areas
  // continue one dither grid.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (kBayer[y % 8][x % 8] < level) image.set(plane, x, y);
}

// Planes for text and fine marks. The colour group uses black alone here, while GroupInks lists
// all four inks for the density strips.
std::vector<int> MarkInks(Ink heads) {
  switch (heads) {
    case Ink::White: return {kW};
    case Ink::Special: return {kS1, kS2};
    case Ink::Colour: break;
  }
  return {kK};
}

// The count must match the row's items, because the drawing looks up errors by item index. The
// factor turns steps into drawn dots: 2 where the printer gets doubled steps, otherwise 1.
std::vector<int> Steps(int count, int (*step)(int), int factor) {
  std::vector<int> errors;
  for (int i = 0; i < count; ++i) errors.push_back(step(i) * factor);
  return errors;
}

BlockRow Comb(std::string label, std::vector<std::string> items, std::vector<int> errors, std::vector<int> inks,
              std::vector<int> reference, Reading reading = Reading::Across) {
  return {std::move(label), reading, std::move(items), std::move(errors), std::move(inks), std::move(reference)};
}

// Needs at least one item. The division rounds down: 13 items get 592 dots each, and the 4 left
// over stay blank at the right.
int BlockWidth(const BlockRow& row) { return (kBlocksRight - kBlocksLeft) / static_cast<int>(row.items.size()); }

// Only the checked marks move by the error; the reference stays in place. A positive error moves
// them right, or down for Along and Join.
void DrawCombs(PlaneImage& image, const BlockRow& row, int left, int top, int width, int error) {
  const int right = left + width - kInset;
  const int marks = top + kMarksTop;
  switch (row.reading) {
    case Reading::Across:  // the checked comb beneath the reference comb, moved across
      // The limit is tested on the unmoved x, so both combs have the same number of lines whatever
      // the error.
      for (int x = left + kInset; x + kLine <= right; x += kPitch) {
        Fill(image, row.reference, x, marks, kLine, kMarksHeight / 2);
        Fill(image, row.inks, x + error, marks + kMarksHeight / 2, kLine, kMarksHeight / 2);
      }
      break;
    case Reading::Along: {  // the checked lines beside the reference lines, moved along
      const int middle = left + width / 2;
      // The halves meet at the middle, so with error 0 each pair forms one unbroken line across
      // the block.
      for (int y = marks + kInset; y + kLine <= marks + kMarksHeight - kInset; y += kPitch) {
        Fill(image, row.reference, left + kInset, y, middle - left - kInset, kLine);
        Fill(image, row.inks, middle, y + error, right - middle, kLine);
      }
      break;
    }
    case Reading::Join:  // the second band below the first, a gap or an overlap apart
      Fill(image, row.reference, left + kInset, marks, width - 2 * kInset, kBand);
      // An error of 10 leaves a 10-dot gap between the bands; -10 prints them over each other for
      // 10 dots.
      Fill(image, row.inks, left + kInset, marks + kBand + error, width - 2 * kInset, kBand);
      break;
    case Reading::Density: break;
  }
}

int DrawBlockRow(PlaneImage& image, const BlockRow& row, int top) {
  const int width = BlockWidth(row);
  if (!row.label.empty()) DrawText(image, row.inks, kLeft, top + kMarksTop, row.label);
  for (std::size_t i = 0; i < row.items.size(); ++i) {
    const int left = kBlocksLeft + static_cast<int>(i) * width;
    const std::string& item = row.items[i];
    DrawText(image, row.inks, left + (width - TextWidth(item)) / 2, top, item);
    DrawCombs(image, row, left, top, width, row.errors[i]);
  }
  return top + kRowHeight;
}

// One block per item, top to bottom: for each ink a solid and a half-tone strip across
// the page, the left half lighter and the right half darker by the item's steps.
int DrawDensity(PlaneImage& image, const BlockRow& row, int top) {
  const int middle = (kBlocksLeft + kBlocksRight) / 2;
  for (std::size_t i = 0; i < row.items.size(); ++i) {
    DrawText(image, row.inks, kLeft, top, row.items[i]);
    const int v = row.errors[i];
    for (int plane : row.inks) {
      // Levels in 64ths. One step moves each half by 2, or 1/32 of full coverage: for v = 4 the
      // first strip is 48 against 64 and the second 24 against 40. The first strip's darker half
      // is then solid and cannot show a larger step.
      for (const int base : {56, 32}) {
        Shade(image, plane, kBlocksLeft, top, middle - kBlocksLeft, kStrip, base - 2 * v);
        Shade(image, plane, middle, top, kBlocksRight - middle, kStrip, base + 2 * v);
        top += kStrip + kStripGap;
      }
      // Takes back the gap after the second strip, so an ink advances 170 dots, the figure that
      // Draw and Places use.
      top += kItemGap - kStripGap;
    }
    top += kItemGap;
  }
  return top;
}

const char* GroupName(Ink heads) {
  switch (heads) {
    case Ink::White: return "WHITE";
    case Ink::Special: return "SPECIAL";
    case Ink::Colour: break;
  }
  return "COLOUR";
}

}  // namespace

std::vector<int> GroupInks(Ink heads) {
  switch (heads) {
    case Ink::White: return {kW};
    case Ink::Special: return {kS1, kS2};
    case Ink::Colour: break;
  }
  return {kC, kM, kY, kK};
}

// Items and errors mostly come from the same step function and count, which keeps each printed
// label in line with the error drawn below it.
std::vector<BlockRow> Rows(const Pattern& p) {
  const std::vector<int> inks = MarkInks(p.heads);
  switch (p.purpose) {
    case Purpose::Colour:
      return {{"", Reading::Density, adjust::stepItems(9, adjust::colorStep), Steps(9, adjust::colorStep, 1),
               GroupInks(p.heads), {}}};
    case Purpose::Firing:
      return {Comb("", adjust::scaleItems(9), Steps(9, adjust::fireStep, 2), inks, inks)};
    case Purpose::SameHeads:
      return {Comb("", adjust::stepItems(17, adjust::sameStep), Steps(17, adjust::sameStep, 1), inks, inks)};
    case Purpose::Position:
      // The reference is the white plane, so the checked inks are read against white. X is read
      // across and Y along.
      return {Comb("X", adjust::stepItems(13, adjust::positionStepX), Steps(13, adjust::positionStepX, 2), inks, {kW}),
              Comb("Y", adjust::stepItems(13, adjust::positionStepY), Steps(13, adjust::positionStepY, 2), inks, {kW},
                   Reading::Along)};
    case Purpose::Feeding1: {
      std::vector<BlockRow> rows;
      for (const char* label : {"FWD", "RVS"})
        rows.push_back(Comb(label, adjust::stepItems(21, adjust::feedStep), Steps(21, adjust::feedStep, 1), inks, inks));
      return rows;
    }
    case Purpose::Feeding2: {
      std::vector<BlockRow> rows;
      // The planes are fixed as magenta against cyan; the title follows them, as Draw prints it in
      // the first row's inks.
      for (const char* label : {"A", "B", "C", "D"})
        rows.push_back(Comb(label, adjust::stepItems(21, adjust::feedStep), Steps(21, adjust::feedStep, 1), {kM},
                            {kC}, Reading::Join));
      return rows;
    }
  }
  // Draw and MiddleBlock take the first row unchecked, so a new purpose needs a case that returns
  // at least one row.
  return {};
}

std::string Title(const Pattern& p) {
  std::string heads = GroupName(p.heads);
  // The head number shows up in the title alone; the patterns for head 1 and head 2 of a group
  // have the same marks.
  heads += p.head > 0 ? " HEAD " + std::to_string(p.head) : " HEADS";
  switch (p.purpose) {
    case Purpose::Colour: return "DENSITY - " + heads;
    case Purpose::Firing: return "FIRING - " + heads;
    case Purpose::SameHeads: return "ALIGNMENT - " + heads;
    case Purpose::Position: return std::string(p.underbase ? "T-SHIRT" : "PAPER") + " POSITION - " + heads;
    case Purpose::Feeding1: return "ROUND TRIP - " + heads;
    case Purpose::Feeding2: return "FEEDING - " + heads;
  }
  return heads;
}

PlaneImage Draw(const Pattern& p) {
  const std::vector<BlockRow> rows = Rows(p);
  int height = kRowsTop;
  for (const BlockRow& row : rows)
    height += row.reading == Reading::Density
                  ? static_cast<int>(row.items.size()) *
                        (static_cast<int>(row.inks.size()) * (2 * kStrip + kStripGap + kItemGap) + kItemGap)
                  : kRowHeight;
  // The height is fixed from here on and set() clips to it, so the sum above must cover all rows.
  // Two comb rows give 300 + 2 * 720 = 1740.
  PlaneImage image(height);
  DrawText(image, rows.front().inks, kLeft, kTitleTop, Title(p));
  int top = kRowsTop;
  for (const BlockRow& row : rows)
    top = row.reading == Reading::Density ? DrawDensity(image, row, top) : DrawBlockRow(image, row, top);
  // Runs last because it copies dots already drawn, title and labels included, and adds them to
  // the white reference marks.
  if (p.underbase)  // white beneath every mark of the checked heads
    for (int plane : MarkInks(p.heads))
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < kPageDots; ++x)
          if (image.dot(plane, x, y)) image.set(kW, x, y);
  return image;
}

Area TitlePlace() { return {0, 0, kPageDots, kRowsTop}; }

std::vector<RowPlace> Places(const Pattern& p) {
  std::vector<RowPlace> places;
  int top = kRowsTop;
  for (const BlockRow& row : Rows(p)) {
    RowPlace place{{0, top + kMarksTop, kBlocksLeft, kTextHeight}, {}};
    const int count = static_cast<int>(row.items.size());
    if (row.reading == Reading::Density) {
      const int item = static_cast<int>(row.inks.size()) * (2 * kStrip + kStripGap + kItemGap) + kItemGap;
      // Density rows have no label of their own; the item labels stand in the left margin instead.
      place.label = {};
      for (int i = 0; i < count; ++i, top += item)
        place.blocks.push_back({{0, top, kBlocksLeft, kTextHeight}, {kBlocksLeft, top, kBlocksRight - kBlocksLeft, item - kItemGap}});
    } else {
      // The marks area is 600 dots high, 40 more than the marks, to take in lines moved down.
      const int width = BlockWidth(row);
      for (int i = 0; i < count; ++i)
        place.blocks.push_back({{kBlocksLeft + i * width, top, width, kTextHeight},
                                {kBlocksLeft + i * width, top + kMarksTop, width, kRowHeight - kMarksTop}});
      top += kRowHeight;
    }
    places.push_back(std::move(place));
  }
  return places;
}

Area MiddleBlock(const Pattern& p) {
  const RowPlace row = Places(p).front();
  // With 9 items this is index 4, the fifth block.
  const BlockPlace& b = row.blocks[row.blocks.size() / 2];
  // A density label lies left of its strips, so the area starts at 0; a comb label shares the left
  // edge of its marks.
  const int left = std::min(b.label.x, b.marks.x);
  return {left, b.label.y, b.marks.x + b.marks.width - left, b.marks.y + b.marks.height - b.label.y};
}

int TextWidth(const std::string& text) {
  // Six cells per character less the blank one after the last: three characters take 170 dots.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * kTextScale - kTextScale;
}

int DrawText(PlaneImage& image, const std::vector<int>& planes, int x, int y, const std::string& text) {
  int at = x;
  for (char c : text) {
    if (const auto* glyph = Glyph(c))
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if ((*glyph)[row] >> (4 - col) & 1)
            Fill(image, planes, at + col * kTextScale, y + row * kTextScale, kTextScale, kTextScale);
    // Also advances for a character without a glyph, which leaves a blank and keeps the width
    // equal to TextWidth.
    at += 6 * kTextScale;
  }
  return TextWidth(text);
}

}  // namespace pym::patterns
