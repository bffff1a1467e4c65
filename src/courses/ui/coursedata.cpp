/*
 * Shows one course's requirements: its name, file path and date, and a sorted list of its library
 * entries. ResetForm disables the main window and reads the course chosen in the main window's
 * List1, together with the main window's List2. It fills the labels and list and keeps the library
 * table in List4. A double-clicked entry is looked up in List4 and either refused with a message
 * or handed to the date changer. The main window is enabled again only once, by OK or by closing;
 * a close is refused while the date changer holds this window disabled.
 */
#include "courses/ui/coursedata.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "courses/CourseRequirements.h"
#include "courses/DateChangeRequest.h"
#include "filetime/ui/newdate.h"
#include "mainwindow/ui/Form1.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextColour.h"
#include "startup/Settings.h"
#include "startup/ui/Windows.h"

namespace fwx {

namespace {



// Fills the date changer's three labels with what the double-clicked entry hands over.
void fillDateChanger(newdate& dateChanger, const DateChangeRequest& request) {
  dateChanger.Label9->setText(QString::fromStdString(request.currentDateText));
  dateChanger.Label8->setText(toQt(request.libraryFileName));
  dateChanger.pthstore->setText(toQt(request.path));
}

}  // namespace

coursedata::coursedata(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Frame2(named(new QGroupBox(QStringLiteral("Course Name"), this), "Frame2")),
      Label1(named(new QLabel(Frame2), "Label1")),
      Frame4(named(new QGroupBox(QStringLiteral("File Path and Name"), this), "Frame4")),
      Label3(named(new QLabel(Frame4), "Label3")),
      Frame3(named(new QGroupBox(QStringLiteral("Date / Time"), this), "Frame3")),
      Label2(named(new QLabel(Frame3), "Label2")),
      Frame1(named(new QGroupBox(QStringLiteral("Required Library Files"), this), "Frame1")),
      List1(named(new ListBox(ListBox::Order::Sorted, ListBox::Text::Utf8, Frame1), "List1")),
      Label4(named(new QLabel(Frame1), "Label4")),
      Command1(named(new QPushButton(QStringLiteral("OK"), this), "Command1")),
      windows_(windows) {
  setObjectName(QStringLiteral("coursedata"));
  // The widget deletes itself once a close is accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Course Libraries"));
  List1->setToolTip(QStringLiteral("Double click on a Library file to change its date and time."));
  buildLayout();
  connect(Command1, &QPushButton::clicked, this, &coursedata::Command1_Click);
  connect(List1, &QListWidget::itemDoubleClicked, this, &coursedata::List1_DblClick);
}

void coursedata::buildLayout() {
  for (auto [frame, label] : {std::pair{Frame2, Label1}, {Frame4, Label3}, {Frame3, Label2}}) {
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  auto* libraries = new QVBoxLayout(Frame1);
  libraries->addWidget(List1, 1);
  libraries->addWidget(Label4);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame2);
  layout->addWidget(Frame4);
  layout->addWidget(Frame3);
  layout->addWidget(Frame1, 1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  resize(480, 520);
}

void coursedata::Form_Load() { ResetForm(); }

void coursedata::ResetForm() {
  Session& session = windows_.session();
  // The colour number is read again on each reset and stored in the session before it is applied.
  session.textColourIndex = loadTextColour(session.machine, session.workspace);
  applyTextColour({Frame1, Frame2, Frame3, Frame4, Label1, Label2, Label3, Label4}, session.textColourIndex);

  Form1& main = windows_.mainWindow();
  // The main window stays disabled until handBackMainWindow runs.
  main.setEnabled(false);
  // With no selected course an empty name is passed on to the loader.
  const std::string chosenCourse = main.List1->selectedLine().value_or(std::string());

  const CourseRequirements course =
      loadCourseRequirements(session.machine, session.workspace, chosenCourse, main.List2->lines());
  List1->setLines(course.entries);
  List2.clear();
  List3.clear();
  for (const auto& entry : course.courseTable) List3.push_back(entry.text);
  List4 = course.libraryTable;
  Label1->setText(toQt(course.courseName));
  Label2->setText(QString::fromStdString(course.courseFileDate));
  Label3->setText(toQt(course.courseFilePath));
  Label4->setText(toQt(course.missingCaption));
  session.messages.showAll(shownNotes_.unseen(course.notes));
}

void coursedata::List1_DblClick() {
  const auto entry = List1->selectedLine();
  if (!entry) return;
  // A non-empty refusal is shown instead of opening the date changer.
  const DateChangeDecision decision = dateChangeFor(*entry, List4);
  if (!decision.refusal.empty()) {
    windows_.session().messages.show(decision.refusal);
    return;
  }
  newdate& dateChanger = windows_.dateChanger();
  fillDateChanger(dateChanger, decision.request);
  // This window stays disabled while the changer is open, and closeEvent relies on that to refuse
  // a close.
  setEnabled(false);
  dateChanger.show();
}

void coursedata::Command1_Click() {
  handBackMainWindow();
  close();
}

void coursedata::handBackMainWindow() {
  // Runs at most once: OK calls it and then close(), whose closeEvent calls it again and returns
  // here.
  if (handedBack_) return;
  handedBack_ = true;
  windows_.mainWindow().setEnabled(true);
}

void coursedata::closeEvent(QCloseEvent* event) {
  // While the date changer is open it works for this window, which it reloads when it ends.
  if (!isEnabled() && !handedBack_) {
    // The close is refused; after OK, handedBack_ is already true, so a close passes.
    event->ignore();
    return;
  }
  // The frame's close control does what OK does.
  handBackMainWindow();
  event->accept();
}

}  // namespace fwx
