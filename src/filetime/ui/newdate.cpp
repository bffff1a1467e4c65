/*
 * Creates the date changer window, which deletes itself when closed, titles it, and keeps the
 * given Windows reference.
 */
#include "filetime/ui/newdate.h"

#include "startup/ui/Windows.h"

namespace fwx {

newdate::newdate(Windows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tarvesk's Date Changer."));
}

void newdate::Form_Load() {}

}  // namespace fwx
