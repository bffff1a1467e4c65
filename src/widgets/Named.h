#pragma once

#include <QString>

namespace fwx {

// Gives a control its name, the one tests and the window's handlers know it by.
template <class Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace fwx
