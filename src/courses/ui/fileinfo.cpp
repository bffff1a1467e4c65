#include "courses/ui/fileinfo.h"

#include "startup/ui/Windows.h"

namespace fwx {

fileinfo::fileinfo(Windows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("File Properties"));
}

void fileinfo::Form_Load() {}

}  // namespace fwx
