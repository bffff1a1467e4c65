#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/ListBox.h"

namespace fwx {

class Windows;

// The main window: the player's name, the installed courses and libraries, the stored course
// lists and the players in the game. It opens every other window.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Windows& windows, QWidget* parent = nullptr);

  // Rebuilds everything the window shows: colour, name, inventory, stored lists.
  void Form_Load();
  void LIBCRS();

  void Command1_Click();  // View List
  void Command2_Click();  // <<ADD
  void Command3_Click();  // DEL>>
  void Command4_Click();  // COMPARE
  void Command5_Click();  // RESET
  void Command6_Click();  // Clear List
  void Command7_Click();  // CREDITS
  void Command8_Click();  // QUIT
  void Command9_Click();  // CONFIGURE COLOURS
  void List1_DblClick();
  void List2_DblClick();
  void Text1_DblClick();

  QLineEdit* Text1;
  QGroupBox* Frame1;
  ListBox* List1;
  QLabel* Label2;
  QGroupBox* Frame2;
  ListBox* List2;
  QLabel* Label3;
  QGroupBox* Frame3;
  ListBox* List3;
  QPushButton* Command6;
  QGroupBox* Frame4;
  ListBox* List4;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command7;
  QPushButton* Command8;
  QPushButton* Command9;
  QLabel* Picture1;
  QLabel* Picture2;
  QLabel* Picture3;
  QLabel* Label1;

  // Beyond the described window: a menu bar whose File menu asks for the game's Wine prefix
  // again, and a status line under the controls that names the prefix open.
  QAction* choosePrefix;
  QLabel* prefixStatus;
  void showPrefixStatus(const QString& text);

  // The comparison's working lists; never shown.
  std::vector<std::string> compare1;
  std::vector<std::string> compare2;
  std::vector<std::string> resulting;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildLayout();
  void connectHandlers();
  std::string selectedStoredPlayer() const;

  Windows& windows_;
};

}  // namespace fwx
