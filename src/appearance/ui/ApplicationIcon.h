#pragma once

#include <QImage>

class QPainter;

namespace fwx {

// The utility's icon: the name prompt's ball on a tee, its card centred on a transparent square.
// One drawing serves every size and the scalable icon.
void paintApplicationIcon(QPainter& painter, int side);
QImage applicationIcon(int side);

}  // namespace fwx
