#pragma once

#include <QWidget>

namespace fwx {

class Windows;

// Placeholder until this window is built; it only carries its caption.
class coursedata : public QWidget {
  Q_OBJECT

 public:
  explicit coursedata(Windows& windows, QWidget* parent = nullptr);
  void Form_Load();
  void ResetForm();

 private:
  Windows& windows_;
};

}  // namespace fwx
