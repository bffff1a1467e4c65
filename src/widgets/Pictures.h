#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

namespace fwx {

// The decorative pictures of the windows, drawn by the utility itself: small light cards on a
// golf theme, all the same size.
enum class Picture {
  PromptBadge,   // the name prompt: a ball on a tee
  MainLeft,      // the main window: a green with its flag
  MainCentre,    // a hole seen from above, tee to green
  MainRight,     // an iron and a ball
  CreditsLeft,   // the credits: the ball dropping into the cup
  CreditsRight,  // a bag of clubs
};

QPixmap decorativePicture(Picture which);

// The pictures are drawn in units of this size; paintDecorativePicture() draws one on any paint
// device (an image, an SVG file) in those units, so a scaled painter gives it any size.
QSize decorativePictureSize();
void paintDecorativePicture(QPainter& painter, Picture which);

}  // namespace fwx
