/*
 * Draws the application icon into an icon theme folder: one SVG 80 units square, then a PNG for
 * each size in kPixelSizes. The path builders define the layout, and each write step creates its
 * folder first. writeIconTheme stops at the first failure and returns its message, or an empty
 * text.
 */
#include "icon/IconTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>

#include "appearance/ui/ApplicationIcon.h"

namespace fwx::icon {

namespace {

// The scalable icon's own units: the picture cards are 80 units wide.
constexpr int kScalableSide = 80;

// mkpath also returns true when the folder already exists.
bool makeFolderFor(const QString& file) { return QDir().mkpath(QFileInfo(file).absolutePath()); }

QString writeScalable(const QString& file) {
  if (!makeFolderFor(file)) return QStringLiteral("cannot create the folder of ") + file;
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(kScalableSide, kScalableSide));
  // The size and the view box are the same 80 units, so painting at kScalableSide fills the whole
  // picture.
  svg.setViewBox(QRect(0, 0, kScalableSide, kScalableSide));
  svg.setTitle(QStringLiteral("Tarvesk's Fairwaydex"));
  svg.setDescription(QStringLiteral("A golf ball on a tee"));
  QPainter painter;
  // begin fails when the generator cannot open the file for writing.
  if (!painter.begin(&svg)) return QStringLiteral("cannot write ") + file;
  paintApplicationIcon(painter, kScalableSide);
  // end completes the SVG output, so its failure is reported as well.
  if (!painter.end()) return QStringLiteral("cannot write ") + file;
  return {};
}

QString writePixels(const QString& file, int side) {
  if (!makeFolderFor(file)) return QStringLiteral("cannot create the folder of ") + file;
  if (!applicationIcon(side).save(file, "PNG")) return QStringLiteral("cannot write ") + file;
  return {};
}

}  // namespace

QString scalableIconPath(const QString& folder, const QString& name) {
  return folder + QStringLiteral("/hicolor/scalable/apps/") + name + QStringLiteral(".svg");
}

QString pixelIconPath(const QString& folder, const QString& name, int side) {
  // %1 is used twice, so side 48 gives "/hicolor/48x48/apps/".
  return folder + QStringLiteral("/hicolor/%1x%1/apps/").arg(side) + name + QStringLiteral(".png");
}

QString writeIconTheme(const QString& folder, const QString& name) {
  // The SVG is written first, then each pixel size in array order. Files written before a failure
  // stay on disk.
  if (QString error = writeScalable(scalableIconPath(folder, name)); !error.isEmpty()) return error;
  for (int side : kPixelSizes) {
    if (QString error = writePixels(pixelIconPath(folder, name, side), side); !error.isEmpty()) return error;
  }
  return {};
}

}  // namespace fwx::icon
