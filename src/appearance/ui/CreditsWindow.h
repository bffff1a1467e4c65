#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace fwx {

// The credits window: two pictures and two paragraphs in the user's text colour.
class CreditsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CreditsWindow(QWidget* parent = nullptr);

  // Colours the texts with the colour number read for this opening.
  void load(int textColour);

 private:
  QPushButton* closeButton_;
  QGroupBox* creditsFrame_;
  QLabel* leftPicture_;
  QLabel* rightPicture_;
  QLabel* releaseNote_;
  QLabel* thanks_;
};

}  // namespace fwx
