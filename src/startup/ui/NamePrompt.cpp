/*
 * Asks for a player name with a badge, an instruction, a name box and an OK button. OK and Return
 * run one check: an empty box is only cleared, a name breaking the rule shows the rule and is
 * cleared, and a valid name is written through the shared session before nameAccepted is emitted.
 * Closing the window emits quitRequested.
 */
#include "startup/ui/NamePrompt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "widgets/Named.h"
#include "widgets/Pictures.h"
#include "widgets/QtText.h"

namespace fwx {

NamePrompt::NamePrompt(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      instruction_(named(new QLabel(QStringLiteral("Type in User Name and click on OK"), this), "instruction")),
      nameBox_(named(new QLineEdit(this), "nameBox")),
      okButton_(named(new QPushButton(QStringLiteral("OK"), this), "okButton")),
      badge_(named(new QLabel(this), "badge")) {
  setWindowTitle(QStringLiteral("Tarvesk's Fairwaydex V4"));
  setObjectName(QStringLiteral("namePrompt"));

  nameBox_->setAlignment(Qt::AlignCenter);
  // Lets eventFilter see mouse presses on the name box before the box handles them.
  nameBox_->installEventFilter(this);
  badge_->setPixmap(decorativePicture(Picture::PromptBadge));
  badge_->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(badge_);
  layout->addWidget(instruction_, 0, Qt::AlignHCenter);
  layout->addWidget(nameBox_);
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);
  setTabOrder(nameBox_, okButton_);

  connect(okButton_, &QPushButton::clicked, this, &NamePrompt::onOkClicked);
  connect(nameBox_, &QLineEdit::returnPressed, this, &NamePrompt::onOkClicked);
}

void NamePrompt::onOkClicked() {
  const std::string name = fromQt(nameBox_->text()).bytes;
  if (name.empty()) {
    clearName();
    return;
  }
  if (!isValidPlayerName(name)) {
    session_.messages.show(kPlayerNameRuleMessage);
    clearName();
    return;
  }
  // A failed write shows its message but leaves the typed name in the box, so OK can simply be
  // tried again.
  if (auto written = writePlayerName(session_.machine, session_.workspace, name); !written) {
    session_.messages.show(written.error().message);
    return;
  }
  Q_EMIT nameAccepted();
}

void NamePrompt::clearName() { nameBox_->clear(); }

void NamePrompt::offerName(const QString& name) {
  nameBox_->setText(name);
  nameBox_->selectAll();  // typing replaces it at once
}

bool NamePrompt::eventFilter(QObject* watched, QEvent* event) {
  // A click into the name box empties it; moving into it with the keyboard does not.
  if (watched == nameBox_ && event->type() == QEvent::MouseButtonPress) clearName();
  // Passing the press on lets the box still receive it after the clearing.
  return QWidget::eventFilter(watched, event);
}

void NamePrompt::closeEvent(QCloseEvent* event) {
  event->accept();
  Q_EMIT quitRequested();
}

}  // namespace fwx
