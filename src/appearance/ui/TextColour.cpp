#include "appearance/ui/TextColour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "appearance/Palette.h"

namespace fwx {

void applyTextColour(std::initializer_list<QWidget*> widgets, int colourNumber) {
  const Rgb rgb = paletteColour(colourNumber);
  const QColor colour(rgb.red, rgb.green, rgb.blue);
  for (QWidget* widget : widgets) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // A text box draws its text in the Text role (a frame must not pass that role on to the
    // list boxes inside it), on its Base: the window's own colour, as the labels beside it
    // have, where the text reads on that, else a ground it does read on (white would hide
    // yellow or white text).
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
      palette.setColor(QPalette::Text, colour);
      const QColor window = widget->window()->palette().color(QPalette::Window);
      const Rgb ground = readableBackground(rgb, Rgb{window.red(), window.green(), window.blue()});
      palette.setColor(QPalette::Base, QColor(ground.red, ground.green, ground.blue));
    }
    widget->setPalette(palette);
    // Nor its colour: list boxes inside a coloured frame keep their own, scroll bars included
    // (their arrows are drawn in the text colour and would fade with light grey or white).
    const QColor standard = QApplication::palette().color(QPalette::WindowText);
    for (QAbstractScrollArea* area : widget->findChildren<QAbstractScrollArea*>()) {
      QPalette own = area->palette();
      own.setColor(QPalette::WindowText, standard);
      area->setPalette(own);
    }
  }
}

void applyDesktopBackground(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 128));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

void keepDefaultTextColour(std::initializer_list<QWidget*> widgets) {
  const QPalette standard = QApplication::palette();
  for (QWidget* widget : widgets) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, standard.color(QPalette::WindowText));
    palette.setColor(QPalette::Text, standard.color(QPalette::Text));
    widget->setPalette(palette);
  }
}

}  // namespace fwx
