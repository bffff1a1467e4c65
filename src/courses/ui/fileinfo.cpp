/*
 * Shows the File Properties window for the library selected in the main window's List2: its name,
 * date and time stamp and path, each in a label the user can select text from. Form_Load reads the
 * library's properties and fills the window. While this window is open, the main window stays
 * disabled. Either OK or the frame's close control enables it again, through a guard that runs
 * only once.
 */
#include "courses/ui/fileinfo.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "courses/LibraryProperties.h"
#include "mainwindow/ui/Form1.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextColour.h"
#include "startup/Settings.h"
#include "startup/ui/Windows.h"

namespace fwx {

fileinfo::fileinfo(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Frame1(named(new QGroupBox(QStringLiteral("Library Name"), this), "Frame1")),
      Label1(named(new QLabel(Frame1), "Label1")),
      Frame2(named(new QGroupBox(QStringLiteral("Date and Time Stamp"), this), "Frame2")),
      Label2(named(new QLabel(Frame2), "Label2")),
      Frame3(named(new QGroupBox(QStringLiteral("File Path and Name"), this), "Frame3")),
      Label3(named(new QLabel(Frame3), "Label3")),
      Command1(named(new QPushButton(QStringLiteral("OK"), this), "Command1")),
      windows_(windows) {
  setObjectName(QStringLiteral("fileinfo"));
  // Qt deletes the window once it is closed, so a new fileinfo is needed for each opening.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("File Properties"));
  auto* layout = new QVBoxLayout(this);
  // Each group box gets its own inner layout holding its one label.
  for (auto [frame, label] : {std::pair{Frame1, Label1}, {Frame2, Label2}, {Frame3, Label3}}) {
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(frame);
  }
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  resize(420, 260);
  connect(Command1, &QPushButton::clicked, this, &fileinfo::Command1_Click);
}

void fileinfo::Form_Load() {
  Session& session = windows_.session();
  // The text colour is read again at each load and applied to the frames and labels; the OK button
  // keeps its default colour.
  session.textColourIndex = loadTextColour(session.machine, session.workspace);
  applyTextColour({Frame1, Frame2, Frame3, Label1, Label2, Label3}, session.textColourIndex);

  Form1& main = windows_.mainWindow();
  // Disabling the main window makes this one behave as modal until handBackMainWindow runs.
  main.setEnabled(false);
  // With no line selected, an empty library name is passed on as it is.
  const std::string library = main.List2->selectedLine().value_or(std::string());

  const LibraryProperties properties = loadLibraryProperties(session.machine, session.workspace, library);
  List1 = properties.libraryList;
  Label1->setText(toQt(properties.nameCaption));
  Label2->setText(QString::fromStdString(properties.dateText));
  Label3->setText(toQt(properties.path));
  // Any notes the property load produced reach the user through the session's messages.
  session.messages.showAll(properties.notes);
}

void fileinfo::Command1_Click() {
  handBackMainWindow();
  close();
}

void fileinfo::handBackMainWindow() {
  // OK calls this and then close(), which calls it again through closeEvent; the flag turns the
  // second call into a no-op.
  if (handedBack_) return;
  handedBack_ = true;
  windows_.mainWindow().setEnabled(true);
}

void fileinfo::closeEvent(QCloseEvent* event) {
  // The frame's close control does what OK does.
  handBackMainWindow();
  event->accept();
}

}  // namespace fwx
