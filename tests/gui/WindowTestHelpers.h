#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "platform/Palette.h"

namespace fwx::test {

// The palette entry of a colour number as Qt shows it.
inline QColor paletteQColor(int colourNumber) {
  const Rgb rgb = paletteColour(colourNumber);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Deleting a closed window happens on the next turn of the event loop.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace fwx::test
