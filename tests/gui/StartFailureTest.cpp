// A start that cannot open its prefix: where a person sees the screen, the reason comes in a
// message box as well as on standard error, and the program ends once the box is answered.
// POSIX only (prefixes are named on Linux, and the display is X11's or Wayland's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "program/ui/StartFailure.h"
#include "widgets/MessageBoxes.h"

namespace fwx {
namespace {

struct Environment {
  const char* qpaPlatform;
  const char* display;
  const char* waylandDisplay;
  bool seen;
};

class WindowsWouldBeSeen : public ::testing::TestWithParam<Environment> {};

TEST_P(WindowsWouldBeSeen, WhereADisplayIsNamedAndQtDrawsOnIt) {
  const Environment& environment = GetParam();
  EXPECT_EQ(windowsWouldBeSeen(environment.qpaPlatform, environment.display, environment.waylandDisplay),
            environment.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WindowsWouldBeSeen,
    ::testing::Values(Environment{nullptr, ":0", nullptr, true},          // a desktop on X
                      Environment{nullptr, nullptr, "wayland-0", true},   // a desktop on Wayland
                      Environment{"xcb", ":99", nullptr, true},           // Xvfb, as the end-to-end tests run
                      Environment{"xcb;offscreen", ":1", nullptr, true},  // the first choice counts
                      Environment{"offscreen", ":0", nullptr, false},     // draws nowhere, display or not
                      Environment{"offscreen:fontengine=freetype", nullptr, nullptr, false},
                      Environment{"minimal", ":0", "wayland-0", false},
                      Environment{nullptr, nullptr, nullptr, false},  // a terminal without a display
                      Environment{"", "", "", false},                 // set, but empty
                      Environment{"xcb", nullptr, nullptr, false}));  // Qt could not even start

TEST(StartFailure, TheReasonIsShownInABoxThatWaitsForItsAnswer) {
  const QString reason = QStringLiteral("$WINEPREFIX: /home/p/<i>golf</i> does not exist.");
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  bool answered = false;
  // Looked at and answered from inside the box's own event loop, as a person would.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    const auto shown = [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; };
    if (!QTest::qWaitFor(shown, 20000)) return;
    title = box->windowTitle();
    text = box->text();
    buttons = box->standardButtons();
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a folder named like markup shows as it is named
    QTest::keyClick(box, Qt::Key_Return);
    answered = true;
  });
  showStartFailure(reason);
  EXPECT_TRUE(answered);
  EXPECT_EQ(title, kApplicationTitle);
  EXPECT_EQ(text, reason);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace fwx
