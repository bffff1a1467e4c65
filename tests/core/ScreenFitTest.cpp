// Where a window goes: no larger than the screen's room for windows, wholly inside it, centred
// over its opener, and a remembered place taken again only where it still fits.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/ScreenFit.h"

namespace fwx {
namespace {

// A 1280x1024 screen with a 24-pixel panel at its top.
constexpr ScreenRect kRoom{0, 24, 1280, 1000};
constexpr FrameMargins kNoFrame{};
constexpr FrameMargins kTitleBar{4, 30, 4, 4};

TEST(ScreenFit, AWindowIsShrunkToTheRoomAndMovedInside) {
  struct Case {
    const char* name;
    ScreenRect window;
    FrameMargins frame;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"fits: left where it is", {100, 100, 760, 620}, kNoFrame, {100, 100, 760, 620}},
      {"fits with its frame: left where it is", {100, 100, 760, 620}, kTitleBar, {100, 100, 760, 620}},
      // The main window at twice the scale: 2200x1120.
      {"too wide and too high", {-460, -48, 2200, 1120}, kNoFrame, {0, 24, 1280, 1000}},
      {"too large with its frame", {-460, -48, 2200, 1120}, kTitleBar, {4, 54, 1272, 966}},
      {"off the right edge", {900, 100, 760, 620}, kNoFrame, {520, 100, 760, 620}},
      {"off the bottom", {100, 800, 760, 620}, kNoFrame, {100, 404, 760, 620}},
      {"above the panel", {100, 0, 760, 620}, kNoFrame, {100, 24, 760, 620}},
      {"its title bar above the panel", {100, 24, 760, 620}, kTitleBar, {100, 54, 760, 620}},
      {"off the left edge", {-300, 100, 760, 620}, kTitleBar, {4, 100, 760, 620}},
      {"too high only: its place across kept", {300, 0, 600, 1500}, kNoFrame, {300, 24, 600, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fittedInto(c.window, c.frame, kRoom), c.expected);
  }
}

TEST(ScreenFit, ASecondScreenIsItsOwnRoom) {
  const ScreenRect right{1280, 0, 1920, 1080};
  EXPECT_EQ(fittedInto({3000, 50, 760, 620}, kNoFrame, right), (ScreenRect{2440, 50, 760, 620}));
  EXPECT_EQ(fittedInto({1000, 50, 760, 620}, kNoFrame, right), (ScreenRect{1280, 50, 760, 620}));
}

TEST(ScreenFit, AWindowIsCentredOverItsOpenersFrame) {
  // The opener's frame 1100x560 at (90, 200); the window's frame centred over it.
  const ScreenRect opener{90, 200, 1100, 560};
  EXPECT_EQ(centredOver(480, 520, kNoFrame, opener), (ScreenRect{400, 220, 480, 520}));
  const ScreenRect framed = centredOver(480, 486, kTitleBar, opener);
  const int frameLeft = framed.x - kTitleBar.left;
  const int frameTop = framed.y - kTitleBar.top;
  EXPECT_EQ(frameLeft + (framed.width + 8) / 2, opener.x + opener.width / 2);
  EXPECT_EQ(frameTop + (framed.height + 34) / 2, opener.y + opener.height / 2);
  // Larger than its opener: centred all the same, over it.
  EXPECT_EQ(centredOver(1200, 700, kNoFrame, opener), (ScreenRect{40, 130, 1200, 700}));
}

TEST(ScreenFit, ARememberedPlaceCountsOnlyWhereItStillFits) {
  const std::vector<ScreenRect> oneScreen{kRoom};
  const std::vector<ScreenRect> twoScreens{kRoom, {1280, 0, 1920, 1080}};
  const std::vector<ScreenRect> none;
  struct Case {
    const char* name;
    ScreenRect place;
    FrameMargins frame;
    const std::vector<ScreenRect>& screens;
    bool fits;
  };
  const Case cases[] = {
      {"inside", {100, 100, 760, 620}, kNoFrame, oneScreen, true},
      {"exactly the room", {0, 24, 1280, 1000}, kNoFrame, oneScreen, true},
      {"the room but for its frame", {0, 24, 1280, 1000}, kTitleBar, oneScreen, false},
      {"larger than the screen now", {0, 24, 2200, 1120}, kNoFrame, oneScreen, false},
      {"on a second screen that is gone", {1500, 100, 760, 620}, kNoFrame, oneScreen, false},
      {"on a second screen that is there", {1500, 100, 760, 620}, kNoFrame, twoScreens, true},
      {"across both screens", {1000, 100, 760, 620}, kNoFrame, twoScreens, false},
      {"under the panel", {100, 10, 760, 620}, kNoFrame, oneScreen, false},
      {"no size", {100, 100, 0, 620}, kNoFrame, oneScreen, false},
      {"no screens", {100, 100, 760, 620}, kNoFrame, none, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitsOnAny(c.place, c.frame, c.screens), c.fits);
  }
}

// Places read from the settings file may hold any int: the sums of such a place (its right and
// bottom edges, its frame's edges) must not wrap around and pass for a place on the screen.
TEST(ScreenFit, APlaceNearTheLimitsOfItsNumbersIsNotOnTheScreen) {
  const std::vector<ScreenRect> oneScreen{kRoom};
  const std::vector<ScreenRect> twoScreens{kRoom, {1280, 0, 1920, 1080}};
  struct Case {
    const char* name;
    ScreenRect place;
    FrameMargins frame;
    const std::vector<ScreenRect>& screens;
    bool fits;
  };
  const Case cases[] = {
      {"the main window far right", {2147482548, 30, 1100, 560}, kNoFrame, oneScreen, false},
      {"the main window far right, framed", {2147482548, 30, 1100, 560}, kTitleBar, twoScreens, false},
      {"the name prompt far down and right", {2147483500, 2147483500, 300, 200}, kNoFrame, oneScreen, false},
      {"at the largest place", {INT_MAX, INT_MAX, 300, 200}, kNoFrame, oneScreen, false},
      {"the largest size", {0, 24, INT_MAX, INT_MAX}, kNoFrame, oneScreen, false},
      {"the largest size, framed", {10, 40, INT_MAX, INT_MAX}, kTitleBar, twoScreens, false},
      {"at the smallest place", {INT_MIN, INT_MIN, 300, 200}, kNoFrame, oneScreen, false},
      {"at the smallest place, framed", {INT_MIN, INT_MIN, 300, 200}, kTitleBar, oneScreen, false},
      {"from the smallest place across the screen", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kNoFrame, oneScreen, false},
      {"just left of the screen", {-1, 100, 300, 200}, kNoFrame, oneScreen, false},
      {"inside", {100, 100, 300, 200}, kTitleBar, oneScreen, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitsOnAny(c.place, c.frame, c.screens), c.fits);
  }
}

TEST(ScreenFit, APlaceNearTheLimitsOfItsNumbersIsBroughtWhollyOntoTheScreen) {
  const ScreenRect cases[] = {
      {2147482548, 30, 1100, 560},  {2147483500, 2147483500, 300, 200}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN, 300, 200}, {INT_MIN, INT_MAX, INT_MAX, 1},     {INT_MAX - 1, INT_MIN + 1, 2, 2},
  };
  for (const ScreenRect& place : cases) {
    SCOPED_TRACE(std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
                 std::to_string(place.height));
    for (const FrameMargins frame : {kNoFrame, kTitleBar}) {
      const ScreenRect fitted = fittedInto(place, frame, kRoom);
      EXPECT_TRUE(fitsOnAny(fitted, frame, {kRoom}))
          << fitted.x << " " << fitted.y << " " << fitted.width << " " << fitted.height;
    }
  }
  // Centred over a far-off place: no wrap-around, the place given back as near it as an int goes.
  const ScreenRect far = centredOver(300, 200, kTitleBar, {INT_MAX - 100, INT_MAX - 100, 1100, 560});
  EXPECT_GT(far.x, 0);
  EXPECT_GT(far.y, 0);
  const ScreenRect farLeft = centredOver(300, 200, kTitleBar, {INT_MIN, INT_MIN, 100, 100});
  EXPECT_EQ(farLeft.x, INT_MIN);
  EXPECT_EQ(farLeft.y, INT_MIN);
}

}  // namespace
}  // namespace fwx
