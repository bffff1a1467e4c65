#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "lacks/WhoLacksWhat.h"
#include "widgets/SaveFileDialog.h"

namespace fwx {

class LacksTableModel;
class LacksSortFilter;
class WhoCanGivePanel;
struct Session;

// Who lacks what among the players in a game: a line per player with how many of the others'
// courses he lacks, the courses they all have, and a table of the courses that stop the game,
// with a mark per player. The courses one player lacks can be copied or saved, to send to the
// others as the list of what he needs; below, who can give him which of them, with a message
// to each friend asking for what that friend has.
class WhoLacksWhatWindow : public QWidget {
  Q_OBJECT

 public:
  WhoLacksWhatWindow(Session& session, WhoLacksWhat lacks, QWidget* parent = nullptr);
  ~WhoLacksWhatWindow() override;

  // Colours the texts with the colour number read for this opening.
  void load(int textColour);

  // Where the Save... commands ask for the file (a file dialog unless told otherwise).
  void askWhereToSaveWith(SaveFileQuestion question);

 private:
  void buildLayout();
  void onFilterTyped();
  void applyFilter();
  void showShownCount();
  void showChosenPlayer();
  std::size_t chosenPlayer() const;
  void onCopyClicked();
  void onSaveClicked();

  Session& session_;
  WhoLacksWhat lacks_;
  SaveFileQuestion askWhereToSave_;
  LacksTableModel* model_;
  LacksSortFilter* sorted_;
  QGroupBox* summaryFrame_;
  QLabel* playerLines_;
  QLabel* commonLine_;
  QLabel* allAlike_;
  QGroupBox* coursesFrame_;
  QLabel* filterLabel_;
  QLineEdit* filterBox_;
  QTimer* filterPause_;
  QTableView* table_;
  QLabel* shownCount_;
  QGroupBox* chosenFrame_;
  QComboBox* playerChoice_;
  QLabel* chosenLacks_;
  QPushButton* copyButton_;
  QPushButton* saveButton_;
  QLabel* savedNote_;
  WhoCanGivePanel* whoCanGive_;
  QPushButton* closeButton_;
};

}  // namespace fwx
