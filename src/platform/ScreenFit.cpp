#include "platform/ScreenFit.h"

#include <algorithm>

namespace fwx {

namespace {

ScreenRect withFrame(ScreenRect window, FrameMargins frame) {
  return {window.x - frame.left, window.y - frame.top, window.width + frame.left + frame.right,
          window.height + frame.top + frame.bottom};
}

bool contains(ScreenRect outer, ScreenRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The start of a span of `length` within [start, start + room): as near `wanted` as it can be.
int keptInside(int wanted, int length, int start, int room) {
  return std::clamp(wanted, start, start + std::max(0, room - length));
}

}  // namespace

ScreenRect fittedInto(ScreenRect window, FrameMargins frame, ScreenRect available) {
  const int horizontal = frame.left + frame.right;
  const int vertical = frame.top + frame.bottom;
  ScreenRect fitted = window;
  fitted.width = std::max(0, std::min(window.width, available.width - horizontal));
  fitted.height = std::max(0, std::min(window.height, available.height - vertical));
  fitted.x = keptInside(window.x - frame.left, fitted.width + horizontal, available.x, available.width) + frame.left;
  fitted.y = keptInside(window.y - frame.top, fitted.height + vertical, available.y, available.height) + frame.top;
  return fitted;
}

ScreenRect centredOver(int width, int height, FrameMargins frame, ScreenRect area) {
  const int frameWidth = width + frame.left + frame.right;
  const int frameHeight = height + frame.top + frame.bottom;
  return {area.x + (area.width - frameWidth) / 2 + frame.left, area.y + (area.height - frameHeight) / 2 + frame.top,
          width, height};
}

bool fitsOnAny(ScreenRect window, FrameMargins frame, const std::vector<ScreenRect>& available) {
  if (window.width <= 0 || window.height <= 0) return false;
  const ScreenRect framed = withFrame(window, frame);
  return std::any_of(available.begin(), available.end(), [&](ScreenRect room) { return contains(room, framed); });
}

}  // namespace fwx
