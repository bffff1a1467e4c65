#pragma once

#include <vector>

// Where a window goes on the screens it can be shown on, as plain arithmetic: a window never
// opens larger than the room a screen leaves for windows, nor partly outside it, and a place
// remembered from an earlier run is taken again only where it still fits.
namespace fwx {

// A rectangle in the screens' coordinates (device-independent pixels, as the windows use).
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// What the window manager's frame adds around a window's own area on each side.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The window's own area shrunk until its frame fits in `available`, then moved inside it:
// a window that already fits is left where it is.
ScreenRect fittedInto(ScreenRect window, FrameMargins frame, ScreenRect available);

// The window's own area of the given size, placed so that its frame is centred over `area`
// (the opener's frame, or a screen's room for windows).
ScreenRect centredOver(int width, int height, FrameMargins frame, ScreenRect area);

// Whether the window's frame lies wholly inside one of the `available` rectangles.
bool fitsOnAny(ScreenRect window, FrameMargins frame, const std::vector<ScreenRect>& available);

}  // namespace fwx
