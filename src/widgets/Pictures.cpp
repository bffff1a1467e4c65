#include "widgets/Pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace fwx {

namespace {

// One small set of light colours, so the pictures belong together.
const QColor kSky(227, 241, 251);
const QColor kGrass(207, 232, 194);
const QColor kGreen(168, 213, 154);
const QColor kFairway(189, 227, 174);
const QColor kOutline(91, 140, 81);
const QColor kFlag(229, 103, 92);
const QColor kSand(241, 225, 176);
const QColor kWater(181, 220, 240);
const QColor kWood(217, 179, 128);
const QColor kMetal(154, 164, 173);
const QColor kGrip(107, 107, 107);
const QColor kBall(255, 255, 255);
const QColor kBallShade(200, 205, 210);

constexpr int kWidth = 80;
constexpr int kHeight = 64;

// A rounded card: sky above, grass along the bottom, a thin green edge.
void drawBackdrop(QPainter& painter, qreal grassTop) {
  // Filled shapes rather than a clip, so vector devices (the icon's SVG) draw the same card.
  const QRectF card(0.5, 0.5, kWidth - 1.0, kHeight - 1.0);
  QPainterPath outline;
  outline.addRoundedRect(card, 8, 8);
  QLinearGradient sky(0, 0, 0, grassTop);
  sky.setColorAt(0, kSky.lighter(104));
  sky.setColorAt(1, kSky);
  painter.fillPath(outline, sky);
  QPainterPath grass;
  grass.addRect(QRectF(0, grassTop, kWidth, kHeight - grassTop));
  painter.fillPath(outline.intersected(grass), kGrass);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
}

void drawBall(QPainter& painter, QPointF centre, qreal radius) {
  painter.setPen(QPen(kBallShade, 1));
  painter.setBrush(kBall);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBallShade);
  const qreal dimple = radius / 6;
  for (QPointF offset :
       {QPointF(-0.35, -0.3), QPointF(0.2, -0.4), QPointF(0.4, 0.1), QPointF(-0.1, 0.25), QPointF(-0.45, 0.3)}) {
    painter.drawEllipse(centre + offset * radius, dimple, dimple);
  }
}

void drawHole(QPainter& painter, QPointF centre, qreal halfWidth) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOutline.darker(160));
  painter.drawEllipse(centre, halfWidth, halfWidth / 2.5);
}

// A round green seen from the side.
void drawGreen(QPainter& painter, QPointF centre, qreal halfWidth, qreal halfHeight) {
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kGreen);
  painter.drawEllipse(centre, halfWidth, halfHeight);
}

void drawFlag(QPainter& painter, QPointF foot, qreal height) {
  const QPointF top = foot - QPointF(0, height);
  painter.setPen(QPen(kGrip, 1.5));
  painter.drawLine(foot, top);
  painter.setPen(QPen(kFlag.darker(120), 1));
  painter.setBrush(kFlag);
  painter.drawPolygon(QPolygonF({top, top + QPointF(height * 0.45, height * 0.14), top + QPointF(0, height * 0.28)}));
}

// A club from its grip to its head; the head faces right.
void drawClub(QPainter& painter, QPointF grip, QPointF head) {
  const QPointF along = (head - grip) / 5;
  painter.setPen(QPen(kGrip, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(grip, grip + along);
  painter.setPen(QPen(kMetal, 1.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(grip + along, head);
  painter.setPen(QPen(kMetal.darker(130), 1));
  painter.setBrush(kMetal.lighter(115));
  painter.drawPolygon(
      QPolygonF({head + QPointF(-1, -3), head + QPointF(9, 1), head + QPointF(9, 4), head + QPointF(-1, 3)}));
}

// The name prompt: a ball sitting on a tee.
void drawBallOnTee(QPainter& painter) {
  drawBackdrop(painter, 46);
  painter.setPen(QPen(kWood.darker(125), 1));
  painter.setBrush(kWood);
  painter.drawPolygon(QPolygonF(
      {QPointF(32, 36), QPointF(48, 36), QPointF(42, 40), QPointF(41, 54), QPointF(39, 54), QPointF(38, 40)}));
  drawBall(painter, QPointF(40, 27), 10);
}

// The main window, left: a round green with the flag in its hole.
void drawGreenWithFlag(QPainter& painter) {
  drawBackdrop(painter, 40);
  drawGreen(painter, QPointF(40, 49), 30, 10);
  drawHole(painter, QPointF(42, 49), 3.5);
  drawFlag(painter, QPointF(42, 49), 38);
}

// The main window, centre: a hole seen from above, tee to green past sand and water.
void drawCourseMap(QPainter& painter) {
  drawBackdrop(painter, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWater);
  painter.drawEllipse(QRectF(44, 38, 24, 14));
  QPainterPath fairway(QPointF(12, 54));
  fairway.cubicTo(QPointF(14, 30), QPointF(40, 40), QPointF(48, 18));
  painter.setPen(QPen(kFairway, 12, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(fairway);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kGreen);
  painter.drawEllipse(QPointF(52, 15), 10, 7);
  painter.setBrush(kSand);
  painter.drawEllipse(QPointF(31, 27), 5, 3.5);
  painter.drawEllipse(QPointF(64, 22), 4, 3);
  painter.setBrush(kWood);
  painter.drawRect(QRectF(8, 52, 8, 5));
  drawFlag(painter, QPointF(53, 15), 12);
}

// The main window, right: an iron about to strike the ball.
void drawClubAndBall(QPainter& painter) {
  drawBackdrop(painter, 50);
  drawClub(painter, QPointF(22, 6), QPointF(38, 50));
  drawBall(painter, QPointF(54, 48), 6);
}

// The credits window, left: the ball dropping into the cup.
void drawHoleInOne(QPainter& painter) {
  drawBackdrop(painter, 42);
  drawGreen(painter, QPointF(40, 51), 32, 9);
  drawHole(painter, QPointF(48, 50), 5);
  drawFlag(painter, QPointF(50, 50), 40);
  drawBall(painter, QPointF(43, 47), 4);
  painter.setPen(QPen(kBallShade.darker(110), 1, Qt::DotLine));
  painter.drawLine(QPointF(10, 40), QPointF(37, 46));
}

// The credits window, right: a bag of clubs.
void drawGolfBag(QPainter& painter) {
  drawBackdrop(painter, 54);
  drawClub(painter, QPointF(36, 30), QPointF(26, 6));
  drawClub(painter, QPointF(40, 30), QPointF(40, 4));
  drawClub(painter, QPointF(44, 30), QPointF(52, 7));
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kFairway);
  painter.drawRoundedRect(QRectF(30, 24, 20, 34), 5, 5);
  painter.setBrush(kFlag.lighter(130));
  painter.drawRect(QRectF(30, 34, 20, 5));
  painter.drawRoundedRect(QRectF(46, 40, 6, 12), 2, 2);
}

}  // namespace

QSize decorativePictureSize() { return {kWidth, kHeight}; }

void paintDecorativePicture(QPainter& painter, Picture which) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (which) {
    case Picture::PromptBadge: drawBallOnTee(painter); break;
    case Picture::MainLeft: drawGreenWithFlag(painter); break;
    case Picture::MainCentre: drawCourseMap(painter); break;
    case Picture::MainRight: drawClubAndBall(painter); break;
    case Picture::CreditsLeft: drawHoleInOne(painter); break;
    case Picture::CreditsRight: drawGolfBag(painter); break;
  }
  painter.restore();
}

QPixmap decorativePicture(Picture which) {
  QPixmap pixmap(decorativePictureSize());
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintDecorativePicture(painter, which);
  return pixmap;
}

}  // namespace fwx
