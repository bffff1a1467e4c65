#include "widgets/QtText.h"

#include "text/Cp1252.h"

namespace fwx {

QString toQt(const GameText& text) {
  // Every Windows-1252 byte is one UTF-16 unit: no detour through UTF-8 (lists run to
  // thousands of items).
  QString shown(static_cast<qsizetype>(text.bytes.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (char c : text.bytes) {
    *out++ = QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c))));
  }
  return shown;
}

GameText fromQt(const QString& text) { return {utf8ToCp1252(text.toStdString())}; }

}  // namespace fwx
