#include "program/ui/StartFailure.h"

#include <QMessageBox>

#include "prefixes/ui/PrefixChoice.h"
#include "widgets/MessageBoxes.h"

namespace fwx {

namespace {

bool isSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

// The platform Qt tries first: "offscreen" of "offscreen:fontengine=freetype;xcb".
QString firstPlatform(const char* qpaPlatform) {
  const QString platforms = QString::fromLocal8Bit(isSet(qpaPlatform) ? qpaPlatform : "");
  return platforms.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

}  // namespace

bool windowsWouldBeSeen(const char* qpaPlatform, [[maybe_unused]] const char* display,
                        [[maybe_unused]] const char* waylandDisplay) {
  const QString platform = firstPlatform(qpaPlatform);
  if (platform == QLatin1String("offscreen") || platform.startsWith(QLatin1String("minimal"))) return false;
#ifdef _WIN32
  return true;
#else
  return isSet(display) || isSet(waylandDisplay);
#endif
}

void showStartFailure(const QString& reason) {
  QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, reason, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a folder's name is no markup
  // For a person or a driver looking from outside: the box is up and waits for its answer.
  qCInfo(prefixLog).noquote() << "shown:" << box.windowTitle() << "|" << reason;
  box.exec();
}

}  // namespace fwx
