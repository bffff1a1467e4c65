#pragma once

#include <QProxyStyle>

namespace fwx {

// The application's style with a focus mark that shows on every button, whatever moved the
// focus there: a dotted frame inside the button in its text colour, which stands out from the
// button's face under any palette (many styles draw none until the Tab key has been used, or
// one in the highlight colour that the default button's frame already wears).
class FocusMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Puts FocusMarkStyle over the application's style (QApplication must exist).
void useClearFocusMarks();

}  // namespace fwx
