#include "program/ui/ProgramWindows.h"

#include <QCoreApplication>

#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/TextColour.h"
#include "startup/ui/NamePrompt.h"

namespace fwx {

namespace {

template <class Window>
Window& loaded(QPointer<Window>& slot, Windows& windows) {
  if (slot.isNull()) {
    slot = new Window(windows);
    applyDesktopBackground(slot);
    slot->Form_Load();
  }
  return *slot;
}

}  // namespace

Windows::Windows(Session& session) : session_(session) {}

Windows::~Windows() {
  // Children first, as QUIT unloads them.
  delete dateChanger_.data();
  delete course_.data();
  delete libraryProperties_.data();
  delete credits_.data();
  delete colourChooser_.data();
  delete login_.data();
  delete main_.data();
}

bool Windows::start() { return loginWindow().Form_Load(); }

login& Windows::loginWindow() {
  if (login_.isNull()) {
    login_ = new login(*this);
    applyDesktopBackground(login_);
  }
  return *login_;
}

Form1& Windows::mainWindow() {
  if (main_.isNull()) {
    main_ = new Form1(*this);
    applyDesktopBackground(main_);
  }
  return *main_;
}

coursedata& Windows::courseWindow() { return loaded(course_, *this); }
fileinfo& Windows::libraryPropertiesWindow() { return loaded(libraryProperties_, *this); }
newdate& Windows::dateChanger() { return loaded(dateChanger_, *this); }
colors& Windows::colourChooser() { return loaded(colourChooser_, *this); }
frmAbout& Windows::creditsWindow() { return loaded(credits_, *this); }

coursedata* Windows::loadedCourseWindow() const { return course_.data(); }
fileinfo* Windows::loadedLibraryPropertiesWindow() const { return libraryProperties_.data(); }
newdate* Windows::loadedDateChanger() const { return dateChanger_.data(); }
colors* Windows::loadedColourChooser() const { return colourChooser_.data(); }
frmAbout* Windows::loadedCreditsWindow() const { return credits_.data(); }

void Windows::quit() {
  // Hidden now and destroyed with this object once the event loop has ended.
  for (QWidget* window : std::initializer_list<QWidget*>{dateChanger_, course_, libraryProperties_, credits_,
                                                         colourChooser_, login_, main_}) {
    if (window != nullptr) window->hide();
  }
  QCoreApplication::quit();
}

}  // namespace fwx
