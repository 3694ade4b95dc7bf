#pragma once
// The check patterns and pictures of the adjustment procedures: what each pattern is for,
// which heads print it and on what; the drawing (pattern_drawing.h) and the tests read it.
#include <array>

namespace pym::patterns {

// The head groups, by the head kind of the device operations.
enum class Ink { Colour, White, Special };

enum class Purpose { Colour, Firing, SameHeads, Position, Feeding1, Feeding2 };

struct Pattern {
  const char* name;
  Purpose purpose;
  Ink heads;
  int head;         // 1 or 2 for a pattern of one head, 0 for the group
  bool underbase;   // white printed beneath the marks of the checked heads
};

inline constexpr std::array<Pattern, 18> kPatterns{{
    {"ColorAdjustColor", Purpose::Colour, Ink::Colour, 0, false},
    {"ColorAdjustWhite", Purpose::Colour, Ink::White, 0, false},
    {"ColorAdjustSpecial", Purpose::Colour, Ink::Special, 0, false},
    {"FireColor1", Purpose::Firing, Ink::Colour, 1, false},
    {"FireColor2", Purpose::Firing, Ink::Colour, 2, false},
    {"FireWhite1", Purpose::Firing, Ink::White, 1, false},
    {"FireWhite2", Purpose::Firing, Ink::White, 2, false},
    {"FireSpecial1", Purpose::Firing, Ink::Special, 1, false},
    {"FireSpecial2", Purpose::Firing, Ink::Special, 2, false},
    // Variant 1 for a T-shirt, 2 for paper.
    {"SetPosColor1", Purpose::Position, Ink::Colour, 0, true},
    {"SetPosColor2", Purpose::Position, Ink::Colour, 0, false},
    {"SetPosSpecial1", Purpose::Position, Ink::Special, 0, true},
    {"SetPosSpecial2", Purpose::Position, Ink::Special, 0, false},
    {"SameColor", Purpose::SameHeads, Ink::Colour, 0, false},
    {"SameWhite", Purpose::SameHeads, Ink::White, 0, false},
    {"SameSpecial", Purpose::SameHeads, Ink::Special, 0, false},
    {"PlatenFeeding1", Purpose::Feeding1, Ink::Colour, 0, false},
    {"PlatenFeeding2", Purpose::Feeding2, Ink::Colour, 0, false},
}};

// What a picture shows: the item printed on (a white sheet, a dark T-shirt, black paper,
// as the pages ask), and the pattern drawn on it (or, for the result examples, one
// colour mark on its white underbase with its offset).
enum class Ground { WhiteSheet, Shirt, Paper };

struct Picture {
  const char* name;
  Ground ground;
  const char* pattern;  // nullptr: a result example
  int offset;           // of a result example's colour mark, in dots; 0 aligned
  bool framed;          // the middle block of the reading is framed
};

inline constexpr std::array<Picture, 16> kPictures{{
    {"Impact3.png", Ground::WhiteSheet, "ColorAdjustColor", 0, false},
    {"Impact4.png", Ground::WhiteSheet, "ColorAdjustColor", 0, true},
    {"FireC1.png", Ground::WhiteSheet, "FireColor1", 0, false},
    {"FireC2.png", Ground::WhiteSheet, "FireColor1", 0, true},
    {"FireW1.png", Ground::Paper, "FireWhite1", 0, false},
    {"FireW2.png", Ground::Paper, "FireWhite1", 0, true},
    {"FireS1.png", Ground::WhiteSheet, "FireSpecial1", 0, false},
    {"FireS2.png", Ground::WhiteSheet, "FireSpecial1", 0, true},
    {"Pos1.png", Ground::Shirt, "SetPosColor1", 0, false},
    {"Pos2.png", Ground::Shirt, "SetPosColor1", 0, true},
    {"Pos3.png", Ground::Paper, "SetPosColor2", 0, false},
    {"Pos4.png", Ground::Paper, "SetPosColor2", 0, true},
    {"sample12.png", Ground::Shirt, nullptr, 24, false},
    {"sample13.png", Ground::Shirt, nullptr, 0, false},
    {"sample14.png", Ground::Paper, nullptr, 24, false},
    {"sample15.png", Ground::Paper, nullptr, 0, false},
}};

}  // namespace pym::patterns
