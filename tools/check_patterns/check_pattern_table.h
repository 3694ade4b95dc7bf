#pragma once
// The check patterns and pictures of the adjustment procedures: what the generator draws
// and what the tests expect to find in each job file.
#include <array>

namespace pym::patterns {

// Black stands for the colour heads (every colour ink prints it).
enum class Ink { Colour, White, Special };

struct Pattern {
  const char* name;
  Ink reference;  // the comb the others are read against
  Ink checked;    // the heads the procedure corrects
  int steps;      // blocks in a row: the items of the procedure's popup
  int rows;       // one row per value read from the pattern
};

inline constexpr std::array<Pattern, 18> kPatterns{{
    {"ColorAdjustColor", Ink::Colour, Ink::Colour, 9, 1},
    {"ColorAdjustWhite", Ink::White, Ink::White, 9, 1},
    {"ColorAdjustSpecial", Ink::Special, Ink::Special, 9, 1},
    {"FireColor1", Ink::Colour, Ink::Colour, 9, 1},
    {"FireColor2", Ink::Colour, Ink::Colour, 9, 1},
    {"FireWhite1", Ink::White, Ink::White, 9, 1},
    {"FireWhite2", Ink::White, Ink::White, 9, 1},
    {"FireSpecial1", Ink::Special, Ink::Special, 9, 1},
    {"FireSpecial2", Ink::Special, Ink::Special, 9, 1},
    {"SetPosColor1", Ink::White, Ink::Colour, 13, 2},
    {"SetPosColor2", Ink::White, Ink::Colour, 13, 2},
    {"SetPosSpecial1", Ink::White, Ink::Special, 13, 2},
    {"SetPosSpecial2", Ink::White, Ink::Special, 13, 2},
    {"SameColor", Ink::Colour, Ink::Colour, 17, 1},
    {"SameWhite", Ink::White, Ink::White, 17, 1},
    {"SameSpecial", Ink::Special, Ink::Special, 17, 1},
    {"PlatenFeeding1", Ink::Colour, Ink::Colour, 21, 2},
    {"PlatenFeeding2", Ink::Colour, Ink::Colour, 21, 4},
}};

// What a picture shows: the item printed on, and the combs with their offset.
enum class Ground { Platen, Shirt, Paper };

struct Picture {
  const char* name;
  Ground ground;
  Ink ink;
  int offset;  // of the checked comb, in comb lines; 0 aligned
  bool blocks; // a row of blocks (a pattern being read) rather than one comb pair
};

inline constexpr std::array<Picture, 16> kPictures{{
    {"Impact3.png", Ground::Platen, Ink::Colour, 0, false},
    {"Impact4.png", Ground::Platen, Ink::Colour, 0, true},
    {"FireC1.png", Ground::Platen, Ink::Colour, 0, false},
    {"FireC2.png", Ground::Platen, Ink::Colour, 0, true},
    {"FireW1.png", Ground::Platen, Ink::White, 0, false},
    {"FireW2.png", Ground::Platen, Ink::White, 0, true},
    {"FireS1.png", Ground::Platen, Ink::Special, 0, false},
    {"FireS2.png", Ground::Platen, Ink::Special, 0, true},
    {"Pos1.png", Ground::Shirt, Ink::Colour, 0, false},
    {"Pos2.png", Ground::Shirt, Ink::Colour, 0, true},
    {"Pos3.png", Ground::Paper, Ink::Colour, 0, false},
    {"Pos4.png", Ground::Paper, Ink::Colour, 0, true},
    {"sample12.png", Ground::Shirt, Ink::Colour, 2, false},
    {"sample13.png", Ground::Shirt, Ink::Colour, 0, false},
    {"sample14.png", Ground::Paper, Ink::Colour, 2, false},
    {"sample15.png", Ground::Paper, Ink::Colour, 0, false},
}};

}  // namespace pym::patterns
