#include "appearance/ui/ColourChooser.h"

#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QVBoxLayout>

#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/TextColour.h"
#include "platform/Palette.h"
#include "startup/Settings.h"
#include "program/ui/ProgramWindows.h"

namespace fwx {

namespace {

constexpr int kSquareSide = 32;
constexpr int kSquaresPerRow = 8;

QLabel* square(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFixedSize(kSquareSide, kSquareSide);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

void paintSquare(QLabel* label, int colourNumber) {
  const Rgb rgb = paletteColour(colourNumber);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
  label->setPalette(palette);
}

}  // namespace

colors::colors(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Label1(square("Label1", this)),
      Label2(square("Label2", this)),
      Label3(square("Label3", this)),
      Label4(square("Label4", this)),
      Label5(square("Label5", this)),
      Label6(square("Label6", this)),
      Label7(square("Label7", this)),
      Label8(square("Label8", this)),
      Label9(square("Label9", this)),
      Label10(square("Label10", this)),
      Label11(square("Label11", this)),
      Label12(square("Label12", this)),
      Label13(square("Label13", this)),
      Label14(square("Label14", this)),
      Label15(square("Label15", this)),
      Label16(square("Label16", this)),
      Frame1(new QGroupBox(QStringLiteral("Frame1"), this)),
      Label17(new QLabel(QStringLiteral("Click on one of the coloured squares above to change the text colour. "
                                        "When you are happy with it, click on OK to make the change. "
                                        "Or click on Cancel to leave the text unaltered."),
                         Frame1)),
      Command2(new QPushButton(QStringLiteral("OK"), this)),
      Command1(new QPushButton(QStringLiteral("Cancel"), this)),
      ChosenColour(kDefaultTextColour),
      windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("colors"));
  setWindowTitle(QStringLiteral("Select your Text Colour"));
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label17->setObjectName(QStringLiteral("Label17"));
  Label17->setWordWrap(true);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1->setObjectName(QStringLiteral("Command1"));
  buildLayout();

  for (QLabel* label : squares()) label->installEventFilter(this);
  connect(Command2, &QPushButton::clicked, this, &colors::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &colors::Command1_Click);
}

std::array<QLabel*, 16> colors::squares() const {
  return {Label1, Label2,  Label3,  Label4,  Label5,  Label6,  Label7,  Label8,
          Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16};
}

void colors::buildLayout() {
  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  const auto all = squares();
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    grid->addWidget(all[static_cast<std::size_t>(i)], i / kSquaresPerRow, i % kSquaresPerRow);
  }

  auto* help = new QVBoxLayout(Frame1);
  help->addWidget(Label17);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int colors::squareColour(int squareNumber) { return squareNumber == 16 ? 0 : squareNumber; }

void colors::Form_Load() {
  const int inForce = windows_.session().textColourIndex;
  ChosenColour = (inForce >= 0 && inForce <= 15) ? inForce : kDefaultTextColour;
  const auto all = squares();
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    paintSquare(all[static_cast<std::size_t>(i)], squareColour(i + 1));
  }
}

void colors::chooseColour(int colourNumber) {
  ChosenColour = colourNumber;
  // Shown at once, before anything else happens, as the user clicks from square to square.
  applyTextColour({Frame1}, ChosenColour);
  Frame1->repaint();
  applyTextColour({Label17}, ChosenColour);
  Label17->repaint();
}

void colors::Label1_Click() { chooseColour(squareColour(1)); }
void colors::Label2_Click() { chooseColour(squareColour(2)); }
void colors::Label3_Click() { chooseColour(squareColour(3)); }
void colors::Label4_Click() { chooseColour(squareColour(4)); }
void colors::Label5_Click() { chooseColour(squareColour(5)); }
void colors::Label6_Click() { chooseColour(squareColour(6)); }
void colors::Label7_Click() { chooseColour(squareColour(7)); }
void colors::Label8_Click() { chooseColour(squareColour(8)); }
void colors::Label9_Click() { chooseColour(squareColour(9)); }
void colors::Label10_Click() { chooseColour(squareColour(10)); }
void colors::Label11_Click() { chooseColour(squareColour(11)); }
void colors::Label12_Click() { chooseColour(squareColour(12)); }
void colors::Label13_Click() { chooseColour(squareColour(13)); }
void colors::Label14_Click() { chooseColour(squareColour(14)); }
void colors::Label15_Click() { chooseColour(squareColour(15)); }
void colors::Label16_Click() { chooseColour(squareColour(16)); }

void colors::Command2_Click() {
  Session& session = windows_.session();
  if (Status saved = saveTextColour(session.machine, session.workspace, ChosenColour); !saved) {
    // Not stored, so nothing would change: say why and leave the chooser open (Cancel still
    // closes it).
    session.messages.show(saved.error());
    return;
  }
  releaseMainWindow();
  windows_.mainWindow().Form_Load();
  close();
}

void colors::Command1_Click() {
  releaseMainWindow();
  close();
}

void colors::releaseMainWindow() {
  if (released_) return;
  released_ = true;
  windows_.mainWindow().setEnabled(true);
}

bool colors::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    using Handler = void (colors::*)();
    static constexpr std::array<Handler, 16> kHandlers = {
        &colors::Label1_Click,  &colors::Label2_Click,  &colors::Label3_Click,  &colors::Label4_Click,
        &colors::Label5_Click,  &colors::Label6_Click,  &colors::Label7_Click,  &colors::Label8_Click,
        &colors::Label9_Click,  &colors::Label10_Click, &colors::Label11_Click, &colors::Label12_Click,
        &colors::Label13_Click, &colors::Label14_Click, &colors::Label15_Click, &colors::Label16_Click};
    const auto all = squares();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (watched == all[i]) {
        (this->*kHandlers[i])();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void colors::keyPressEvent(QKeyEvent* event) {
  // Cancel is the window's cancel button: Escape presses it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Command1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void colors::closeEvent(QCloseEvent* event) {
  // The frame's close control cancels, so the main window is never left disabled.
  releaseMainWindow();
  event->accept();
}

}  // namespace fwx
