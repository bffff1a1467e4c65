#include "widgets/LocalFile.h"

#include <QFile>
#include <optional>
#include <string>
#include <system_error>

#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

constexpr char16_t kFirstByteSurrogate = 0xDC80;  // stands for the byte 0x80, up to 0xDCFF for 0xFF

#ifndef _WIN32
QString textKeepingBytes(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = wellFormedUtf8Length(bytes, i);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kFirstByteSurrogate + (static_cast<unsigned char>(bytes[i]) - 0x80)));
      ++i;
    } else {
      text += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
      i += length;
    }
  }
  return text;
}

std::string bytesOfText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  qsizetype runStart = 0;
  const auto flushRun = [&](qsizetype end) {
    if (end > runStart) bytes += text.mid(runStart, end - runStart).toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // A lone low surrogate from 0xDC80 stands for a byte (a surrogate pair is a character).
    const bool paired = i > 0 && text[i - 1].isHighSurrogate();
    if (unit >= kFirstByteSurrogate && unit <= 0xDCFF && !paired) {
      flushRun(i);
      bytes += static_cast<char>(0x80 + (unit - kFirstByteSurrogate));
      runStart = i + 1;
    }
  }
  flushRun(text.size());
  return bytes;
}

// The entry of `folder` that Qt shows as `shown`, when exactly one does.
std::optional<fs::path> entryShownAs(const fs::path& folder, const QString& shown) {
  std::optional<fs::path> match;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (QFile::decodeName(QByteArray::fromStdString(it->path().filename().native())) != shown) continue;
    if (match) return std::nullopt;  // two names look alike: neither is taken
    match = it->path();
  }
  return match;
}
#endif

}  // namespace

QString localFileText(const fs::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return textKeepingBytes(path.native());
#endif
}

fs::path localFilePath(const QString& text) {
#ifdef _WIN32
  return fs::path(text.toStdWString());
#else
  const fs::path exact(bytesOfText(text));
  std::error_code ec;
  if (!text.contains(QChar::ReplacementCharacter) || fs::exists(fs::symlink_status(exact, ec))) return exact;
  // A name as one of Qt's dialogs shows it: found again part by part.
  fs::path found = exact.root_path();
  for (const QString& part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    const fs::path spelled = found / bytesOfText(part);
    if (part.contains(QChar::ReplacementCharacter) && !fs::exists(fs::symlink_status(spelled, ec))) {
      if (auto entry = entryShownAs(found.empty() ? fs::path(".") : found, part)) {
        found /= entry->filename();
        continue;
      }
    }
    found = spelled;
  }
  return found;
#endif
}

fs::path localFilePath(const QUrl& url) {
#ifdef _WIN32
  return fs::path(url.toLocalFile().toStdWString());
#else
  // The path as sent, percent-encoded: its bytes are the name's, whatever their character set.
  return fs::path(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
#endif
}

QString displayPath(const fs::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QString::fromUtf8(path.native());  // a byte that is not UTF-8: U+FFFD
#endif
}

}  // namespace fwx
