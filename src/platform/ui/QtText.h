#pragma once

#include <QString>
#include <string>
#include <string_view>

// The utility's text is 8-bit Windows-1252; Qt's is Unicode. Conversions happen here, at the
// edge of every window.
namespace fwx {

QString toQt(std::string_view cp1252);
std::string fromQt(const QString& text);

}  // namespace fwx
