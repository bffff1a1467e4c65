#pragma once

#include <QString>

#include "text/GameText.h"

// The game's text is 8-bit Windows-1252; Qt's is Unicode. Game text becomes window text here
// and only here, at the edge of every window. (UTF-8 text is QString::fromStdString's.)
namespace fwx {

QString toQt(const GameText& text);
GameText fromQt(const QString& text);

}  // namespace fwx
