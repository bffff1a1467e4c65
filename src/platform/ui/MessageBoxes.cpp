#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/QtText.h"

namespace fwx {

void MessageBoxes::show(const std::string& text, const std::string& detail) {
  // A message may break its line with a lone carriage return; a box breaks lines at line feeds.
  QString shown = toQt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, shown, QMessageBox::Ok, QApplication::activeWindow());
  if (!detail.empty()) box.setInformativeText(toQt(detail));
  box.exec();
}

}  // namespace fwx
