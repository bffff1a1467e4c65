#pragma once

#include <QWidget>

namespace fwx {

class Windows;

// Placeholder until this window is built; it only carries its caption.
class colors : public QWidget {
  Q_OBJECT

 public:
  explicit colors(Windows& windows, QWidget* parent = nullptr);
  void Form_Load();

 private:
  Windows& windows_;
};

}  // namespace fwx
