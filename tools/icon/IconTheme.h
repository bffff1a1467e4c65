#pragma once

#include <QString>
#include <array>

namespace fwx::icon {

// The pixel sizes desktops ask of an application icon, beside the scalable one.
inline constexpr std::array<int, 7> kPixelSizes{16, 24, 32, 48, 64, 128, 256};

// Writes the icon into an icon theme folder laid out as the desktops read it:
// <folder>/hicolor/scalable/apps/<name>.svg and <folder>/hicolor/<N>x<N>/apps/<name>.png.
// Returns what went wrong, or an empty text.
QString writeIconTheme(const QString& folder, const QString& name);

QString scalableIconPath(const QString& folder, const QString& name);
QString pixelIconPath(const QString& folder, const QString& name, int side);

}  // namespace fwx::icon
