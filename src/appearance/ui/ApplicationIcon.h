#pragma once

#include <QImage>

class QPainter;

namespace fwx {

// The utility's icon: the name prompt's ball on a tee, drawn to fill its square and to read at
// a desktop panel's 16 to 24 pixels on light and dark panels alike: a dark ring around a bright
// sky and a deep green, the white ball outlined. One drawing serves every size and the
// scalable icon.
void paintApplicationIcon(QPainter& painter, int side);
QImage applicationIcon(int side);

}  // namespace fwx
