#include "appearance/ui/ApplicationIcon.h"

#include <QPainter>
#include <QSize>
#include <algorithm>

#include "platform/ui/Pictures.h"

namespace fwx {

void paintApplicationIcon(QPainter& painter, int side) {
  // The card is wider than high: scale it to the square's width and centre it vertically.
  const QSize card = decorativePictureSize();
  const qreal scale = static_cast<qreal>(side) / std::max(card.width(), card.height());
  painter.save();
  painter.translate((side - card.width() * scale) / 2, (side - card.height() * scale) / 2);
  painter.scale(scale, scale);
  paintDecorativePicture(painter, Picture::PromptBadge);
  painter.restore();
}

QImage applicationIcon(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintApplicationIcon(painter, side);
  painter.end();
  return image;
}

}  // namespace fwx
