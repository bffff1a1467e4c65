#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace fwx {

struct Session;

// The name prompt: asks a first-time player (or one who renames himself) for a player name
// and stores it. Closing it ends the program: without a name nothing else can be shown.
class NamePrompt : public QWidget {
  Q_OBJECT

 public:
  explicit NamePrompt(Session& session, QWidget* parent = nullptr);

  // Empties the name box for a fresh entry.
  void clearName();
  // Puts a name in the box for the player to confirm with OK or change (a click still empties it).
  void offerName(const QString& name);

 Q_SIGNALS:
  // A valid name has been stored as the player's identity.
  void nameAccepted();
  // The frame's close control was used.
  void quitRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void onOkClicked();

  Session& session_;
  QLabel* instruction_;
  QLineEdit* nameBox_;
  QPushButton* okButton_;
  QLabel* badge_;
};

}  // namespace fwx
