#pragma once

#include <QWidget>

#include <initializer_list>

namespace fwx {

// Gives the captions and texts of the listed frames, labels and text boxes the palette colour
// of `colourNumber`. Only the foreground changes, but for a text box's own ground, which becomes
// one its text reads on (see readableBackground); buttons and the list boxes inside a coloured
// frame (with their scroll bars) keep their colours.
void applyTextColour(std::initializer_list<QWidget*> widgets, int colourNumber);

// Keeps the default text colour on widgets that sit inside a coloured frame but are not
// coloured themselves (a frame's colour would otherwise pass down to them).
void keepDefaultTextColour(std::initializer_list<QWidget*> widgets);

// Gives a window the classic desktop colour as its background, the ground the text colours
// were chosen for (light grey, the default, reads poorly on a light window). Frames and labels
// inside show through to it; text boxes, list boxes and buttons keep their own.
void applyDesktopBackground(QWidget* window);

}  // namespace fwx
