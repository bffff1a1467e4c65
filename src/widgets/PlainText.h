#pragma once

#include <QLabel>
#include <QMessageBox>

// Names and paths are shown as they are spelled. A label or a message box takes text that
// looks like markup as rich text by default: a list named "<i>Eve" would turn the rest of a
// question into italics and lose its line breaks.
namespace fwx {

// The label shows its text literally, whatever it holds.
inline QLabel* plainText(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The box's text and informative text are shown literally (its details are plain already).
// Call it once the texts are set: the informative text's label is made with its text.
void showPlainText(QMessageBox& box);

}  // namespace fwx
