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

}  // namespace fwx
