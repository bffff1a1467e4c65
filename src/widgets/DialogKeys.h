#pragma once

#include <functional>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace fwx {

// The keys a dialog answers, for a window that is a plain widget: Escape presses `closer`
// (its Close, Cancel or OK), Enter (Return or the keypad's) presses the focused push button, or
// else `defaultButton`, which is drawn as the default. A key a control inside has used
// already presses nothing more. Either button may be null.
void giveDialogKeys(QWidget& window, QAbstractButton* closer, QPushButton* defaultButton);

// Enter (Return or the keypad's) on a list or table runs `open`: what a double-click on its
// current entry does. When `open` says it opened something the key goes no further; else
// it goes on to the window (its default button).
void openOnEnter(QWidget& list, std::function<bool()> open);

}  // namespace fwx
