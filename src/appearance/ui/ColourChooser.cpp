/*
 * Lets the user pick one of sixteen text colours from two rows of eight squares. load sets the
 * starting choice and paints the squares, which the constructor leaves unpainted. A left click on
 * a square, caught by eventFilter, previews its colour on the help frame and text. OK saves the
 * choice through saveTextColour and only then emits colourChosen and closes, with chosenColour_ as
 * the state those steps share.
 */
#include "appearance/ui/ColourChooser.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/Palette.h"
#include "appearance/ui/TextColour.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "widgets/DialogKeys.h"
#include "widgets/Named.h"
#include "widgets/OpenerHold.h"

namespace fwx {

namespace {

constexpr int kSquareSide = 32;
constexpr int kSquaresPerRow = 8;

// Named colourSquare1 to colourSquare16 by square number; autofill makes the Window colour that
// paintSquare sets show as the square's face.
QLabel* square(int squareNumber, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("colourSquare%1").arg(squareNumber));
  label->setFixedSize(kSquareSide, kSquareSide);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Only the palette's Window role changes, the role autofill paints behind the label.
void paintSquare(QLabel* label, int colourNumber) {
  const Rgb rgb = paletteColour(colourNumber);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
  label->setPalette(palette);
}

}  // namespace

ColourChooser::ColourChooser(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      chosenColour_(kDefaultTextColour),
      squares_{},
      helpFrame_(named(new QGroupBox(QStringLiteral("Frame1"), this), "helpFrame")),
      help_(named(new QLabel(QStringLiteral("Click on one of the coloured squares above to change the text colour. "
                                            "When you are happy with it, click on OK to make the change. "
                                            "Or click on Cancel to leave the text unaltered."),
                             helpFrame_),
                  "help")),
      okButton_(named(new QPushButton(QStringLiteral("OK"), this), "okButton")),
      cancelButton_(named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton")) {
  setObjectName(QStringLiteral("colourChooser"));
  setWindowTitle(QStringLiteral("Select your Text Colour"));
  for (std::size_t i = 0; i < squares_.size(); ++i) squares_[i] = square(static_cast<int>(i) + 1, this);
  help_->setWordWrap(true);
  buildLayout();

  // A QLabel has no clicked signal, so the chooser filters the squares' own mouse events.
  for (QLabel* label : squares_) label->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, &ColourChooser::onOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, nullptr, okButton_);  // Escape presses Cancel already (keyPressEvent)
}

void ColourChooser::buildLayout() {
  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  for (int i = 0; i < static_cast<int>(squares_.size()); ++i) {
    // Index 9, square 10, goes to row 1, column 1 (9 / 8 and 9 % 8).
    grid->addWidget(squares_[static_cast<std::size_t>(i)], i / kSquaresPerRow, i % kSquaresPerRow);
  }

  auto* help = new QVBoxLayout(helpFrame_);
  help->addWidget(help_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(helpFrame_);
  layout->addLayout(buttons);
  // The window takes the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Square 16 is black (0); every other square is its own number, so square 7 is light grey.
int ColourChooser::squareColour(int squareNumber) { return squareNumber == 16 ? 0 : squareNumber; }

void ColourChooser::load(int colourInForce) {
  const int inForce = colourInForce;
  // A number outside 0 to 15, such as 20, starts the choice at the default.
  chosenColour_ = (inForce >= 0 && inForce <= 15) ? inForce : kDefaultTextColour;
  for (int i = 0; i < static_cast<int>(squares_.size()); ++i) {
    paintSquare(squares_[static_cast<std::size_t>(i)], squareColour(i + 1));
  }
}

void ColourChooser::chooseColour(int colourNumber) {
  chosenColour_ = colourNumber;
  // Shown at once, before anything else happens, as the user clicks from square to square.
  applyTextColour({helpFrame_}, chosenColour_);
  // repaint draws at once, inside the click's handling, rather than waiting for the event loop as
  // update would.
  helpFrame_->repaint();
  applyTextColour({help_}, chosenColour_);
  help_->repaint();
}

void ColourChooser::onOkClicked() {
  if (Status saved = saveTextColour(session_.machine, session_.workspace, chosenColour_); !saved) {
    // Not stored, so nothing would change: say why and leave the chooser open (Cancel still
    // closes it).
    session_.messages.show(saved.error().message);
    // chosenColour_ keeps the clicked colour, so a second OK tries the same number again.
    return;
  }
  // The opener is usable again while it reloads with the new colour; then the chooser closes.
  releaseOpener(*this);
  Q_EMIT colourChosen(chosenColour_);
  close();
}

bool ColourChooser::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button press picks a colour; anything else goes on to QWidget's filter.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (std::size_t i = 0; i < squares_.size(); ++i) {
      if (watched == squares_[i]) {
        chooseColour(squareColour(static_cast<int>(i) + 1));
        // Returning true consumes the press, so the label itself never sees it.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ColourChooser::keyPressEvent(QKeyEvent* event) {
  // Cancel is the window's cancel button: Escape presses it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancelButton_->click();
    return;
  }
  // Other keys, and Escape with a modifier held, get QWidget's usual handling.
  QWidget::keyPressEvent(event);
}

}  // namespace fwx
