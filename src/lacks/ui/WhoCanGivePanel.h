#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "lacks/WhoCanGive.h"
#include "widgets/SaveFileDialog.h"

namespace fwx {

class Messages;

// "Who can give me what", for the player chosen in Who Lacks What: each course he lacks with
// the players who have it, and for a friend picked here the message asking him for the ones
// he has, to copy (as Unicode text) or to save (as the program writes its text files).
class WhoCanGivePanel : public QGroupBox {
  Q_OBJECT

 public:
  // `rows`: the table's rows in the order the window lists its courses.
  WhoCanGivePanel(Messages& messages, const WhoLacksWhat& lacks, std::vector<std::size_t> rows,
                  QWidget* parent = nullptr);

  // Shows what `player` lacks and who has it; the first friend who can give something is picked.
  void showPlayer(std::size_t player);

  // Where Save... asks for the file (a file dialog unless told otherwise).
  void askWhereToSaveWith(SaveFileQuestion question) { askWhereToSave_ = std::move(question); }

  // Colours the caption and the messages with the window's colour number.
  void load(int textColour);

 private:
  void showFriend();
  Lines chosenMessage() const;
  QString chosenFriendName() const;
  void onCopyClicked();
  void onSaveClicked();

  Messages& messages_;
  const WhoLacksWhat& lacks_;
  const std::vector<std::size_t> rows_;
  SaveFileQuestion askWhereToSave_;
  std::size_t player_ = 0;
  std::vector<CourseGivers> lacked_;
  std::vector<std::size_t> friends_;

  QPlainTextEdit* giversView_;
  QLabel* friendLabel_;
  QComboBox* friendChoice_;
  QPushButton* copyButton_;
  QPushButton* saveButton_;
  QLabel* note_;
};

}  // namespace fwx
