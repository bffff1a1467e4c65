/*
 * Shows one course's library requirements. The constructor builds the frames and wires OK,
 * double-click and Enter; load then fills them from loadCourseRequirements and keeps the library
 * table that a double-click searches. Until load runs, the table is empty and a double-click finds
 * no path. Calling load again replaces the entries and the table, and filters out messages already
 * shown. A double-click goes through dateChangeFor and either shows the refusal or emits
 * dateChangeRequested, leaving the date change to whoever is connected.
 */
#include "courses/ui/CourseWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "courses/CourseRequirements.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "widgets/DialogKeys.h"
#include "widgets/ListBox.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

// Each child is created in the initializer list with an object name and parented to its frame;
// buildLayout then arranges them.
CourseWindow::CourseWindow(Session& session, std::string course, std::vector<std::string> installedLibraries,
                           QWidget* parent)
    : QWidget(parent),
      session_(session),
      course_(std::move(course)),
      installedLibraries_(std::move(installedLibraries)),
      courseNameFrame_(named(new QGroupBox(QStringLiteral("Course Name"), this), "courseNameFrame")),
      courseName_(plainText(named(new QLabel(courseNameFrame_), "courseName"))),
      courseFilePathFrame_(named(new QGroupBox(QStringLiteral("File Path and Name"), this), "courseFilePathFrame")),
      courseFilePath_(plainText(named(new QLabel(courseFilePathFrame_), "courseFilePath"))),
      courseFileDateFrame_(named(new QGroupBox(QStringLiteral("Date / Time"), this), "courseFileDateFrame")),
      courseFileDate_(plainText(named(new QLabel(courseFileDateFrame_), "courseFileDate"))),
      requiredLibrariesFrame_(
          named(new QGroupBox(QStringLiteral("Required Library Files"), this), "requiredLibrariesFrame")),
      requiredLibraries_(named(new ListBox(ListBox::Order::Sorted, ListBox::Text::Utf8, requiredLibrariesFrame_),
                               "requiredLibraries")),
      missingCount_(named(new QLabel(requiredLibrariesFrame_), "missingCount")),
      okButton_(named(new QPushButton(QStringLiteral("OK"), this), "okButton")) {
  setObjectName(QStringLiteral("courseWindow"));
  setWindowTitle(QStringLiteral("Course Libraries"));
  requiredLibraries_->setToolTip(QStringLiteral("Double click on a Library file to change its date and time."));
  buildLayout();
  // OK just closes the window; nothing is saved.
  connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, okButton_, okButton_);
  // A double-click and an Enter on a selected line both run onLibraryDoubleClicked.
  connect(requiredLibraries_, &QListWidget::itemDoubleClicked, this, &CourseWindow::onLibraryDoubleClicked);
  // Enter on a library does what a double-click does; with none selected it goes on to OK.
  openOnEnter(*requiredLibraries_, [this] {
    if (!requiredLibraries_->selectedLine()) return false;
    onLibraryDoubleClicked();
    return true;
  });
}

void CourseWindow::buildLayout() {
  // Each of the three single-value frames gets a layout holding its label, with the text
  // selectable by mouse.
  for (auto [frame, label] : {std::pair{courseNameFrame_, courseName_},
                              {courseFilePathFrame_, courseFilePath_},
                              {courseFileDateFrame_, courseFileDate_}}) {
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  auto* libraries = new QVBoxLayout(requiredLibrariesFrame_);
  // A stretch factor of 1 here, and for the frame below, gives the library list the extra height
  // when the window grows.
  libraries->addWidget(requiredLibraries_, 1);
  libraries->addWidget(missingCount_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(courseNameFrame_);
  layout->addWidget(courseFilePathFrame_);
  layout->addWidget(courseFileDateFrame_);
  layout->addWidget(requiredLibrariesFrame_, 1);
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);
  resize(480, 520);
}

void CourseWindow::load(int textColour) {
  // The colour is applied again on each load, so a reload with a new colour number takes effect.
  applyTextColour({requiredLibrariesFrame_, courseNameFrame_, courseFileDateFrame_, courseFilePathFrame_, courseName_,
                   courseFileDate_, courseFilePath_, missingCount_},
                  textColour);

  const CourseRequirements course =
      loadCourseRequirements(session_.machine, session_.workspace, course_, installedLibraries_);
  // The list box is Sorted, so entries show in sorted order, not in file order.
  requiredLibraries_->setLines(course.entries);
  // The table is kept for onLibraryDoubleClicked, since an entry carries a name and date but no
  // path.
  libraryTable_ = course.libraryTable;
  courseName_->setText(toQt(course.courseName));
  // The date is UTF-8 text held in std::string, while name and path are GameText converted by
  // toQt.
  courseFileDate_->setText(QString::fromStdString(course.courseFileDate));
  courseFilePath_->setText(toQt(course.courseFilePath));
  missingCount_->setText(QString::fromStdString(course.missingCaption));
  // Messages this window has already shown are filtered out, so a reload after a date change shows
  // only new ones.
  session_.messages.showAll(shownMessages_.unseen(course.messages));
}

void CourseWindow::onLibraryDoubleClicked() {
  const auto entry = requiredLibraries_->selectedLine();
  // With no line selected, nothing happens.
  if (!entry) return;
  const DateChangeDecision decision = dateChangeFor(*entry, libraryTable_);
  if (!decision.refusal.empty()) {
    session_.messages.show(decision.refusal);
    return;
  }
  Q_EMIT dateChangeRequested(decision.request);
}

}  // namespace fwx
