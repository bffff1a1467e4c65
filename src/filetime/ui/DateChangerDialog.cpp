/*
 * Shows one library file's name, path and current date, with six boxes for a new date and time.
 * Each box starts out holding its placeholder text. The event filter empties a box on a click and
 * selects its text on keyboard focus. Change Date collects the six texts and lets checkDateEntry
 * judge them. A refusal is told, the offending box is reset, and the dialog stays open. An
 * accepted entry becomes the file's last write time, taken as local time. The result is told,
 * dateChangeAttempted is emitted, and the dialog closes.
 */
#include "filetime/ui/DateChangerDialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <string>

#include "appearance/ui/TextColour.h"
#include "filetime/FileTimeSetter.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "widgets/DialogKeys.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

namespace {

QLineEdit* dateBox(const char* name, DateBox box, int maxLength, QWidget* parent) {
  // maxLength is 4 for the year and 2 for the other boxes.
  auto* edit = named(new QLineEdit(parent), name);
  edit->setMaxLength(maxLength);
  // The placeholder is set as real text too, so the box opens showing the expected form.
  edit->setText(QString::fromStdString(std::string(placeholderOf(box))));
  // Shown greyed once a click has emptied the box, so the expected form stays in sight.
  edit->setPlaceholderText(QString::fromStdString(std::string(placeholderOf(box))));
  edit->setAlignment(Qt::AlignCenter);
  return edit;
}

QLabel* caption(const char* name, const QString& text, QWidget* parent) {
  return named(new QLabel(text, parent), name);
}

}  // namespace

// Members are built in declaration order, and each group box is declared before the widgets it
// parents. Its frame therefore exists when a label or box is created inside it.
DateChangerDialog::DateChangerDialog(Session& session, DateChangeRequest request, QWidget* parent)
    : QWidget(parent),
      session_(session),
      request_(std::move(request)),
      libraryNameFrame_(named(new QGroupBox(QStringLiteral("Library Name."), this), "libraryNameFrame")),
      libraryName_(plainText(named(new QLabel(libraryNameFrame_), "libraryName"))),
      filePathFrame_(named(new QGroupBox(QStringLiteral("File Path"), this), "filePathFrame")),
      filePath_(plainText(named(new QLabel(filePathFrame_), "filePath"))),
      currentDateFrame_(named(new QGroupBox(QStringLiteral("Current File Date."), this), "currentDateFrame")),
      currentDate_(plainText(named(new QLabel(currentDateFrame_), "currentDate"))),
      newDateFrame_(named(new QGroupBox(QStringLiteral("ENTER THE NEW DATE AND TIME HERE"), this), "newDateFrame")),
      dateHelp_(caption("dateHelp", QStringLiteral("Enter the new Date in the windows below here in the format shown"),
                        newDateFrame_)),
      timeHelp_(caption("timeHelp",
                        QStringLiteral("The new time must be in 24 hour notation. For example 6pm would be "
                                       "entered as 18, midnight is entered as 00."),
                        newDateFrame_)),
      dayCaption_(caption("dayCaption", QStringLiteral("DAY"), newDateFrame_)),
      monthCaption_(caption("monthCaption", QStringLiteral("MONTH"), newDateFrame_)),
      yearCaption_(caption("yearCaption", QStringLiteral("YEAR"), newDateFrame_)),
      hourCaption_(caption("hourCaption", QStringLiteral("HOUR"), newDateFrame_)),
      minuteCaption_(caption("minuteCaption", QStringLiteral("MINS"), newDateFrame_)),
      secondCaption_(caption("secondCaption", QStringLiteral("SECS"), newDateFrame_)),
      dayBox_(dateBox("dayBox", DateBox::Day, 2, newDateFrame_)),
      daySeparator_(caption("daySeparator", QStringLiteral("/"), newDateFrame_)),
      monthBox_(dateBox("monthBox", DateBox::Month, 2, newDateFrame_)),
      monthSeparator_(caption("monthSeparator", QStringLiteral("/"), newDateFrame_)),
      yearBox_(dateBox("yearBox", DateBox::Year, 4, newDateFrame_)),
      hourBox_(dateBox("hourBox", DateBox::Hour, 2, newDateFrame_)),
      hourSeparator_(caption("hourSeparator", QStringLiteral(":"), newDateFrame_)),
      minuteBox_(dateBox("minuteBox", DateBox::Minute, 2, newDateFrame_)),
      minuteSeparator_(caption("minuteSeparator", QStringLiteral(":"), newDateFrame_)),
      secondBox_(dateBox("secondBox", DateBox::Second, 2, newDateFrame_)),
      cancelButton_(named(new QPushButton(QStringLiteral("CANCEL"), this), "cancelButton")),
      changeDateButton_(named(new QPushButton(QStringLiteral("Change Date"), this), "changeDateButton")) {
  setObjectName(QStringLiteral("dateChanger"));
  setWindowTitle(QStringLiteral("Tarvesk's Date Changer."));
  // The library name and path go through GameText conversion, while the date text is taken as
  // UTF-8 directly.
  libraryName_->setText(toQt(GameText{request_.libraryFileName}));
  currentDate_->setText(QString::fromStdString(request_.currentDateText));  // a date text is UTF-8
  filePath_->setText(toQt(GameText{request_.path}));
  buildLayout();

  // Only the six entry boxes are filtered; eventFilter passes everything else straight to QWidget.
  for (QLineEdit* box : {dayBox_, monthBox_, yearBox_, hourBox_, minuteBox_, secondBox_}) box->installEventFilter(this);
  // Cancel closes without emitting dateChangeAttempted.
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, cancelButton_, changeDateButton_);
  connect(changeDateButton_, &QPushButton::clicked, this, &DateChangerDialog::onChangeDateClicked);

  // Tab runs day, month, year, hour, minute, second, then Cancel and Change Date, matching the
  // boxes' left-to-right order.
  setTabOrder(dayBox_, monthBox_);
  setTabOrder(monthBox_, yearBox_);
  setTabOrder(yearBox_, hourBox_);
  setTabOrder(hourBox_, minuteBox_);
  setTabOrder(minuteBox_, secondBox_);
  setTabOrder(secondBox_, cancelButton_);
  setTabOrder(cancelButton_, changeDateButton_);
  // Focus coming to the day box other than by a mouse click selects its placeholder, so typing
  // replaces it.
  dayBox_->setFocus();
}

void DateChangerDialog::buildLayout() {
  for (QLabel* shown : {libraryName_, filePath_, currentDate_}) {
    // Mouse selection lets the user copy the name, path or date.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Each shown label is wrapped in its own vertical layout inside its group box, which is its
    // parent widget.
    auto* inside = new QVBoxLayout(shown->parentWidget());
    inside->addWidget(shown);
  }
  filePath_->setWordWrap(true);
  for (QLabel* help : {dateHelp_, timeHelp_}) help->setWordWrap(true);
  for (QLabel* above : {dayCaption_, monthCaption_, yearCaption_, hourCaption_, minuteCaption_, secondCaption_}) {
    above->setAlignment(Qt::AlignCenter);
  }
  // 40 pixels fits two digits; the year box gets 60 for four.
  for (QLineEdit* box : {dayBox_, monthBox_, hourBox_, minuteBox_, secondBox_}) box->setFixedWidth(40);
  yearBox_->setFixedWidth(60);

  // One row of boxes: day / month / year, a gap, hour : minutes : seconds; captions above.
  auto* entry = new QGridLayout(newDateFrame_);
  // The help texts sit over the date columns 0 to 4 and the time columns 6 to 10.
  entry->addWidget(dateHelp_, 0, 0, 1, 5);
  entry->addWidget(timeHelp_, 0, 6, 1, 5);
  const std::initializer_list<std::pair<QLabel*, QLineEdit*>> columns{
      {dayCaption_, dayBox_},   {monthCaption_, monthBox_},   {yearCaption_, yearBox_},
      {hourCaption_, hourBox_}, {minuteCaption_, minuteBox_}, {secondCaption_, secondBox_}};
  int column = 0;
  for (const auto& [above, box] : columns) {
    entry->addWidget(above, 1, column);
    entry->addWidget(box, 2, column);
    // Boxes land in even columns: day 0, month 2, year 4, hour 6, minute 8, second 10. This leaves
    // the odd columns for separators.
    column += 2;
  }
  entry->addWidget(daySeparator_, 2, 1, Qt::AlignCenter);
  entry->addWidget(monthSeparator_, 2, 3, Qt::AlignCenter);
  entry->addWidget(hourSeparator_, 2, 7, Qt::AlignCenter);
  entry->addWidget(minuteSeparator_, 2, 9, Qt::AlignCenter);
  // Column 5 holds no widget; its minimum width is the gap between the date and the time.
  entry->setColumnMinimumWidth(5, 24);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancelButton_);
  buttons->addStretch();
  buttons->addWidget(changeDateButton_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(libraryNameFrame_);
  layout->addWidget(filePathFrame_);
  layout->addWidget(currentDateFrame_);
  layout->addWidget(newDateFrame_);
  layout->addLayout(buttons);
}

void DateChangerDialog::load(int textColour) {
  // Frames, captions, help texts and the three shown values all take the chosen colour.
  applyTextColour(
      {libraryNameFrame_, currentDateFrame_, newDateFrame_, filePathFrame_, dayCaption_, monthCaption_, yearCaption_,
       hourCaption_, minuteCaption_, secondCaption_, dateHelp_, libraryName_, currentDate_, timeHelp_, filePath_},
      textColour);
  // The separators sit in the coloured entry frame but keep the default colour.
  keepDefaultTextColour({daySeparator_, monthSeparator_, hourSeparator_, minuteSeparator_});
}

void DateChangerDialog::onChangeDateClicked() {
  // The raw box texts are checked in the order day, month, year, hour, minute, second.
  const DateEntryVerdict verdict = checkDateEntry(enteredDate());
  if (!verdict.accepted()) {
    session_.messages.show(verdict.refusal->message);
    // Only the box named by the refusal is reset to its placeholder. The other boxes keep what was
    // typed, and the dialog stays open for another try.
    boxOf(verdict.refusal->box)->setText(QString::fromStdString(std::string(placeholderOf(verdict.refusal->box))));
    return;
  }

  // The path is the Windows path the game registered; an unmappable one names no file.
  const auto file = session_.machine.hostPath(request_.path);
  const Status written =
      setFileTime(file.value_or(std::filesystem::path{}), verdict.dateTime, FileTimeKind::LastWrite, false);
  if (written) {
    session_.messages.show("Date changed");
  } else {
    const Failure& failed = written.error();
    // The detail is shown first, and only when the system's reason could not be looked up.
    if (!failed.detail.empty()) session_.messages.show(failed.detail);
    if (failed.kind == FailureKind::NotVisible) session_.messages.show("File doesnt exist");
    // For a NotVisible failure the message is empty, so this follows "File doesnt exist" with no
    // system words.
    session_.messages.show("An error occurred, blame Wex", failed.message);
  }
  // Emitted after success or a system failure, but never after a refusal or Cancel.
  Q_EMIT dateChangeAttempted();
  close();
}

QLineEdit* DateChangerDialog::boxOf(DateBox box) const {
  switch (box) {
    case DateBox::Day: return dayBox_;
    case DateBox::Month: return monthBox_;
    case DateBox::Year: return yearBox_;
    case DateBox::Hour: return hourBox_;
    case DateBox::Minute: return minuteBox_;
    case DateBox::Second: return secondBox_;
  }
  // Reached only for a value outside the six enumerators; the day box then stands in.
  return dayBox_;
}

DateEntry DateChangerDialog::enteredDate() const {
  return DateEntry{fromQt(dayBox_->text()).bytes,  fromQt(monthBox_->text()).bytes,  fromQt(yearBox_->text()).bytes,
                   fromQt(hourBox_->text()).bytes, fromQt(minuteBox_->text()).bytes, fromQt(secondBox_->text()).bytes};
}

bool DateChangerDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // Objects other than line edits go straight to the base filter.
  if (box == nullptr) return QWidget::eventFilter(watched, event);
  // A click into a box empties it. Coming to it otherwise (the dialog opening or coming back to
  // the front, Tab, Shift+Tab) keeps its text but selects it: what is typed then replaces the
  // placeholder, which fills the box to its limit and would take no key.
  if (event->type() == QEvent::MouseButtonPress) box->clear();
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Mouse and popup reasons are left alone. A click has already emptied the box, and returning
    // from a popup such as the context menu should not reselect the text.
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) box->selectAll();
  }
  // The base result lets the box still handle the press or focus after the clear or selection.
  return QWidget::eventFilter(watched, event);
}

}  // namespace fwx
