#include "appearance/Palette.h"

#include <array>

#include "session/Settings.h"

namespace fwx {

Rgb paletteColour(int colourNumber) {
  static constexpr std::array<Rgb, 16> kPalette = {{
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
      {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
  }};
  if (colourNumber < 0 || colourNumber > 15) colourNumber = kDefaultTextColour;
  return kPalette[static_cast<std::size_t>(colourNumber)];
}

}  // namespace fwx
