#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace fwx {

struct Session;

// The credits window: two pictures and two paragraphs in the user's text colour.
class CreditsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CreditsWindow(Session& session, QWidget* parent = nullptr);

  // Reads the text colour afresh and colours the texts.
  void load();

 private:
  Session& session_;
  QPushButton* closeButton_;
  QGroupBox* creditsFrame_;
  QLabel* leftPicture_;
  QLabel* rightPicture_;
  QLabel* releaseNote_;
  QLabel* thanks_;
};

}  // namespace fwx
