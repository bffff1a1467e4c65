#include "startup/ui/login.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "appearance/ui/Pictures.h"
#include "mainwindow/ui/Form1.h"
#include "platform/ui/QtText.h"
#include "startup/Settings.h"
#include "startup/Startup.h"
#include "startup/ui/Windows.h"

namespace fwx {

login::login(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Label1(new QLabel(QStringLiteral("Type in User Name and click on OK"), this)),
      Text1(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this)),
      Picture3(new QLabel(this)),
      windows_(windows) {
  setWindowTitle(QStringLiteral("Tarvesk's Fairwaydex V4"));
  setObjectName(QStringLiteral("login"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Picture3->setObjectName(QStringLiteral("Picture3"));

  Text1->setAlignment(Qt::AlignCenter);
  Text1->installEventFilter(this);
  Picture3->setPixmap(decorativePicture(Picture::PromptBadge));
  Picture3->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture3);
  layout->addWidget(Label1, 0, Qt::AlignHCenter);
  layout->addWidget(Text1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  setTabOrder(Text1, Command1);

  connect(Command1, &QPushButton::clicked, this, &login::Command1_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &login::Command1_Click);
}

bool login::Form_Load() {
  Session& session = windows_.session();
  auto decision = runStartup(session.machine, session.workspace);
  if (!decision) {
    session.messages.show(decision.error());
    return false;
  }
  if (decision->needsNamePrompt()) {
    show();
  } else {
    hide();
    Form1& main = windows_.mainWindow();
    main.Form_Load();
    main.show();
  }
  Text1_Click();
  return true;
}

void login::Command1_Click() {
  Session& session = windows_.session();
  const std::string name = fromQt(Text1->text());
  if (name.empty()) {
    Text1_Click();
    return;
  }
  if (!isValidPlayerName(name)) {
    session.messages.show("You may only use Letters\ror Numbers and only a single word.");
    Text1_Click();
    return;
  }
  if (auto written = writePlayerName(session.machine, session.workspace, name); !written) {
    session.messages.show(written.error());
    return;
  }
  // The main window is filled (and coloured) before it is shown, as at start-up: a message of
  // its load never stands over an empty window. A load that finds no valid name after all
  // shows this prompt again instead.
  Form1& main = windows_.mainWindow();
  hide();
  main.Form_Load();
  if (!isVisible()) main.show();
}

void login::Text1_Click() { Text1->clear(); }

bool login::eventFilter(QObject* watched, QEvent* event) {
  // A click into the name box empties it; moving into it with the keyboard does not.
  if (watched == Text1 && event->type() == QEvent::MouseButtonPress) Text1_Click();
  return QWidget::eventFilter(watched, event);
}

void login::closeEvent(QCloseEvent* event) {
  // Closing the prompt ends the program: without a name nothing else can be shown.
  event->accept();
  windows_.quit();
}

}  // namespace fwx
