/*
 * A bare credits window: it only sets its title and is deleted when closed, and Form_Load does
 * nothing.
 */
#include "appearance/ui/frmAbout.h"

#include "startup/ui/Windows.h"

namespace fwx {

frmAbout::frmAbout(Windows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Credits"));
}

void frmAbout::Form_Load() {}

}  // namespace fwx
