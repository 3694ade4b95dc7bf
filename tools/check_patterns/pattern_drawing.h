#pragma once
// The drawing of a check pattern as one-bit ink planes at 1200 dpi: a title naming the
// heads, then one row of labelled blocks per value the reading page asks for, each block
// drawn with the error that the correction sent for its popup item undoes.
//
// One step of a position, firing, same-heads or feeding correction is one dot at 1200 dpi
// (1/1200 inch); the firing and position steps go to the printer doubled, and are drawn
// doubled. A colour step is 1/32 of full coverage, more on one half of a block and less
// on the other.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/check_patterns/check_pattern_table.h"

namespace pym::patterns {

// Plane numbers of the job-file writer: K, Y, C, M, the two special inks, white.
enum Plane : int { kK = 0, kY = 1, kC = 2, kM = 3, kS1 = 4, kS2 = 5, kW = 6, kPlaneCount = 7 };

inline constexpr int kDotsPerInch = 1200;
inline constexpr int kPageDots = 8400;  // the 7 x 8 platen, 7 inches across
inline constexpr int kLineBytes = kPageDots / 8;

class PlaneImage {
 public:
  explicit PlaneImage(int height) : height_(height), bits_(kPlaneCount, std::vector<std::uint8_t>()) {}
  int height() const { return height_; }
  bool used(int plane) const { return !bits_[plane].empty(); }
  bool dot(int plane, int x, int y) const;
  void set(int plane, int x, int y);
  void fill(int plane, int x0, int y0, int w, int h);
  // One line of a plane, kLineBytes bytes; nullptr for a plane without dots.
  const std::uint8_t* line(int plane, int y) const;

 private:
  int height_;
  std::vector<std::vector<std::uint8_t>> bits_;
};

// How marks are read: a comb beneath a comb (across), lines beside lines (along), the
// halves of density strips, or two bands meeting.
enum class Reading { Across, Along, Density, Join };

struct BlockRow {
  std::string label;                // beside the row: "X", "A", "C"... ; empty for none
  Reading reading;
  std::vector<std::string> items;   // the popup's items, one block each, in popup order
  std::vector<int> errors;          // drawn into each block, in dots or colour steps
  std::vector<int> inks;            // the planes of the checked marks
  std::vector<int> reference;       // the planes of the marks they are read against
};

// What the pattern asks the operator to read, row by row.
std::vector<BlockRow> Rows(const Pattern& pattern);
// The heads that print it, as its title says ("COLOUR HEAD 1", "SPECIAL HEADS").
std::string Title(const Pattern& pattern);
// Every plane of the group's inks.
std::vector<int> GroupInks(Ink heads);

PlaneImage Draw(const Pattern& pattern);

// The block of the first row's middle item, in dots: the one an aligned printer reads.
struct Area {
  int x, y, width, height;
};
Area MiddleBlock(const Pattern& pattern);

// Where the drawing puts things, for readers of the planes: the title, and per row its
// label and, per item, the item's label and the block's marks.
struct BlockPlace {
  Area label, marks;
};
struct RowPlace {
  Area label;
  std::vector<BlockPlace> blocks;
};
Area TitlePlace();
std::vector<RowPlace> Places(const Pattern& pattern);

// Text in the pattern's block letters: 5 x 7 cells of `scale` dots, left top at (x, y);
// returns the width drawn.
inline constexpr int kTextScale = 10;
inline constexpr int kTextHeight = 7 * kTextScale;
int DrawText(PlaneImage& image, const std::vector<int>& planes, int x, int y, const std::string& text);
int TextWidth(const std::string& text);

}  // namespace pym::patterns
