#pragma once

#include <QPointer>

#include "startup/Session.h"

namespace fwx {

class Form1;
class login;
class coursedata;
class fileinfo;
class newdate;
class colors;
class frmAbout;

// The program's windows and how they reach each other. A child window is created and loaded
// (its Form_Load run) when first asked for, and destroyed when it closes; the name prompt and
// the main window live until QUIT. Every window gets this object and the shared session.
class Windows {
 public:
  explicit Windows(Session& session);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  Session& session() { return session_; }

  // Start-up: makes the workspace, then shows the name prompt or the main window. False when
  // the workspace cannot be made (the reason has been shown).
  bool start();

  login& loginWindow();
  Form1& mainWindow();

  // Each of these loads the window when it is not loaded yet; the caller shows it.
  coursedata& courseWindow();
  fileinfo& libraryPropertiesWindow();
  newdate& dateChanger();
  colors& colourChooser();
  frmAbout& creditsWindow();

  // The loaded window, or nullptr.
  coursedata* loadedCourseWindow() const;
  fileinfo* loadedLibraryPropertiesWindow() const;
  newdate* loadedDateChanger() const;
  colors* loadedColourChooser() const;
  frmAbout* loadedCreditsWindow() const;

  // QUIT: unloads every window, children first, and ends the program.
  void quit();

 private:
  Session& session_;
  QPointer<login> login_;
  QPointer<Form1> main_;
  QPointer<coursedata> course_;
  QPointer<fileinfo> libraryProperties_;
  QPointer<newdate> dateChanger_;
  QPointer<colors> colourChooser_;
  QPointer<frmAbout> credits_;
};

}  // namespace fwx
