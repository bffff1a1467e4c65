/*
 * Builds the credits window: a framed group holding two centred pictures side by side, a release
 * note and a thanks paragraph, with a Close button below. The constructor creates every widget
 * with an object name and lays them out. load then colours the frame and both paragraphs with the
 * chosen palette colour, and puts the two pictures back to the default text colour, since the
 * frame's palette would otherwise pass down to them. The Close button closes the window and is
 * passed to giveDialogKeys for both of its button arguments.
 */
#include "appearance/ui/CreditsWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "widgets/DialogKeys.h"
#include "widgets/Named.h"
#include "widgets/Pictures.h"

namespace fwx {

namespace {

// Word wrap keeps a long paragraph within the frame's width instead of stretching the window to
// the length of its text.
QLabel* paragraph(const char* name, const QString& text, QWidget* parent) {
  auto* label = named(new QLabel(text, parent), name);
  label->setWordWrap(true);
  return label;
}

// A centred label that carries only the decorative picture for which, with no text.
QLabel* picture(const char* name, Picture which, QWidget* parent) {
  auto* label = named(new QLabel(parent), name);
  label->setPixmap(decorativePicture(which));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

// Members are built in the order the header declares them, so creditsFrame_ exists before the
// pictures and paragraphs that take it as their parent.
CreditsWindow::CreditsWindow(QWidget* parent)
    : QWidget(parent),
      closeButton_(named(new QPushButton(QStringLiteral("Close"), this), "closeButton")),
      creditsFrame_(named(new QGroupBox(QStringLiteral("Credits"), this), "creditsFrame")),
      leftPicture_(picture("leftPicture", Picture::CreditsLeft, creditsFrame_)),
      rightPicture_(picture("rightPicture", Picture::CreditsRight, creditsFrame_)),
      releaseNote_(paragraph("releaseNote",
                             QStringLiteral("This is the last release of Tarvesk's Fairwaydex. Thank you to every "
                                            "player who has used it to set up a game over the years. If something "
                                            "does not work as it should, write to fairwaydex@example.org and say "
                                            "what you did and what you saw. If you would like to support the "
                                            "project, a donation can be arranged through the same address."),
                             creditsFrame_)),
      thanks_(paragraph("thanks",
                        QStringLiteral("Special thanks go to our chief tester, whose ideas, patience and "
                                       "careful testing have shaped every change to the utility since the "
                                       "project began."),
                        creditsFrame_)) {
  setObjectName(QStringLiteral("creditsWindow"));
  setWindowTitle(QStringLiteral("Credits"));

  auto* pictures = new QHBoxLayout;
  pictures->addWidget(leftPicture_);
  // The stretch between the two pictures pushes them to the frame's opposite edges.
  pictures->addStretch();
  pictures->addWidget(rightPicture_);
  // Giving creditsFrame_ here installs this layout on the frame. The final stretch keeps the texts
  // at the top when the window grows.
  auto* credits = new QVBoxLayout(creditsFrame_);
  credits->addLayout(pictures);
  credits->addWidget(releaseNote_);
  credits->addWidget(thanks_);
  credits->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(creditsFrame_);
  // The Close button is centred under the frame rather than widened to its width.
  layout->addWidget(closeButton_, 0, Qt::AlignHCenter);
  resize(420, 360);

  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, closeButton_, closeButton_);
}

void CreditsWindow::load(int textColour) {
  // The frame's colour reaches every child, and the next call undoes that for the pictures, so
  // this call must come first.
  applyTextColour({creditsFrame_, thanks_, releaseNote_}, textColour);
  // The pictures sit in the coloured frame but are not among the coloured texts.
  keepDefaultTextColour({leftPicture_, rightPicture_});
}

}  // namespace fwx
