/*
 * Builds the Qt-backed ExchangeDialogs: an open-files dialog starting in the downloads folder, a
 * text prompt for a file's player, and a Replace or Skip message box, bundled with the shared save
 * dialog. Each returns the user's answer and leaves checking it to the callers.
 */
#include "exchange/ui/ExchangeDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "widgets/MessageBoxes.h"
#include "widgets/PlainText.h"

namespace fwx {

namespace {

// Shared by the open and save dialogs; the open dialog adds an "All files" choice after it.
const QString kCourseLists = QStringLiteral("Course lists (*.csv)");

QStringList chooseReceivedLists(QWidget* parent) {
  // Lists arrive by mail or chat, which put them in the downloads folder.
  return QFileDialog::getOpenFileNames(parent, QStringLiteral("Import Received Lists"),
                                       QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                       kCourseLists + QStringLiteral(";;All files (*)"));
}

std::optional<QString> askPlayerName(QWidget* parent, const NameQuestion& question) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(kApplicationTitle);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(QStringLiteral("The file %1 is not named <player>.Course.List.csv.\nWhose course list is it? "
                                     "Type the player's name:")
                          .arg(QString::fromStdString(question.fileName)));
  dialog.setTextValue(QString::fromStdString(question.suggestion));
  // The question shows the file's name as it is spelled (and "<player>" as typed here).
  for (QLabel* label : dialog.findChildren<QLabel*>()) plainText(label);
  // Cancelling or closing the prompt gives nothing; an accepted answer is returned as typed, even
  // empty, and is not checked here.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

bool askReplace(QWidget* parent, const ReplaceQuestion& question) {
  QMessageBox box(QMessageBox::Question, kApplicationTitle, QString::fromStdString(replaceQuestionText(question)),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::AcceptRole);
  QPushButton* skip = box.addButton(QStringLiteral("&Skip"), QMessageBox::RejectRole);
  // Skip is both the default and the escape button, so Enter, Esc or the frame's close button
  // leave the stored list alone; only a click on Replace returns true.
  box.setDefaultButton(skip);
  box.setEscapeButton(skip);
  showPlainText(box);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace

ExchangeDialogs standardExchangeDialogs() {
  // The aggregate order follows the fields of ExchangeDialogs: files to import, save target,
  // player name, replace.
  return {chooseReceivedLists, saveFileDialog(kCourseLists), askPlayerName, askReplace};
}

}  // namespace fwx
