#include "platform/ScreenFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fwx {

namespace {

// The arithmetic runs in 64 bits: a place read from the settings file may hold any int, and
// x + width of such a place, or x less a frame, would overflow an int and pass for a place on
// screen. Only results that lie on a screen (or are clamped to an int) go back.
using Wide = std::int64_t;

struct WideRect {
  Wide x;
  Wide y;
  Wide width;
  Wide height;
};

int narrowed(Wide value) {
  return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

WideRect withFrame(ScreenRect window, FrameMargins frame) {
  return {Wide{window.x} - frame.left, Wide{window.y} - frame.top, Wide{window.width} + frame.left + frame.right,
          Wide{window.height} + frame.top + frame.bottom};
}

bool contains(ScreenRect outer, WideRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= Wide{outer.x} + outer.width &&
         inner.y + inner.height <= Wide{outer.y} + outer.height;
}

// The start of a span of `length` within [start, start + room): as near `wanted` as it can be.
Wide keptInside(Wide wanted, Wide length, Wide start, Wide room) {
  return std::clamp(wanted, start, start + std::max<Wide>(0, room - length));
}

}  // namespace

ScreenRect fittedInto(ScreenRect window, FrameMargins frame, ScreenRect available) {
  const Wide horizontal = Wide{frame.left} + frame.right;
  const Wide vertical = Wide{frame.top} + frame.bottom;
  const Wide width = std::max<Wide>(0, std::min<Wide>(window.width, available.width - horizontal));
  const Wide height = std::max<Wide>(0, std::min<Wide>(window.height, available.height - vertical));
  const Wide x = keptInside(Wide{window.x} - frame.left, width + horizontal, available.x, available.width) + frame.left;
  const Wide y = keptInside(Wide{window.y} - frame.top, height + vertical, available.y, available.height) + frame.top;
  return {narrowed(x), narrowed(y), narrowed(width), narrowed(height)};
}

ScreenRect centredOver(int width, int height, FrameMargins frame, ScreenRect area) {
  const Wide frameWidth = Wide{width} + frame.left + frame.right;
  const Wide frameHeight = Wide{height} + frame.top + frame.bottom;
  return {narrowed(area.x + (area.width - frameWidth) / 2 + frame.left),
          narrowed(area.y + (area.height - frameHeight) / 2 + frame.top), width, height};
}

bool fitsOnAny(ScreenRect window, FrameMargins frame, const std::vector<ScreenRect>& available) {
  if (window.width <= 0 || window.height <= 0) return false;
  const WideRect framed = withFrame(window, frame);
  return std::any_of(available.begin(), available.end(), [&](ScreenRect room) { return contains(room, framed); });
}

}  // namespace fwx
