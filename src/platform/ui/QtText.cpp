#include "platform/ui/QtText.h"

#include "platform/Cp1252.h"

namespace fwx {

QString toQt(std::string_view cp1252) {
  const std::string utf8 = cp1252ToUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace fwx
