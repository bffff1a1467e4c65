#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "filetime/DateChangeRequest.h"
#include "filetime/DateEntryCheck.h"

namespace fwx {

struct Session;

// The date changer: the user types a new date and time for one library file, which becomes
// the file's last write time.
class DateChangerDialog : public QWidget {
  Q_OBJECT

 public:
  DateChangerDialog(Session& session, DateChangeRequest request, QWidget* parent = nullptr);

  // Colours the captions with the colour number read for this opening.
  void load(int textColour);

 Q_SIGNALS:
  // A valid date was entered and the file's date was set, or setting it failed; either way
  // the user has been told and the window closes next.
  void dateChangeAttempted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void onChangeDateClicked();
  QLineEdit* boxOf(DateBox box) const;
  DateEntry enteredDate() const;

  Session& session_;
  const DateChangeRequest request_;

  QGroupBox* libraryNameFrame_;
  QLabel* libraryName_;
  QGroupBox* filePathFrame_;
  QLabel* filePath_;
  QGroupBox* currentDateFrame_;
  QLabel* currentDate_;
  QGroupBox* newDateFrame_;
  QLabel* dateHelp_;
  QLabel* timeHelp_;
  QLabel* dayCaption_;
  QLabel* monthCaption_;
  QLabel* yearCaption_;
  QLabel* hourCaption_;
  QLabel* minuteCaption_;
  QLabel* secondCaption_;
  QLineEdit* dayBox_;
  QLabel* daySeparator_;
  QLineEdit* monthBox_;
  QLabel* monthSeparator_;
  QLineEdit* yearBox_;
  QLineEdit* hourBox_;
  QLabel* hourSeparator_;
  QLineEdit* minuteBox_;
  QLabel* minuteSeparator_;
  QLineEdit* secondBox_;
  QPushButton* cancelButton_;
  QPushButton* changeDateButton_;
};

}  // namespace fwx
