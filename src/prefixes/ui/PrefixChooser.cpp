/*
 * Builds the chooser that lists the prefixes where the game was found, with their course and
 * library counts, and reports the user's pick through prefixChosen or folderPicked. The text and
 * buttons follow ChooserContent: withoutGame adds its own explanation and an Open This One Anyway
 * button, openNow marks and selects the row of the prefix already open, and passedOver lists the
 * prefixes that could not be read. Every way of choosing emits a signal and then accepts; the
 * leave button rejects.
 */
#include "prefixes/ui/PrefixChooser.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

namespace fwx {

namespace {

// The column indexes, in the same order as the header labels set in the constructor.
enum Column { Launcher, Courses, Libraries, Path };

QString count(const std::optional<AddOnCounts>& counts, std::size_t AddOnCounts::*which) {
  // The member pointer picks which count to show; when the counts are not known, the cell shows
  // "?".
  return counts ? QString::number((*counts).*which) : QStringLiteral("?");
}

QString explanation(const ChooserContent& content) {
  const std::size_t found = content.entries.size();
  // With withoutGame set, the second paragraph depends on whether other prefixes were found; for
  // example, no entries gives "not found in any other Wine prefix either".
  if (content.withoutGame) {
    const QString notHere =
        QStringLiteral(
            "The golf game is not installed in the Wine prefix %1: its registry holds no key of the game. "
            "Nothing has been written there.\n\n")
            .arg(displayPath(content.withoutGame->root));
    return notHere + (found == 0 ? QStringLiteral("The game was not found in any other Wine prefix either. Open this "
                                                  "one anyway, or choose another folder:")
                                 : QStringLiteral("The game is installed in the Wine prefixes below. Open one of them, "
                                                  "or this one anyway:"));
  }
  return found == 1 ? QStringLiteral("The game is installed in this Wine prefix. Open it, or choose another folder:")
                    : QStringLiteral("The game is installed in %1 Wine prefixes. Choose the one to open:").arg(found);
}

// Whether two paths name the same folder, however they are spelt.
bool samePlace(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  // Equal paths match without asking the system; equivalent reports false, with the error set,
  // when either path cannot be looked at.
  return one == other || std::filesystem::equivalent(one, other, error);
}

}  // namespace

QString passedOverText(const std::vector<PassedOverPrefix>& passedOver) {
  QStringList lines;
  // One line per passed-over prefix, in the scan's order; an empty list gives an empty text, and
  // callers hide the label when that happens.
  for (const auto& prefix : passedOver) lines << QStringLiteral("Not read: ") + QString::fromStdString(prefix.reason);
  return lines.join(QLatin1Char('\n'));
}

PrefixChooser::PrefixChooser(ChooserContent content, Messages& messages, FolderQuestion askFolder,
                             const QString& leaveText, QWidget* parent)
    : QDialog(parent),
      content_(std::move(content)),
      messages_(messages),
      askFolder_(std::move(askFolder)),
      prefixes_(named(new QTreeWidget(this), "Prefixes")),
      open_(named(new QPushButton(QStringLiteral("Open"), this), "Open")) {
  setObjectName(QStringLiteral("PrefixChooser"));
  setWindowTitle(kTitle);

  auto* text = plainText(named(new QLabel(explanation(content_), this), "Explanation"));
  text->setWordWrap(true);

  prefixes_->setHeaderLabels(
      {QStringLiteral("Launcher"), QStringLiteral("Courses"), QStringLiteral("Libraries"), QStringLiteral("Path")});
  prefixes_->setRootIsDecorated(false);
  prefixes_->setAllColumnsShowFocus(true);
  prefixes_->setUniformRowHeights(true);
  // One row per entry, in the same order, so a row's index is its index in content_.entries.
  for (const auto& entry : content_.entries) {
    auto* row = new QTreeWidgetItem(prefixes_);
    row->setText(Launcher, entry.prefix.origin);
    row->setText(Courses, count(entry.counts, &AddOnCounts::courses));
    row->setText(Libraries, count(entry.counts, &AddOnCounts::libraries));
    row->setText(Path, displayPath(entry.prefix.root));
    row->setTextAlignment(Courses, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(Libraries, Qt::AlignRight | Qt::AlignVCenter);
    row->setToolTip(Path, row->text(Path));
    // Each matching row is marked and made current, so when several match, the last one ends up
    // selected.
    if (content_.openNow && samePlace(entry.prefix.root, *content_.openNow)) markOpenNow(*row);
  }
  for (int column : {Launcher, Courses, Libraries}) prefixes_->resizeColumnToContents(column);
  // When no row is open now, the first row is selected so that Open and Enter work at once.
  if (prefixes_->currentItem() == nullptr && prefixes_->topLevelItemCount() > 0) {
    prefixes_->setCurrentItem(prefixes_->topLevelItem(0));
  }
  prefixes_->setVisible(!content_.entries.empty());

  auto* notRead = plainText(named(new QLabel(passedOverText(content_.passedOver), this), "NotRead"));
  notRead->setWordWrap(true);
  notRead->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notRead->setVisible(!content_.passedOver.empty());

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(open_, QDialogButtonBox::AcceptRole);
  // With no rows there is nothing to open, so Open starts disabled.
  open_->setEnabled(!content_.entries.empty());
  QPushButton* anyway = nullptr;
  if (content_.withoutGame) {
    anyway =
        named(buttons->addButton(QStringLiteral("Open This One Anyway"), QDialogButtonBox::ActionRole), "OpenAnyway");
  }
  auto* other =
      named(buttons->addButton(QStringLiteral("Other Folder..."), QDialogButtonBox::ActionRole), "OtherFolder");
  auto* cancel = named(buttons->addButton(leaveText, QDialogButtonBox::RejectRole), "Leave");
  (content_.entries.empty() && anyway != nullptr ? anyway : open_)->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(prefixes_, 1);
  layout->addWidget(notRead);
  // Without the list, the stretch takes the spare height and keeps the buttons at the bottom.
  if (content_.entries.empty()) layout->addStretch(1);
  layout->addWidget(buttons);
  resize(820, 320);

  connect(open_, &QPushButton::clicked, this, &PrefixChooser::openSelected);
  // Double-clicking a row, or pressing Enter on it, opens it just as the Open button does.
  connect(prefixes_, &QTreeWidget::itemActivated, this, &PrefixChooser::openSelected);
  if (anyway != nullptr) {
    connect(anyway, &QPushButton::clicked, this, [this] {
      // The button exists only when withoutGame is set, so dereferencing it here is sound.
      Q_EMIT prefixChosen(*content_.withoutGame);
      accept();
    });
  }
  connect(other, &QPushButton::clicked, this, &PrefixChooser::pickFolder);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrefixChooser::openSelected() {
  const int row = prefixes_->indexOfTopLevelItem(prefixes_->currentItem());
  // With no current item the index is -1; the upper bound guards against rows that have no entry.
  if (row < 0 || static_cast<std::size_t>(row) >= content_.entries.size()) return;
  Q_EMIT prefixChosen(content_.entries[static_cast<std::size_t>(row)].prefix);
  accept();
}

void PrefixChooser::markOpenNow(QTreeWidgetItem& row) {
  row.setText(Launcher, row.text(Launcher) + QStringLiteral(" (open now)"));
  // Every column is made bold, not just the launcher name.
  for (int column = 0; column < prefixes_->columnCount(); ++column) {
    QFont font = row.font(column);
    font.setBold(true);
    row.setFont(column, font);
  }
  prefixes_->setCurrentItem(&row);
}

void PrefixChooser::pickFolder() {
  PrefixChoice choice;
  if (!acceptPickedFolder(askFolder_(this), messages_, choice)) {
    // Back where the player was: on the list, ready for the arrow keys and Enter.
    if (!content_.entries.empty()) prefixes_->setFocus(Qt::OtherFocusReason);
    return;
  }
  Q_EMIT folderPicked(choice);
  accept();
}

}  // namespace fwx
