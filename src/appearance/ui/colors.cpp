/*
 * A bare text-colour window: it only sets its title and is deleted when closed, and Form_Load does
 * nothing.
 */
#include "appearance/ui/colors.h"

#include "startup/ui/Windows.h"

namespace fwx {

colors::colors(Windows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Select your Text Colour"));
}

void colors::Form_Load() {}

}  // namespace fwx
