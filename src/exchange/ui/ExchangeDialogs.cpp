#include "exchange/ui/ExchangeDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/ui/MessageBoxes.h"

namespace fwx {

namespace {

const QString kCourseLists = QStringLiteral("Course lists (*.csv)");

QStringList chooseReceivedLists(QWidget* parent) {
  // Lists arrive by mail or chat, which put them in the downloads folder.
  return QFileDialog::getOpenFileNames(parent, QStringLiteral("Import Received Lists"),
                                       QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                       kCourseLists + QStringLiteral(";;All files (*)"));
}

std::optional<QString> askPlayerName(QWidget* parent, const NameQuestion& question) {
  bool ok = false;
  const QString name = QInputDialog::getText(
      parent, kApplicationTitle,
      QStringLiteral("The file %1 is not named <player>.Course.List.csv.\nWhose course list is it? "
                     "Type the player's name:")
          .arg(QString::fromStdString(question.fileName)),
      QLineEdit::Normal, QString::fromStdString(question.suggestion), &ok);
  if (!ok) return std::nullopt;
  return name;
}

bool askReplace(QWidget* parent, const ReplaceQuestion& question) {
  QMessageBox box(QMessageBox::Question, kApplicationTitle, QString::fromStdString(replaceQuestionText(question)),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::AcceptRole);
  QPushButton* skip = box.addButton(QStringLiteral("&Skip"), QMessageBox::RejectRole);
  box.setDefaultButton(skip);
  box.setEscapeButton(skip);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace

ExchangeDialogs standardExchangeDialogs() {
  return {chooseReceivedLists, saveFileDialog(kCourseLists), askPlayerName, askReplace};
}

}  // namespace fwx
