#include "prefixes/ui/PrefixChooser.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/Named.h"

namespace fwx {

namespace {

enum Column { Launcher, Courses, Libraries, Path };

QString count(const std::optional<AddOnCounts>& counts, std::size_t AddOnCounts::*which) {
  return counts ? QString::number((*counts).*which) : QStringLiteral("?");
}

}  // namespace

PrefixChooser::PrefixChooser(const std::vector<ChooserEntry>& entries, Messages& messages, FolderQuestion askFolder,
                             const QString& leaveText, QWidget* parent)
    : QDialog(parent),
      entries_(entries),
      messages_(messages),
      askFolder_(std::move(askFolder)),
      prefixes_(named(new QTreeWidget(this), "Prefixes")),
      open_(named(new QPushButton(QStringLiteral("Open"), this), "Open")) {
  setObjectName(QStringLiteral("PrefixChooser"));
  setWindowTitle(kTitle);

  auto* explanation = named(new QLabel(this), "Explanation");
  explanation->setText(entries_.size() == 1
                           ? QStringLiteral("The game is installed in this Wine prefix. Open it, or choose another folder:")
                           : QStringLiteral("The game is installed in %1 Wine prefixes. Choose the one to open:")
                                 .arg(entries_.size()));
  explanation->setWordWrap(true);

  prefixes_->setHeaderLabels(
      {QStringLiteral("Launcher"), QStringLiteral("Courses"), QStringLiteral("Libraries"), QStringLiteral("Path")});
  prefixes_->setRootIsDecorated(false);
  prefixes_->setAllColumnsShowFocus(true);
  prefixes_->setUniformRowHeights(true);
  for (const auto& entry : entries_) {
    auto* row = new QTreeWidgetItem(prefixes_);
    row->setText(Launcher, entry.prefix.origin);
    row->setText(Courses, count(entry.counts, &AddOnCounts::courses));
    row->setText(Libraries, count(entry.counts, &AddOnCounts::libraries));
    row->setText(Path, QString::fromStdString(entry.prefix.root.string()));
    row->setTextAlignment(Courses, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(Libraries, Qt::AlignRight | Qt::AlignVCenter);
    row->setToolTip(Path, row->text(Path));
  }
  for (int column : {Launcher, Courses, Libraries}) prefixes_->resizeColumnToContents(column);
  if (prefixes_->topLevelItemCount() > 0) prefixes_->setCurrentItem(prefixes_->topLevelItem(0));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(open_, QDialogButtonBox::AcceptRole);
  auto* other = named(buttons->addButton(QStringLiteral("Other Folder..."), QDialogButtonBox::ActionRole), "OtherFolder");
  auto* cancel = named(buttons->addButton(leaveText, QDialogButtonBox::RejectRole), "Leave");
  open_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addWidget(prefixes_, 1);
  layout->addWidget(buttons);
  resize(820, 320);

  connect(open_, &QPushButton::clicked, this, &PrefixChooser::openSelected);
  connect(prefixes_, &QTreeWidget::itemActivated, this, &PrefixChooser::openSelected);
  connect(other, &QPushButton::clicked, this, &PrefixChooser::pickFolder);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrefixChooser::openSelected() {
  const int row = prefixes_->indexOfTopLevelItem(prefixes_->currentItem());
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return;
  Q_EMIT prefixChosen(entries_[static_cast<std::size_t>(row)].prefix);
  accept();
}

void PrefixChooser::pickFolder() {
  PrefixChoice choice;
  if (!acceptPickedFolder(askFolder_(this), messages_, choice)) return;
  Q_EMIT prefixChosen(choice);
  accept();
}

}  // namespace fwx
