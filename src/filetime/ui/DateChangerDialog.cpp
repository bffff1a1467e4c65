#include "filetime/ui/DateChangerDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <string>

#include "courses/ui/CourseWindow.h"
#include "filetime/FileTimeSetter.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextColour.h"
#include "startup/Settings.h"
#include "program/ui/ProgramWindows.h"

namespace fwx {

namespace {

constexpr int kLastWriteTime = 3;

QLineEdit* dateBox(const char* name, DateBox box, int maxLength, QWidget* parent) {
  auto* edit = named(new QLineEdit(parent), name);
  edit->setMaxLength(maxLength);
  edit->setText(toQt(placeholderOf(box)));
  // Shown greyed once a click has emptied the box, so the expected form stays in sight.
  edit->setPlaceholderText(toQt(placeholderOf(box)));
  edit->setAlignment(Qt::AlignCenter);
  return edit;
}

}  // namespace

newdate::newdate(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Frame1(named(new QGroupBox(QStringLiteral("Library Name."), this), "Frame1")),
      Label8(named(new QLabel(Frame1), "Label8")),
      Frame4(named(new QGroupBox(QStringLiteral("File Path"), this), "Frame4")),
      pthstore(named(new QLabel(Frame4), "pthstore")),
      Frame2(named(new QGroupBox(QStringLiteral("Current File Date."), this), "Frame2")),
      Label9(named(new QLabel(Frame2), "Label9")),
      Frame3(named(new QGroupBox(QStringLiteral("ENTER THE NEW DATE AND TIME HERE"), this), "Frame3")),
      Label7(named(new QLabel(QStringLiteral("Enter the new Date in the windows below here in the format shown"), Frame3),
                   "Label7")),
      Label10(named(new QLabel(QStringLiteral("The new time must be in 24 hour notation. For example 6pm would be "
                                              "entered as 18, midnight is entered as 00."),
                               Frame3),
                    "Label10")),
      Label1(named(new QLabel(QStringLiteral("DAY"), Frame3), "Label1")),
      Label2(named(new QLabel(QStringLiteral("MONTH"), Frame3), "Label2")),
      Label3(named(new QLabel(QStringLiteral("YEAR"), Frame3), "Label3")),
      Label4(named(new QLabel(QStringLiteral("HOUR"), Frame3), "Label4")),
      Label5(named(new QLabel(QStringLiteral("MINS"), Frame3), "Label5")),
      Label6(named(new QLabel(QStringLiteral("SECS"), Frame3), "Label6")),
      newday(dateBox("newday", DateBox::Day, 2, Frame3)),
      Label11(named(new QLabel(QStringLiteral("/"), Frame3), "Label11")),
      newmonth(dateBox("newmonth", DateBox::Month, 2, Frame3)),
      Label12(named(new QLabel(QStringLiteral("/"), Frame3), "Label12")),
      newyear(dateBox("newyear", DateBox::Year, 4, Frame3)),
      newhour(dateBox("newhour", DateBox::Hour, 2, Frame3)),
      Label13(named(new QLabel(QStringLiteral(":"), Frame3), "Label13")),
      newmin(dateBox("newmin", DateBox::Minute, 2, Frame3)),
      Label14(named(new QLabel(QStringLiteral(":"), Frame3), "Label14")),
      newsec(dateBox("newsec", DateBox::Second, 2, Frame3)),
      Command1(named(new QPushButton(QStringLiteral("CANCEL"), this), "Command1")),
      Command2(named(new QPushButton(QStringLiteral("Change Date"), this), "Command2")),
      windows_(windows) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("newdate"));
  setWindowTitle(QStringLiteral("Tarvesk's Date Changer."));
  buildLayout();

  for (QLineEdit* box : {newday, newmonth, newyear, newhour, newmin, newsec}) box->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &newdate::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &newdate::Command2_Click);

  setTabOrder(newday, newmonth);
  setTabOrder(newmonth, newyear);
  setTabOrder(newyear, newhour);
  setTabOrder(newhour, newmin);
  setTabOrder(newmin, newsec);
  setTabOrder(newsec, Command1);
  setTabOrder(Command1, Command2);
  newday->setFocus();
}

void newdate::buildLayout() {
  for (QLabel* shown : {Label8, pthstore, Label9}) {
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* inside = new QVBoxLayout(shown->parentWidget());
    inside->addWidget(shown);
  }
  pthstore->setWordWrap(true);
  for (QLabel* help : {Label7, Label10}) help->setWordWrap(true);
  for (QLabel* caption : {Label1, Label2, Label3, Label4, Label5, Label6}) caption->setAlignment(Qt::AlignCenter);
  for (QLineEdit* box : {newday, newmonth, newhour, newmin, newsec}) box->setFixedWidth(40);
  newyear->setFixedWidth(60);

  // One row of boxes: day / month / year, a gap, hour : minutes : seconds; captions above.
  auto* entry = new QGridLayout(Frame3);
  entry->addWidget(Label7, 0, 0, 1, 5);
  entry->addWidget(Label10, 0, 6, 1, 5);
  const std::initializer_list<std::pair<QLabel*, QLineEdit*>> columns{
      {Label1, newday}, {Label2, newmonth}, {Label3, newyear}, {Label4, newhour}, {Label5, newmin}, {Label6, newsec}};
  int column = 0;
  for (const auto& [caption, box] : columns) {
    entry->addWidget(caption, 1, column);
    entry->addWidget(box, 2, column);
    column += 2;
  }
  entry->addWidget(Label11, 2, 1, Qt::AlignCenter);
  entry->addWidget(Label12, 2, 3, Qt::AlignCenter);
  entry->addWidget(Label13, 2, 7, Qt::AlignCenter);
  entry->addWidget(Label14, 2, 9, Qt::AlignCenter);
  entry->setColumnMinimumWidth(5, 24);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch();
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Frame4);
  layout->addWidget(Frame2);
  layout->addWidget(Frame3);
  layout->addLayout(buttons);
}

void newdate::Form_Load() {
  windows_.mainWindow().setEnabled(false);
  Session& session = windows_.session();
  session.textColourIndex = loadTextColour(session.machine, session.workspace);
  applyTextColour({Frame1, Frame2, Frame3, Frame4, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                   Label9, Label10, pthstore},
                  session.textColourIndex);
  // The separators sit in the coloured entry frame but keep the default colour.
  keepDefaultTextColour({Label11, Label12, Label13, Label14});
}

void newdate::Command1_Click() {
  handBack(false);
  close();
}

void newdate::Command2_Click() {
  Session& session = windows_.session();
  const DateEntryVerdict verdict = checkDateEntry(enteredDate());
  if (!verdict.accepted()) {
    session.messages.show(verdict.refusal->message);
    boxOf(verdict.refusal->box)->setText(toQt(placeholderOf(verdict.refusal->box)));
    return;
  }

  // The path is the Windows path the game registered; an unmappable one names no file.
  const auto file = session.machine.hostPath(fromQt(pthstore->text()));
  std::string reason;
  if (SetFileDateTime(file.value_or(std::filesystem::path{}), verdict.dateTime, kLastWriteTime, false,
                      session.messages, &reason)) {
    session.messages.show("Date changed");
  } else {
    session.messages.show("An error occurred, blame Wex", reason);
  }
  handBack(true);
  close();
}

void newdate::newday_Click() { newday->clear(); }
void newdate::newmonth_Click() { newmonth->clear(); }
void newdate::newyear_Click() { newyear->clear(); }
void newdate::newhour_Click() { newhour->clear(); }
void newdate::newmin_Click() { newmin->clear(); }
void newdate::newsec_Click() { newsec->clear(); }

QLineEdit* newdate::boxOf(DateBox box) const {
  switch (box) {
    case DateBox::Day: return newday;
    case DateBox::Month: return newmonth;
    case DateBox::Year: return newyear;
    case DateBox::Hour: return newhour;
    case DateBox::Minute: return newmin;
    case DateBox::Second: return newsec;
  }
  return newday;
}

DateEntry newdate::enteredDate() const {
  return DateEntry{fromQt(newday->text()),  fromQt(newmonth->text()), fromQt(newyear->text()),
                   fromQt(newhour->text()), fromQt(newmin->text()),   fromQt(newsec->text())};
}

void newdate::handBack(bool reloadCourseWindow) {
  if (handedBack_) return;
  handedBack_ = true;
  if (coursedata* course = windows_.loadedCourseWindow()) {
    if (reloadCourseWindow) course->ResetForm();
    course->setEnabled(true);
  }
}

bool newdate::eventFilter(QObject* watched, QEvent* event) {
  // A click into a box empties it; moving into it with the keyboard does not.
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == newday) newday_Click();
    if (watched == newmonth) newmonth_Click();
    if (watched == newyear) newyear_Click();
    if (watched == newhour) newhour_Click();
    if (watched == newmin) newmin_Click();
    if (watched == newsec) newsec_Click();
  }
  return QWidget::eventFilter(watched, event);
}

void newdate::closeEvent(QCloseEvent* event) {
  // The frame's close control is CANCEL.
  handBack(false);
  event->accept();
}

}  // namespace fwx
