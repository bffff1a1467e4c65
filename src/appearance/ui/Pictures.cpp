#include "appearance/ui/Pictures.h"

#include <QColor>
#include <QPainter>

namespace fwx {

QPixmap decorativePicture(Picture) {
  // A green with a flag; the full set of pictures is drawn by the appearance windows' work.
  QPixmap pixmap(64, 48);
  pixmap.fill(QColor(60, 140, 60));
  QPainter painter(&pixmap);
  painter.setPen(QColor(240, 240, 240));
  painter.drawLine(40, 10, 40, 38);
  painter.setBrush(QColor(220, 40, 40));
  painter.drawPolygon(QPolygon({QPoint(40, 10), QPoint(54, 15), QPoint(40, 20)}));
  return pixmap;
}

}  // namespace fwx
