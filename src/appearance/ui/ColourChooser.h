#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace fwx {

struct Session;

// The text colour chooser. Sixteen coloured squares; a click on one previews its colour on the
// help text, OK stores it in config.csv, Cancel changes nothing.
class ColourChooser : public QWidget {
  Q_OBJECT

 public:
  explicit ColourChooser(Session& session, QWidget* parent = nullptr);

  // Starts from the colour in force (the number last read for a window) and paints the squares.
  void load(int colourInForce);

  // The colour number OK would store.
  int chosenColour() const { return chosenColour_; }

  // The colour number each square stands for, square 1 first: 1 to 15, then 0 (black).
  static int squareColour(int squareNumber);

 Q_SIGNALS:
  // OK stored the colour; the chooser closes next.
  void colourChosen(int colourNumber);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildLayout();
  void chooseColour(int colourNumber);
  void onOkClicked();

  Session& session_;
  int chosenColour_;
  // The colour squares: 1 to 8 on the first row, 9 to 16 on the second.
  std::array<QLabel*, 16> squares_;
  QGroupBox* helpFrame_;
  QLabel* help_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

}  // namespace fwx
