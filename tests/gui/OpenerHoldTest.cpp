/*
 * Tests for holding an opener while a window it opened is open. While the hold lasts, the opener
 * is disabled and refuses to close. Closing the held window enables the opener again, and the
 * window is gone once `settle()` has run. A held window can itself be an opener, so holds chain.
 * `releaseOpener` ends a hold before the window closes.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "WindowTestHelpers.h"
#include "widgets/OpenerHold.h"

namespace fwx {
namespace {

using test::settle;

TEST(OpenerHold, TheOpenerIsDisabledUntilTheWindowClosesAndTheWindowIsThenDeleted) {
  QWidget opener;
  opener.show();
  // Made on the heap and watched by a `QPointer`, so the test can see the close delete it.
  QPointer<QWidget> window = new QWidget;
  holdOpenerWhileOpen(*window, opener);
  window->show();
  EXPECT_FALSE(opener.isEnabled());

  EXPECT_TRUE(window->close());
  EXPECT_TRUE(opener.isEnabled());
  settle();
  EXPECT_TRUE(window.isNull());
}

TEST(OpenerHold, AWindowHeldInTurnDoesNotCloseUntilItsOwnWindowHas) {
  QWidget opener;
  QPointer<QWidget> middle = new QWidget;
  holdOpenerWhileOpen(*middle, opener);
  QPointer<QWidget> top = new QWidget;
  holdOpenerWhileOpen(*top, *middle);
  middle->show();
  top->show();

  // `middle` is both held and holding: `top` holds it, so its close is refused and `opener` stays
  // disabled too.
  EXPECT_FALSE(middle->close());
  EXPECT_TRUE(middle->isVisible());
  EXPECT_FALSE(opener.isEnabled());

  // Closing `top` frees only `middle`; `opener` stays disabled until `middle` itself closes.
  EXPECT_TRUE(top->close());
  EXPECT_TRUE(middle->isEnabled());
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_TRUE(middle->close());
  EXPECT_TRUE(opener.isEnabled());
  settle();
  EXPECT_TRUE(top.isNull());
  EXPECT_TRUE(middle.isNull());
}

TEST(OpenerHold, TheOpenerRefusesToCloseWhileHeld) {
  QWidget opener;
  opener.show();
  QPointer<QWidget> first = new QWidget;
  holdOpenerWhileOpen(*first, opener);
  first->show();
  EXPECT_FALSE(opener.close());
  EXPECT_TRUE(opener.isVisible());

  // Held again after the first window has gone: refused again, and only while held.
  EXPECT_TRUE(first->close());
  QPointer<QWidget> second = new QWidget;
  holdOpenerWhileOpen(*second, opener);
  second->show();
  // A second hold refuses the close just as the first did; once `second` closes, the opener closes
  // normally.
  EXPECT_FALSE(opener.close());
  EXPECT_TRUE(second->close());
  EXPECT_TRUE(opener.close());
  EXPECT_FALSE(opener.isVisible());
  settle();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST(OpenerHold, ReleasedEarlyTheOpenerIsUsableBeforeTheWindowCloses) {
  QWidget opener;
  QPointer<QWidget> window = new QWidget;
  holdOpenerWhileOpen(*window, opener);
  window->show();
  releaseOpener(*window);
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_TRUE(window->isVisible());

  // The early release ended the hold, so closing the window no longer touches the opener's enabled
  // state.
  opener.setEnabled(false);  // by something else: the window's close leaves it so
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(opener.isEnabled());
  settle();
  EXPECT_TRUE(window.isNull());
}

TEST(OpenerHold, AnOpenerThatIsGoneIsLeftAlone) {
  auto* opener = new QWidget;
  QPointer<QWidget> window = new QWidget;
  holdOpenerWhileOpen(*window, *opener);
  window->show();
  // With the opener deleted first, the window still closes and is deleted.
  delete opener;
  EXPECT_TRUE(window->close());
  settle();
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace fwx
