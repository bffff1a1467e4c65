#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "appearance/Palette.h"

namespace fwx::test {

// The palette entry of a colour number as Qt shows it.
inline QColor paletteQColor(int colourNumber) {
  const Rgb rgb = paletteColour(colourNumber);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// A window's control found by its object name; a missing one fails the test at once.
template <class Widget>
Widget* part(QWidget& window, const char* name) {
  auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
  if (found == nullptr) {
    ADD_FAILURE() << window.objectName().toStdString() << " has no " << name;
    throw std::runtime_error(name);
  }
  return found;
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Deleting a closed window happens on the next turn of the event loop.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace fwx::test
