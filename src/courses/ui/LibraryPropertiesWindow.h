#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace fwx {

struct Session;

// The library properties window: the name, file date and file path of one installed library,
// or "STOCK LIBRARY FILE" for a library registered without a file.
class LibraryPropertiesWindow : public QWidget {
  Q_OBJECT

 public:
  LibraryPropertiesWindow(Session& session, std::string library, QWidget* parent = nullptr);
  // Colours the texts with the colour number read for this opening and shows the library.
  void load(int textColour);

 private:
  Session& session_;
  const std::string library_;
  QGroupBox* libraryNameFrame_;
  QLabel* libraryName_;
  QGroupBox* fileDateFrame_;
  QLabel* fileDate_;
  QGroupBox* filePathFrame_;
  QLabel* filePath_;
  QPushButton* okButton_;
};

}  // namespace fwx
