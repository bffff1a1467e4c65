/*
 * Turns a Qt file name into a path: wide text on Windows, and the system's 8-bit encoding
 * elsewhere.
 */
#include "platform/ui/LocalFile.h"

#include <QFile>

namespace fwx {

std::filesystem::path localFilePath(const QString& file) {
#ifdef _WIN32
  return std::filesystem::path(file.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

}  // namespace fwx
