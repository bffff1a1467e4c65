#include "courses/ui/coursedata.h"

#include "startup/ui/Windows.h"

namespace fwx {

coursedata::coursedata(Windows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Course Libraries"));
}

void coursedata::Form_Load() {}

void coursedata::ResetForm() {}

}  // namespace fwx
