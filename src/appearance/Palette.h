#pragma once

namespace fwx {

struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb&) const = default;
};

// The sixteen text colours of the PC text modes, half intensity 128, light grey 192.
// A number outside 0 to 15 gives the default, light grey (kDefaultTextColour).
Rgb paletteColour(int colourNumber);

// How far apart two colours read, as WCAG 2 measures it: the ratio of their relative
// luminances, each plus 0.05. From 1 (the same lightness) to 21 (black on white).
double contrastRatio(Rgb a, Rgb b);

// The least contrast a text box's text is shown with: WCAG 2's minimum for large text.
inline constexpr double kReadableContrast = 3.0;

// The background a text box paints under text of colour `text` on a window of colour `window`:
// the window's own colour where the text reads on it (kReadableContrast or more), as the labels
// beside it do; otherwise black or white, whichever the text stands out from more (every colour
// reads at 4.5 or more on one of them).
Rgb readableBackground(Rgb text, Rgb window);

}  // namespace fwx
