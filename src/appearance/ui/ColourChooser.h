#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace fwx {

class Windows;

// The text colour chooser. Sixteen coloured squares; a click on one previews its colour on the
// help text, OK stores it in config.csv and reloads the main window, Cancel changes nothing.
// The main window stays disabled while the chooser is open.
class colors : public QWidget {
  Q_OBJECT

 public:
  explicit colors(Windows& windows, QWidget* parent = nullptr);

  // Starts from the colour in force and paints the squares.
  void Form_Load();

  // One handler per square; each chooses its square's colour number and previews it.
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();
  void Label6_Click();
  void Label7_Click();
  void Label8_Click();
  void Label9_Click();
  void Label10_Click();
  void Label11_Click();
  void Label12_Click();
  void Label13_Click();
  void Label14_Click();
  void Label15_Click();
  void Label16_Click();

  void Command2_Click();  // OK
  void Command1_Click();  // Cancel

  // The colour squares: Label1..Label8 on the first row, Label9..Label16 on the second.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QGroupBox* Frame1;
  QLabel* Label17;
  QPushButton* Command2;
  QPushButton* Command1;

  // The colour number OK would store.
  int ChosenColour;

  // The colour number each square stands for, square 1 first: 1 to 15, then 0 (black).
  static int squareColour(int squareNumber);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<QLabel*, 16> squares() const;
  void buildLayout();
  void chooseColour(int colourNumber);
  // Enables the main window again, once, whichever way the chooser closes.
  void releaseMainWindow();

  Windows& windows_;
  bool released_ = false;
};

}  // namespace fwx
