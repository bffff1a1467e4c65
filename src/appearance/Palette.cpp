/*
 * Turns a text colour number into an RGB triple and compares colours: a fixed table of sixteen for
 * paletteColour, WCAG 2's luminance and contrast formulas, and readableBackground, which keeps the
 * window's colour when contrastRatio allows and otherwise picks black or white.
 */
#include "appearance/Palette.h"

#include <array>
#include <cmath>

#include "session/ColourAndNameFiles.h"

namespace fwx {

Rgb paletteColour(int colourNumber) {
  static constexpr std::array<Rgb, 16> kPalette = {{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  // Any number outside the table, say 16, falls to kDefaultTextColour, so the index always lies
  // within the 16 entries.
  if (colourNumber < 0 || colourNumber > 15) colourNumber = kDefaultTextColour;
  return kPalette[static_cast<std::size_t>(colourNumber)];
}

namespace {

// WCAG 2's relative luminance of an sRGB colour: 0 for black to 1 for white.
double relativeLuminance(Rgb colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    // Channel 128 gives 0.502, past the 0.04045 bend, so ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
  const double first = relativeLuminance(a) + 0.05;
  const double second = relativeLuminance(b) + 0.05;
  return first > second ? first / second : second / first;
}

Rgb readableBackground(Rgb text, Rgb window) {
  if (contrastRatio(text, window) >= kReadableContrast) return window;
  constexpr Rgb black{0, 0, 0};
  constexpr Rgb white{255, 255, 255};
  return contrastRatio(text, black) >= contrastRatio(text, white) ? black : white;
}

}  // namespace fwx
