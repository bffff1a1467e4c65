/*
 * Shows, for one player, each course he lacks with the players who hold it, and lets the user pick
 * a friend and copy or save a message asking that friend for his courses. showPlayer recomputes
 * lacked_ and friends_ from the shared lacks table, then refills the givers text and the friend
 * combo box. showFriend enables the controls and names the copy button from the current choice.
 * Copy and save both build the message in chosenMessage, which looks up friends_ by the combo
 * box's current index, so the combo box items must stay in friends_ order.
 */
#include "lacks/ui/WhoCanGivePanel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "platform/Messages.h"
#include "platform/files/TextFile.h"
#include "text/Cp1252.h"
#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"
#include "widgets/ReportTable.h"

namespace fwx {

namespace {

// "1 course", "12 courses".
QString coursesCount(std::size_t count) {
  // Any count but one takes the plural, zero too: 0 gives "0 courses".
  return count == 1 ? QStringLiteral("1 course") : QStringLiteral("%1 courses").arg(count);
}

}  // namespace

// lacks_ is held by reference, so the WhoLacksWhat passed in must outlive the panel; rows_ is kept
// and handed to whoCanGive on every showPlayer. Every widget is made with the panel as parent, so
// Qt deletes them with it.
WhoCanGivePanel::WhoCanGivePanel(Messages& messages, const WhoLacksWhat& lacks, std::vector<std::size_t> rows,
                                 QWidget* parent)
    : QGroupBox(parent),
      messages_(messages),
      lacks_(lacks),
      rows_(std::move(rows)),
      askWhereToSave_(saveFileDialog(QStringLiteral("Text files (*.txt)"))),
      giversView_(named(new QPlainTextEdit(this), "giversView")),
      friendLabel_(named(new QLabel(QStringLiteral("Ask:"), this), "friendLabel")),
      friendChoice_(named(new QComboBox(this), "friendChoice")),
      copyButton_(named(new QPushButton(this), "copyMessageButton")),
      saveButton_(named(new QPushButton(kSaveCommand, this), "saveMessageButton")),
      note_(plainText(named(new QLabel(this), "askNote"))) {
  setObjectName(QStringLiteral("whoCanGiveFrame"));
  giversView_->setReadOnly(true);
  giversView_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A few lines show; more scroll, so the table above keeps its room.
  giversView_->setFixedHeight(giversView_->fontMetrics().lineSpacing() * 4 + 2 * giversView_->frameWidth() + 8);
  friendLabel_->setBuddy(friendChoice_);
  friendChoice_->setToolTip(QStringLiteral("The friend to ask for the courses he has"));
  saveButton_->setToolTip(QStringLiteral("Saves the message for the chosen friend as a text file"));
  note_->setWordWrap(true);
  // Selectable so the saved path in a confirmation can be copied.
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* askRow = new QHBoxLayout;
  askRow->addWidget(friendLabel_);
  askRow->addWidget(friendChoice_, 1);
  askRow->addWidget(copyButton_);
  askRow->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(giversView_);
  layout->addLayout(askRow);
  layout->addWidget(note_);

  // A new friend clears the note, which told of the copy or save for the previous one.
  connect(friendChoice_, &QComboBox::currentIndexChanged, this, [this] {
    note_->clear();
    showFriend();
  });
  connect(copyButton_, &QPushButton::clicked, this, &WhoCanGivePanel::onCopyClicked);
  connect(saveButton_, &QPushButton::clicked, this, &WhoCanGivePanel::onSaveClicked);
}

void WhoCanGivePanel::load(int textColour) {
  applyTextColour({this, friendLabel_, note_}, textColour);
  keepDefaultTextColour({giversView_, friendChoice_});
}

void WhoCanGivePanel::showPlayer(std::size_t player) {
  player_ = player;
  // lacked_ and friends_ are rebuilt together, so the combo box filled below and chosenMessage
  // always index the same friend list.
  lacked_ = whoCanGive(lacks_.table, player, rows_);
  friends_ = friendsWhoCanGive(lacked_);
  const QString name = toQt(GameText{lacks_.players[player]});
  setTitle(QStringLiteral("Who can give %1 what").arg(name));

  QStringList lines;
  lines.reserve(static_cast<qsizetype>(lacked_.size()));
  for (const auto& course : lacked_) lines << toQt(GameText{giversLine(course, lacks_.players)});
  // With nothing lacked, the view shows a sentence in place of an empty box.
  giversView_->setPlainText(lacked_.empty() ? QStringLiteral("%1 lacks nothing the others have.").arg(name)
                                            : lines.join(QLatin1Char('\n')));

  // Blocks currentIndexChanged while the combo box is cleared and refilled, so the friend lambda
  // does not run once per item; showFriend is called once below instead. After the refill the
  // first friend is current, or the index is -1 when friends_ is empty.
  const QSignalBlocker quiet(friendChoice_);
  friendChoice_->clear();
  for (const std::size_t giver : friends_) friendChoice_->addItem(toQt(GameText{lacks_.players[giver]}));
  note_->clear();
  showFriend();
}

QString WhoCanGivePanel::chosenFriendName() const { return friendChoice_->currentText(); }

void WhoCanGivePanel::showFriend() {
  // currentIndex is -1 only when no friend can give anything; the choice and both buttons are then
  // disabled together.
  const bool any = friendChoice_->currentIndex() >= 0;
  friendChoice_->setEnabled(any);
  copyButton_->setEnabled(any);
  saveButton_->setEnabled(any);
  copyButton_->setText(any ? QStringLiteral("Copy Message for %1").arg(chosenFriendName())
                           : QStringLiteral("Copy Message"));
  copyButton_->setToolTip(QStringLiteral("Copies a message asking for the courses the chosen friend has"));
}

Lines WhoCanGivePanel::chosenMessage() const {
  // Needs a current friend: both callers return early when the index is negative. The index picks
  // from friends_ because the combo box was filled in that order.
  const std::size_t giver = friends_[static_cast<std::size_t>(friendChoice_->currentIndex())];
  return askMessage(lacks_.players[player_], lacks_.players[giver], coursesToAsk(lacked_, giver));
}

void WhoCanGivePanel::onCopyClicked() {
  if (friendChoice_->currentIndex() < 0) return;
  const std::size_t giver = friends_[static_cast<std::size_t>(friendChoice_->currentIndex())];
  // The number of courses asked for, shown in the note after copying.
  const std::size_t asked = coursesToAsk(lacked_, giver).size();
  QStringList lines;
  for (const auto& line : chosenMessage()) lines << toQt(GameText{line});
  // The clipboard holds Unicode text: a course's accented letters paste as they show.
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
  note_->setText(QStringLiteral("Copied the message for %1 (%2): paste it where you write to %1.")
                     .arg(chosenFriendName(), coursesCount(asked)));
}

void WhoCanGivePanel::onSaveClicked() {
  if (friendChoice_->currentIndex() < 0) return;
  const QString giver = chosenFriendName();
  const QString suggested = suggestedSavePath(QStringLiteral("Message for %1.txt").arg(giver));
  const QString picked = askWhereToSave_(this, QStringLiteral("Save the message for %1").arg(giver), suggested);
  // An empty path means the question was cancelled: nothing is written and the note stays.
  if (picked.isEmpty()) return;
  // Written whole or not at all, as the program's other text files.
  if (const Status written = writeTextLines(localFilePath(picked), chosenMessage()); !written) {
    // The note is cleared so no earlier confirmation stays beside the failure; the error text is
    // converted to Cp1252 for messages_.
    note_->clear();
    messages_.show("The message for " + fromQt(giver).bytes + " cannot be saved.",
                   utf8ToCp1252(written.error().message));
    return;
  }
  note_->setText(savedConfirmation(QStringLiteral("the message for %1").arg(giver), picked));
}

}  // namespace fwx
