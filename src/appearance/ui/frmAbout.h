#pragma once

#include <QWidget>

namespace fwx {

class Windows;

// Placeholder until this window is built; it only carries its caption.
class frmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit frmAbout(Windows& windows, QWidget* parent = nullptr);
  void Form_Load();

 private:
  Windows& windows_;
};

}  // namespace fwx
