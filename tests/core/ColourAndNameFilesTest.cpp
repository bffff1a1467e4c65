/*
 * Checks the small text rules behind the colour and player-name files. It covers how a colour
 * number is read from a line and written back, the sixteen-colour palette and its contrast
 * measure, the choice of a readable ground behind coloured text, and which player names are
 * accepted. Each test walks a table of inputs with expected results, and SCOPED_TRACE tags a
 * failing case with its input.
 */
#include <gtest/gtest.h>

#include "appearance/Palette.h"
#include "session/ColourAndNameFiles.h"

namespace fwx {
namespace {

// Blanks before and after the number are skipped, but a tab before the digit falls back to 7.
// Reading stops at the first non-digit, so "3abc" gives 3 and " 1 2" gives 1. Anything outside 0
// to 15, empty, or too long for an int gives 7.
TEST(ColourNumber, TakesTheLeadingNumberOfTheFirstLine) {
  const struct {
    const char* line;
    int colour;
  } cases[] = {
      {"7", 7},    {" 12 ", 12}, {"   0", 0}, {"15", 15}, {"3abc", 3}, {"09", 9},
      {"16", 7},   {"-1", 7},    {"", 7},     {"abc", 7}, {"\t5", 7},  {"99999999999999999999", 7},
      {" 1 2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(parseColourNumber(c.line), c.colour);
  }
}

TEST(ColourNumber, ADecimalPartRoundsHalvesToTheEvenNeighbour) {
  const struct {
    const char* line;
    int colour;
  } cases[] = {
      {" 7.6 ", 8},  {" 6.5 ", 6},  {"7.5", 8},   {"7.4", 7},  {"0.5", 0},     {"1.5", 2},      {"14.5", 14},
      {"14.51", 15}, {"15.4", 15},  {"15.5", 7},  {"15.6", 7}, {"2.50000", 2}, {"2.500001", 3}, {".6", 1},
      {"9.", 9},     {"3.7abc", 4}, {"4.2.9", 4}, {".", 7},    {" .x", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(parseColourNumber(c.line), c.colour);
  }
}

// The line written for the chooser reads back as the same number.
TEST(ColourNumber, ChooserLineHasABlankEachSide) {
  EXPECT_EQ(colourLine(0), " 0 ");
  EXPECT_EQ(colourLine(12), " 12 ");
  EXPECT_EQ(parseColourNumber(colourLine(12)), 12);
}

// Indices outside 0 to 15 give the same colour as 7, light grey.
TEST(Palette, HalfAndFullIntensityWithLightGreyAtSeven) {
  EXPECT_EQ(paletteColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(paletteColour(4), (Rgb{128, 0, 0}));
  EXPECT_EQ(paletteColour(6), (Rgb{128, 128, 0}));
  EXPECT_EQ(paletteColour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(paletteColour(8), (Rgb{128, 128, 128}));
  EXPECT_EQ(paletteColour(12), (Rgb{255, 0, 0}));
  EXPECT_EQ(paletteColour(15), (Rgb{255, 255, 255}));
  EXPECT_EQ(paletteColour(16), paletteColour(7));
  EXPECT_EQ(paletteColour(-3), paletteColour(7));
}

// The ratio is the same in either order. Black on white gives the top value of 21, and a colour
// against itself gives 1.
TEST(Palette, ContrastRatioAsWcagMeasuresIt) {
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(paletteColour(3), paletteColour(3)), 1.0);
  // Light grey on white, the name box's old ground, and on black.
  EXPECT_NEAR(contrastRatio(paletteColour(7), white), 1.82, 0.01);
  EXPECT_NEAR(contrastRatio(paletteColour(7), black), 11.54, 0.01);
}

// The window's colour is kept when the text reads on it, else black or white is taken. Cyan
// matches the teal window, so white is chosen; green reads poorly on teal but well on white.
TEST(Palette, ATextBoxGroundIsTheWindowsWhereTheTextReadsOnItElseBlackOrWhite) {
  const Rgb teal{0, 128, 128};  // the desktop colour the windows are painted with
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  const struct {
    int colour;
    Rgb ground;
  } cases[] = {
      {14, teal},  // yellow: 4.45 on teal
      {15, teal},  // white
      {11, teal},  // light cyan
      {0, teal},   // black: 4.4
      {3, white},  // cyan: the window's own colour
      {2, white},  // green: 1.08 on teal, 5.14 on white
      {7, black},  // light grey: 2.62 on teal, 1.82 on white
      {6, black},  // brown: 5.01 on black, 4.2 on white
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(readableBackground(paletteColour(c.colour), teal), c.ground);
  }
  // Every text colour on any window reads at 4.5 or more where the window's colour is not used.
  for (int colour = 0; colour <= 15; ++colour) {
    for (const Rgb window : {teal, white, black, Rgb{192, 192, 192}, Rgb{128, 128, 128}}) {
      const Rgb text = paletteColour(colour);
      const Rgb ground = readableBackground(text, window);
      // The bar is lower where the window's colour is kept: yellow and black are kept on teal at
      // 4.45 and 4.4. Where black or white is chosen instead, the ground must reach 4.5.
      EXPECT_GE(contrastRatio(text, ground), ground == window ? kReadableContrast : 4.5) << colour;
    }
  }
}

// One or more ASCII letters and digits only. Blanks, underscores, dots, slashes, backslashes, a
// carriage return and a non-ASCII byte each make the name invalid.
TEST(PlayerName, OnlyLettersAndDigitsInOneWord) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"Bob", true},    {"bob42", true},  {"7", true},        {"ZZtop99", true}, {"", false},      {"Bob Smith", false},
      {"Bob_1", false}, {"Bob.1", false}, {"Caf\xe9", false}, {"../x", false},   {"Bob\r", false}, {"a\\b", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isValidPlayerName(c.name), c.valid);
  }
}

}  // namespace
}  // namespace fwx
