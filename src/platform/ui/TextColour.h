#pragma once

#include <initializer_list>

class QWidget;

namespace fwx {

// Gives the captions and texts of the listed frames, labels and text boxes the palette colour
// of `colourNumber`. Only the foreground changes; backgrounds, list boxes and buttons keep theirs.
void applyTextColour(std::initializer_list<QWidget*> widgets, int colourNumber);

// Keeps the default text colour on widgets that sit inside a coloured frame but are not
// coloured themselves (a frame's colour would otherwise pass down to them).
void keepDefaultTextColour(std::initializer_list<QWidget*> widgets);

}  // namespace fwx
