#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "appearance/ui/ApplicationIcon.h"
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

// The share of the square's pixels that are (nearly) opaque.
double opaqueShare(const QImage& image) {
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) opaque += image.pixelColor(x, y).alpha() > 200 ? 1 : 0;
  }
  return static_cast<double>(opaque) / (image.width() * image.height());
}

// The icon as a panel of that colour shows it.
QImage onPanel(const QImage& icon, const QColor& panel) {
  QImage shown(icon.size(), QImage::Format_RGB32);
  shown.fill(panel);
  QPainter painter(&shown);
  painter.drawImage(0, 0, icon);
  return shown;
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ApplicationIcon, EveryPixelSizeFillsItsSquareWithRoundedCorners) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(writeIconTheme(folder.path(), kName), QString());
  for (int side : kPixelSizes) {
    SCOPED_TRACE(side);
    const QImage icon(pixelIconPath(folder.path(), kName, side));
    ASSERT_EQ(icon.size(), QSize(side, side));
    // The card reaches every edge of the square; only its rounded corners stay clear.
    for (QPoint edge :
         {QPoint(side / 2, 0), QPoint(side / 2, side - 1), QPoint(0, side / 2), QPoint(side - 1, side / 2)}) {
      EXPECT_GT(icon.pixelColor(edge).alpha(), 200) << edge.x() << "," << edge.y();
    }
    EXPECT_LT(icon.pixelColor(0, 0).alpha(), 128);
    EXPECT_EQ(icon.pixelColor(side / 2, side / 2).alpha(), 255);
    EXPECT_GT(opaqueShare(icon), 0.9);
  }
}

// A desktop panel shows the icon at 16 to 24 pixels, light or dark: its outline must stand out
// from both (WCAG's 3:1 for graphics), all round, and the white ball from the sky behind it.
TEST(ApplicationIcon, ReadsOnLightAndDarkPanelsAtPanelSizes) {
  for (int side : {16, 22, 24}) {
    const QImage icon = applicationIcon(side).convertToFormat(QImage::Format_ARGB32);
    for (const QColor& panel :
         {QColor(Qt::white), QColor(0xf6, 0xf5, 0xf4), QColor(0x24, 0x24, 0x24), QColor(Qt::black)}) {
      SCOPED_TRACE(std::to_string(side) + " px on " + panel.name().toStdString());
      const QImage shown = onPanel(icon, panel);
      const int mid = side / 2;
      // Along each side, within the outermost two pixels: top, bottom, left, right.
      EXPECT_GE(std::max(contrast(shown.pixelColor(mid, 0), panel), contrast(shown.pixelColor(mid, 1), panel)), 3.0);
      EXPECT_GE(
          std::max(contrast(shown.pixelColor(mid, side - 1), panel), contrast(shown.pixelColor(mid, side - 2), panel)),
          3.0);
      EXPECT_GE(std::max(contrast(shown.pixelColor(0, mid), panel), contrast(shown.pixelColor(1, mid), panel)), 3.0);
      EXPECT_GE(
          std::max(contrast(shown.pixelColor(side - 1, mid), panel), contrast(shown.pixelColor(side - 2, mid), panel)),
          3.0);
    }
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
