#include "appearance/ui/ApplicationIcon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace fwx {

namespace {

// The drawing's own units: a square of 80, as wide as the windows' picture cards.
constexpr qreal kUnits = 80;
// The dark ring: one pixel of a 16-pixel icon, the same share of every size.
constexpr qreal kRing = 5;

// The pictures' colours, deepened: at 16 pixels the pale card of the windows fades into a
// light panel.
const QColor kRingColour(38, 78, 34);
const QColor kSkyTop(120, 190, 240);
const QColor kSkyLow(205, 234, 252);
const QColor kGrass(98, 182, 80);
const QColor kWood(214, 160, 92);
const QColor kWoodEdge(110, 72, 30);
const QColor kBall(255, 255, 255);
const QColor kBallEdge(60, 66, 72);
const QColor kDimple(196, 202, 208);

void drawCard(QPainter& painter) {
  // Filled shapes rather than a clip, so the SVG draws the same icon as the pixels.
  const QRectF square(kRing / 2, kRing / 2, kUnits - kRing, kUnits - kRing);
  QPainterPath card;
  card.addRoundedRect(square, 14, 14);
  QLinearGradient sky(0, 0, 0, 56);
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyLow);
  painter.fillPath(card, sky);
  QPainterPath grass;
  grass.addRect(QRectF(0, 56, kUnits, kUnits - 56));
  painter.fillPath(card.intersected(grass), kGrass);
  painter.setPen(QPen(kRingColour, kRing));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(card);
}

void drawTee(QPainter& painter) {
  painter.setPen(QPen(kWoodEdge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kWood);
  painter.drawPolygon(QPolygonF(
      {QPointF(27, 47), QPointF(53, 47), QPointF(44, 54), QPointF(43, 70), QPointF(37, 70), QPointF(36, 54)}));
}

void drawBall(QPainter& painter) {
  const QPointF centre(40, 30);
  const qreal radius = 17;
  painter.setPen(QPen(kBallEdge, 3));
  painter.setBrush(kBall);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDimple);
  for (QPointF offset :
       {QPointF(-0.35, -0.3), QPointF(0.2, -0.4), QPointF(0.4, 0.1), QPointF(-0.1, 0.25), QPointF(-0.45, 0.3)}) {
    painter.drawEllipse(centre + offset * radius, radius / 7, radius / 7);
  }
}

}  // namespace

void paintApplicationIcon(QPainter& painter, int side) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / kUnits, side / kUnits);
  drawCard(painter);
  drawTee(painter);
  drawBall(painter);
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
