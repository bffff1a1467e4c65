/*
 * Shows the dialog for when no prefix holds the game: a fixed explanation, the prefixes that could
 * not be read (from passedOverText) and two buttons. Choose Folder asks through askFolder_ and
 * checks the answer with acceptPickedFolder, and only a folder that passes is emitted through
 * folderPicked before the dialog accepts. The leave button rejects.
 */
#include "prefixes/ui/NoGameFound.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "prefixes/ui/PrefixChooser.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

namespace fwx {

NoGameFound::NoGameFound(Messages& messages, FolderQuestion askFolder, const QString& leaveText,
                         const std::vector<PassedOverPrefix>& passedOver, QWidget* parent)
    : QDialog(parent), messages_(messages), askFolder_(std::move(askFolder)) {
  setObjectName(QStringLiteral("NoGameFound"));
  setWindowTitle(kTitle);

  auto* text = named(new QLabel(this), "Explanation");
  text->setText(QStringLiteral(
      "The golf game was not found in any Wine prefix on this computer.\n\n"
      "Looked in ~/.wine and in the prefixes of winetricks, Lutris, PlayOnLinux, Bottles and Steam Play.\n\n"
      "If the game is installed in another Wine prefix, choose that prefix's folder (the one that holds "
      "system.reg and drive_c)."));
  text->setWordWrap(true);

  auto* notRead = plainText(named(new QLabel(passedOverText(passedOver), this), "NotRead"));
  notRead->setWordWrap(true);
  notRead->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The label is hidden when there is nothing to list, so an empty line takes no room.
  notRead->setVisible(!passedOver.empty());

  auto* buttons = new QDialogButtonBox(this);
  auto* choose =
      named(buttons->addButton(QStringLiteral("Choose Folder..."), QDialogButtonBox::AcceptRole), "ChooseFolder");
  auto* leave = named(buttons->addButton(leaveText, QDialogButtonBox::RejectRole), "Leave");
  // Enter picks a folder rather than leaving.
  choose->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(notRead);
  layout->addWidget(buttons);
  resize(520, 200);

  connect(choose, &QPushButton::clicked, this, &NoGameFound::pickFolder);
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
}

void NoGameFound::pickFolder() {
  PrefixChoice choice;
  // An empty answer (the user cancelled) or a failed check, whose sentence has already been shown
  // through messages_, leaves the dialog open for another try.
  if (!acceptPickedFolder(askFolder_(this), messages_, choice)) return;
  // The signal is emitted before accept, so receivers hold the choice by the time the dialog
  // closes.
  Q_EMIT folderPicked(choice);
  accept();
}

}  // namespace fwx
