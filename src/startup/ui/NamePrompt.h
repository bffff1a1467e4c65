#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace fwx {

class Windows;

// The name prompt, the first window of the program: its load is start-up, and it asks a
// first-time player (or one who renames himself) for a player name.
class login : public QWidget {
  Q_OBJECT

 public:
  explicit login(Windows& windows, QWidget* parent = nullptr);

  // Start-up: makes the workspace and either opens the main window or leaves this prompt on
  // screen. False when the workspace cannot be made (the reason has been shown).
  bool Form_Load();
  void Command1_Click();
  void Text1_Click();

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;
  QLabel* Picture3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Windows& windows_;
};

}  // namespace fwx
