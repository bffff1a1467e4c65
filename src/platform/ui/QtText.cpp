#include "platform/ui/QtText.h"

#include "text/Cp1252.h"

namespace fwx {

QString toQt(std::string_view cp1252) {
  // Every Windows-1252 byte is one UTF-16 unit: no detour through UTF-8 (lists run to
  // thousands of items).
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char c : cp1252) {
    *out++ = QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c))));
  }
  return text;
}

std::string fromQt(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace fwx
