/*
 * Checks that each of the six decorative pictures draws to a non-null pixmap 64 to 96 pixels wide
 * and 48 to 96 high, is light on average, and differs from every picture drawn before it in the
 * list.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <vector>

#include "widgets/Pictures.h"

namespace fwx {
namespace {

const std::vector<Picture> kAllPictures = {Picture::PromptBadge, Picture::MainLeft,    Picture::MainCentre,
                                           Picture::MainRight,   Picture::CreditsLeft, Picture::CreditsRight};

// The mean lightness (0 to 255) of the picture's visible pixels.
double meanLightness(const QImage& image) {
  double sum = 0;
  int visible = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Pixels under half opacity are skipped, so a transparent background does not pull the mean
      // down; an image with no visible pixel gives 0 and fails the check above 170.
      if (pixel.alpha() < 128) continue;
      sum += pixel.lightness();
      ++visible;
    }
  }
  return visible == 0 ? 0 : sum / visible;
}

TEST(DecorativePictures, AreSmallLightAndEachDifferent) {
  std::vector<QImage> drawn;
  for (Picture which : kAllPictures) {
    SCOPED_TRACE(static_cast<int>(which));
    const QPixmap pixmap = decorativePicture(which);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_GE(pixmap.width(), 64);
    EXPECT_LE(pixmap.width(), 96);
    EXPECT_GE(pixmap.height(), 48);
    EXPECT_LE(pixmap.height(), 96);
    const QImage image = pixmap.toImage();
    EXPECT_GT(meanLightness(image), 170.0);
    // Comparing with every earlier image, not just the last, proves all six differ pairwise.
    for (const QImage& earlier : drawn) EXPECT_NE(image, earlier);
    drawn.push_back(image);
  }
}

}  // namespace
}  // namespace fwx
