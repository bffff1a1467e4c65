#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>

#include "icon/IconTheme.h"

namespace fwx::icon {
namespace {

const QString kName = QStringLiteral("test.Fairwaydex");

QImage renderScalable(const QString& file, int side) {
  QSvgRenderer renderer(file);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// The mean difference of two images' channels (alpha included), 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) +
             std::abs(p.alpha() - q.alpha());
    }
  }
  return sum / (4.0 * a.width() * a.height());
}

TEST(ApplicationIcon, EveryPixelSizeIsASquareCardOnATransparentGround) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(writeIconTheme(folder.path(), kName), QString());
  for (int side : kPixelSizes) {
    SCOPED_TRACE(side);
    const QImage icon(pixelIconPath(folder.path(), kName, side));
    ASSERT_EQ(icon.size(), QSize(side, side));
    // The card is wider than high: the top and bottom rows stay clear, its middle is filled.
    EXPECT_EQ(icon.pixelColor(side / 2, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(side / 2, side - 1).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(side / 2, side / 2).alpha(), 255);
    EXPECT_GT(icon.pixelColor(1, side / 2).alpha(), 0);
  }
}

TEST(ApplicationIcon, ScalableIconDrawsWhatThePixelSizesShow) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(writeIconTheme(folder.path(), kName), QString());
  const QString scalable = scalableIconPath(folder.path(), kName);
  ASSERT_TRUE(QSvgRenderer(scalable).isValid());
  for (int side : {48, 256}) {
    SCOPED_TRACE(side);
    const QImage pixels = QImage(pixelIconPath(folder.path(), kName, side)).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = renderScalable(scalable, side).convertToFormat(QImage::Format_ARGB32);
    // The same drawing, rasterised twice: only edge smoothing may differ. A card whose square
    // corners showed in one of them (a clip the SVG lost) would be about 1.7 off.
    EXPECT_LT(meanDifference(pixels, drawn), 0.5);
    // An empty picture is far off, so the bound above means something.
    QImage empty(side, side, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_GT(meanDifference(pixels, empty), 50.0);
  }
}

TEST(ApplicationIcon, ReportsAFolderItCannotWrite) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile blocker(folder.filePath(QStringLiteral("hicolor")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_NE(writeIconTheme(folder.path(), kName), QString());
}

}  // namespace
}  // namespace fwx::icon
