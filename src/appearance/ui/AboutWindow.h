#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace fwx {

struct Session;

// About the program: its name and version, where it keeps the player's files on this computer
// (the folders as this computer names them), and the way to the credits.
class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(Session& session, QWidget* parent = nullptr);

  // Reads where the files are, and colours the texts with the colour number read for this opening.
  void load(int textColour);

 Q_SIGNALS:
  // Credits...: the credits window is to open over this one.
  void creditsRequested();

 private:
  Session& session_;
  QLabel* programName_;
  QLabel* version_;
  QGroupBox* filesFrame_;
  QLabel* programFolderCaption_;
  QLabel* programFolder_;
  QLabel* listFolderCaption_;
  QLabel* listFolder_;
  QPushButton* creditsButton_;
  QPushButton* closeButton_;
};

}  // namespace fwx
