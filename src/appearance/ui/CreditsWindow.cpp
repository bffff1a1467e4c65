#include "appearance/ui/CreditsWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Pictures.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/TextColour.h"
#include "startup/Settings.h"
#include "program/ui/ProgramWindows.h"

namespace fwx {

namespace {

QLabel* paragraph(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

QLabel* picture(const char* name, Picture which, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(decorativePicture(which));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

frmAbout::frmAbout(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Command1(new QPushButton(QStringLiteral("Close"), this)),
      Frame1(new QGroupBox(QStringLiteral("Credits"), this)),
      Picture2(picture("Picture2", Picture::CreditsLeft, Frame1)),
      Picture3(picture("Picture3", Picture::CreditsRight, Frame1)),
      Label2(paragraph("Label2",
                       QStringLiteral("This is the last release of Tarvesk's Fairwaydex. Thank you to every "
                                      "player who has used it to set up a game over the years. If something "
                                      "does not work as it should, write to fairwaydex@example.org and say "
                                      "what you did and what you saw. If you would like to support the "
                                      "project, a donation can be arranged through the same address."),
                       Frame1)),
      Label1(paragraph("Label1",
                       QStringLiteral("Special thanks go to our chief tester, whose ideas, patience and "
                                      "careful testing have shaped every change to the utility since the "
                                      "project began."),
                       Frame1)),
      windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("Credits"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Frame1->setObjectName(QStringLiteral("Frame1"));

  auto* pictures = new QHBoxLayout;
  pictures->addWidget(Picture2);
  pictures->addStretch();
  pictures->addWidget(Picture3);
  auto* credits = new QVBoxLayout(Frame1);
  credits->addLayout(pictures);
  credits->addWidget(Label2);
  credits->addWidget(Label1);
  credits->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  resize(420, 360);

  connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
}

void frmAbout::Form_Load() {
  windows_.mainWindow().setEnabled(false);
  Session& session = windows_.session();
  session.textColourIndex = loadTextColour(session.machine, session.workspace);
  applyTextColour({Frame1, Label1, Label2}, session.textColourIndex);
  // The pictures sit in the coloured frame but are not among the coloured texts.
  keepDefaultTextColour({Picture2, Picture3});
}

void frmAbout::Command1_Click() {
  releaseMainWindow();
  close();
}

void frmAbout::releaseMainWindow() {
  if (released_) return;
  released_ = true;
  windows_.mainWindow().setEnabled(true);
}

void frmAbout::closeEvent(QCloseEvent* event) {
  // The frame's close control does what Close does, so the main window is never left disabled.
  releaseMainWindow();
  event->accept();
}

}  // namespace fwx
