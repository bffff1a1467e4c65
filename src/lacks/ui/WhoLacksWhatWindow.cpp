/*
 * Builds the Who Lacks What window from a WhoLacksWhat it owns: a line per player, the courses in
 * common, a sortable and filterable table, a player choice with copy and save of that player's
 * lacked courses, and a WhoCanGivePanel kept in step with that choice. The table model, the panel
 * and the sort filter all read lacks_, so lacks_ must be built before them and live as long as the
 * window. Filter typing is throttled by a single-shot timer, and applyFilter carries the selection
 * across each refilter through the rows of the table beneath. Changing the player refreshes his
 * line, the buttons and the panel.
 */
#include "lacks/ui/WhoLacksWhatWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "appearance/ui/TextColour.h"
#include "lacks/ui/LacksTableModel.h"
#include "lacks/ui/WhoCanGivePanel.h"
#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "text/Cp1252.h"
#include "widgets/DialogKeys.h"
#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"
#include "widgets/ReportTable.h"

namespace fwx {

namespace {

// A named label, word-wrapped, for the summary and note texts.
QLabel* label(const char* name, const QString& text, QWidget* parent) {
  // Its texts hold players' names and paths.
  auto* made = plainText(named(new QLabel(text, parent), name));
  made->setWordWrap(true);
  return made;
}

// How long typing may pause before the filter follows the keys typed after the first.
constexpr std::chrono::milliseconds kTypingPause{150};

// "1 course", "12 courses".
QString coursesCount(std::size_t count) {
  // Any count but one takes the plural, zero too: 0 gives "0 courses".
  return count == 1 ? QStringLiteral("1 course") : QStringLiteral("%1 courses").arg(count);
}

}  // namespace

// Member order matters: lacks_ is moved in before model_ is built over it, sorted_ wraps model_,
// and whoCanGive_ is given model_->tableRowsByName(), so model_ must exist before the panel.
WhoLacksWhatWindow::WhoLacksWhatWindow(Session& session, WhoLacksWhat lacks, QWidget* parent)
    : QWidget(parent),
      session_(session),
      lacks_(std::move(lacks)),
      askWhereToSave_(saveFileDialog(QStringLiteral("Course lists (*.csv)"))),
      model_(new LacksTableModel(lacks_, this)),
      sorted_(new LacksSortFilter(*model_, this)),
      summaryFrame_(named(new QGroupBox(QStringLiteral("Players In Game"), this), "summaryFrame")),
      playerLines_(label("playerLines", {}, summaryFrame_)),
      commonLine_(label("commonLine", {}, summaryFrame_)),
      allAlike_(label("allAlike", QStringLiteral("Every player has the same courses: nobody lacks anything."),
                      summaryFrame_)),
      coursesFrame_(
          named(new QGroupBox(QStringLiteral("Courses some players have and others lack"), this), "coursesFrame")),
      filterLabel_(named(new QLabel(QStringLiteral("Show courses containing:"), coursesFrame_), "filterLabel")),
      filterBox_(named(new QLineEdit(coursesFrame_), "filterBox")),
      filterPause_(named(new QTimer(this), "filterPause")),
      table_(named(new QTableView(coursesFrame_), "lacksTable")),
      shownCount_(label("shownCount", {}, coursesFrame_)),
      chosenFrame_(named(new QGroupBox(QStringLiteral("The courses one player lacks, to ask the others for"), this),
                         "chosenFrame")),
      playerChoice_(named(new QComboBox(chosenFrame_), "playerChoice")),
      chosenLacks_(label("chosenLacks", {}, chosenFrame_)),
      copyButton_(named(new QPushButton(QStringLiteral("Copy"), chosenFrame_), "copyButton")),
      saveButton_(named(new QPushButton(kSaveCommand, chosenFrame_), "saveButton")),
      savedNote_(label("savedNote", {}, chosenFrame_)),
      whoCanGive_(new WhoCanGivePanel(session.messages, lacks_, model_->tableRowsByName(), this)),
      closeButton_(named(new QPushButton(QStringLiteral("Close"), this), "closeButton")) {
  setObjectName(QStringLiteral("whoLacksWhatWindow"));
  setWindowTitle(QStringLiteral("Who Lacks What"));

  const LacksTable& table = lacks_.table;
  QStringList lines;
  for (std::size_t player = 0; player < lacks_.players.size(); ++player) {
    lines << toQt(GameText{playerLacksLine(lacks_.players[player], table.lackedPerPlayer[player])});
    playerChoice_->addItem(toQt(GameText{lacks_.players[player]}));
  }
  // The player's own courses to ask for first, when he is in the game.
  playerChoice_->setCurrentIndex(static_cast<int>(openingPlayer(lacks_.players, session_.playerName)));
  playerLines_->setText(lines.join(QLatin1Char('\n')));
  commonLine_->setText(QString::fromStdString(coursesInCommonLine(table.commonCourses.size())));
  // How this count differs from COMPARE's is for the curious, on hover and with What's This,
  // not on the window's face.
  const QString counting = QStringLiteral(
      "Each course in common counts once here; the \"Matching\" count of COMPARE counts a course as often as "
      "the first player's list repeats it. Blank lines in a list are not courses here.");
  commonLine_->setToolTip(counting);
  commonLine_->setWhatsThis(counting);
  // The sentence that nobody lacks anything shows only when the table has no courses.
  allAlike_->setVisible(table.courses.empty());

  filterBox_->setPlaceholderText(QStringLiteral("part of a course name, any letter case"));
  filterBox_->setClearButtonEnabled(true);
  copyButton_->setToolTip(QStringLiteral("Copies the courses the chosen player lacks, one a line"));
  saveButton_->setToolTip(QStringLiteral("Saves the courses the chosen player lacks as a list, one course a line"));
  savedNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_->setModel(sorted_);
  // Sorted by course name at first, in one sort (turning sorting on sorts by the indicator).
  table_->horizontalHeader()->setSortIndicator(model_->courseColumn(), Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  setUpReportTable(table_);
  // Column sizes from the headers alone: measuring tens of thousands of cells would cost more
  // than the whole table.
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(model_->courseColumn(), QHeaderView::Stretch);
  const QFontMetrics metrics = header->fontMetrics();
  // Each column from 1 on gets room for its title or the kLacks mark, whichever is wider, plus
  // four average characters: a 40-pixel title, a 30-pixel mark and 7-pixel characters give 40 + 28
  // = 68 pixels.
  for (int column = 1; column < model_->columnCount(); ++column) {
    const QString title = model_->headerData(column, Qt::Horizontal).toString();
    const int width = std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(LacksTableModel::kLacks));
    header->resizeSection(column, width + 4 * metrics.averageCharWidth());
  }

  // The layout first, then the count and the chosen player's line and panel are filled, before any
  // signal is connected.
  buildLayout();
  showShownCount();
  showChosenPlayer();

  filterPause_->setSingleShot(true);
  filterPause_->setInterval(kTypingPause);
  connect(filterBox_, &QLineEdit::textChanged, this, &WhoLacksWhatWindow::onFilterTyped);
  // When typing pauses: if the filter already matches the box, the timer stops here; otherwise the
  // filter is applied and the timer restarts. Typing "ab" quickly applies "a" at once, waits out
  // "b", applies "ab" on the timeout, and the next timeout finds nothing new and stops, so the
  // next key filters at once again.
  connect(filterPause_, &QTimer::timeout, this, [this] {
    if (filterBox_->text() == sorted_->courseFilter()) return;
    applyFilter();
    filterPause_->start();
  });
  // A new player clears the note, which told of the copy or save for the previous one.
  connect(playerChoice_, &QComboBox::currentIndexChanged, this, [this] {
    savedNote_->clear();
    showChosenPlayer();
  });
  connect(copyButton_, &QPushButton::clicked, this, &WhoLacksWhatWindow::onCopyClicked);
  connect(saveButton_, &QPushButton::clicked, this, &WhoLacksWhatWindow::onSaveClicked);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, closeButton_, closeButton_);
}

WhoLacksWhatWindow::~WhoLacksWhatWindow() = default;

void WhoLacksWhatWindow::buildLayout() {
  auto* summary = new QVBoxLayout(summaryFrame_);
  summary->addWidget(playerLines_);
  summary->addWidget(commonLine_);
  summary->addWidget(allAlike_);

  auto* filter = new QHBoxLayout;
  filter->addWidget(filterLabel_);
  filter->addWidget(filterBox_, 1);
  auto* courses = new QVBoxLayout(coursesFrame_);
  courses->addLayout(filter);
  courses->addWidget(table_, 1);
  courses->addWidget(shownCount_);

  auto* chosenRow = new QHBoxLayout;
  chosenRow->addWidget(playerChoice_);
  chosenRow->addWidget(chosenLacks_, 1);
  chosenRow->addWidget(copyButton_);
  chosenRow->addWidget(saveButton_);
  auto* chosen = new QVBoxLayout(chosenFrame_);
  chosen->addLayout(chosenRow);
  chosen->addWidget(savedNote_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summaryFrame_);
  layout->addWidget(coursesFrame_, 1);
  layout->addWidget(chosenFrame_);
  layout->addWidget(whoCanGive_);
  layout->addWidget(closeButton_, 0, Qt::AlignHCenter);
  // The window's opening size; the course table takes the stretch.
  resize(760, 720);
}

void WhoLacksWhatWindow::load(int textColour) {
  applyTextColour({summaryFrame_, playerLines_, commonLine_, allAlike_, coursesFrame_, filterLabel_, shownCount_,
                   chosenFrame_, chosenLacks_, savedNote_},
                  textColour);
  // The table, the filter box and the player choice sit in coloured frames but keep their
  // own colours, as list boxes do.
  keepDefaultTextColour({filterBox_, table_, playerChoice_});
  // The panel colours its own texts with the same colour number.
  whoCanGive_->load(textColour);
}

void WhoLacksWhatWindow::askWhereToSaveWith(SaveFileQuestion question) {
  // The question is copied into the window's member before being moved into the panel, so both
  // Save... commands ask the same way.
  askWhereToSave_ = question;
  whoCanGive_->askWhereToSaveWith(std::move(question));
}

std::size_t WhoLacksWhatWindow::chosenPlayer() const {
  // An index of -1, when the choice has no item, becomes 0.
  return static_cast<std::size_t>(std::max(playerChoice_->currentIndex(), 0));
}

void WhoLacksWhatWindow::onFilterTyped() {
  // The first key filters at once; the keys that follow it closely wait until typing pauses,
  // so a word typed over a long table costs one filter more, not one a key.
  if (filterPause_->isActive()) {
    filterPause_->start();
    return;
  }
  applyFilter();
  filterPause_->start();
}

void WhoLacksWhatWindow::applyFilter() {
  // The selected courses and the current one stay so where they are still shown.
  QItemSelectionModel* selection = table_->selectionModel();
  std::vector<int> selected;
  // Selected and current rows are recorded as rows of the table beneath, since the shown row
  // numbers change once the filter does.
  for (const QModelIndex& row : selection->selectedRows()) selected.push_back(sorted_->tableRowAt(row.row()));
  const QModelIndex currentIndex = table_->currentIndex();
  const int current = currentIndex.isValid() ? sorted_->tableRowAt(currentIndex.row()) : -1;

  sorted_->setCourseFilter(filterBox_->text());

  // With nothing selected and no current cell there is nothing to restore.
  if (!selected.empty() || current >= 0) {
    // shownPlaces gives each table row its shown row, or a negative number when the filter hides
    // it; hidden rows drop out of the selection.
    const std::vector<int> places = sorted_->shownPlaces();
    std::vector<int> kept;
    for (const int row : selected) {
      if (places[static_cast<std::size_t>(row)] >= 0) kept.push_back(places[static_cast<std::size_t>(row)]);
    }
    // Sorted so adjacent shown rows can be joined into ranges.
    std::sort(kept.begin(), kept.end());
    QItemSelection rows;
    const int lastColumn = sorted_->columnCount() - 1;
    // Runs of consecutive rows become one range each: kept rows 2, 3, 4 and 7 give the ranges 2 to
    // 4 and 7 to 7, two selections instead of four. Each range spans every column, so whole rows
    // are selected.
    for (std::size_t from = 0; from < kept.size();) {
      std::size_t to = from;
      while (to + 1 < kept.size() && kept[to + 1] == kept[to] + 1) ++to;
      rows.select(sorted_->index(kept[from], 0), sorted_->index(kept[to], lastColumn));
      from = to + 1;
    }
    // ClearAndSelect replaces whatever selection the filter left; when every selected row is now
    // hidden, the selection ends up empty.
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
    // The current cell returns to the same column only when its row is still shown; NoUpdate keeps
    // the selection just made.
    if (current >= 0 && places[static_cast<std::size_t>(current)] >= 0) {
      selection->setCurrentIndex(sorted_->index(places[static_cast<std::size_t>(current)], currentIndex.column()),
                                 QItemSelectionModel::NoUpdate);
    }
  }
  showShownCount();
}

void WhoLacksWhatWindow::showShownCount() {
  const int shown = sorted_->rowCount();
  const auto all = static_cast<std::size_t>(model_->rowCount());
  // All shown gives "12 courses"; a filter showing 5 of them gives "5 of 12 courses shown".
  shownCount_->setText(shown == model_->rowCount()
                           ? coursesCount(all)
                           : QStringLiteral("%1 of %2 shown").arg(shown).arg(coursesCount(all)));
}

void WhoLacksWhatWindow::showChosenPlayer() {
  const std::size_t player = chosenPlayer();
  // The count comes from the table; with nothing lacked, Copy and Save are disabled, as there is
  // no list to give.
  const std::size_t lacked = lacks_.table.lackedPerPlayer[player];
  chosenLacks_->setText(toQt(GameText{playerLacksLine(lacks_.players[player], lacked)}));
  copyButton_->setEnabled(lacked > 0);
  saveButton_->setEnabled(lacked > 0);
  // The panel below follows every change of player, including the first one made by the
  // constructor.
  whoCanGive_->showPlayer(player);
}

void WhoLacksWhatWindow::onCopyClicked() {
  // The courses come as string views, each copied into a string for the conversion to Qt text.
  const auto lacked = model_->coursesLackedBy(chosenPlayer());
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(lacked.size()));
  for (std::string_view course : lacked) lines << toQt(GameText{std::string(course)});
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
  // The note tells the number copied: 3 courses gives "Copied 3 courses.".
  savedNote_->setText(QStringLiteral("Copied %1.").arg(coursesCount(lacked.size())));
}

void WhoLacksWhatWindow::onSaveClicked() {
  const std::string& player = lacks_.players[chosenPlayer()];
  const QString suggested = suggestedSavePath(QStringLiteral("Courses %1 lacks.csv").arg(toQt(GameText{player})));
  const QString picked =
      askWhereToSave_(this, QStringLiteral("Save the courses %1 lacks").arg(toQt(GameText{player})), suggested);
  // An empty path means the question was cancelled: nothing is read or written.
  if (picked.isEmpty()) return;

  const auto lacked = model_->coursesLackedBy(chosenPlayer());
  // The views are copied into strings for writeTextLines.
  const Lines lines(lacked.begin(), lacked.end());
  // Whole or not at all: a list cut short would ask the others for too little.
  if (const Status written = writeTextLines(localFilePath(picked), lines); !written) {
    // The note is cleared so no earlier confirmation stays beside the failure; the error text is
    // converted to Cp1252 for the message.
    savedNote_->clear();
    session_.messages.show("The courses " + player + " lacks cannot be saved.", utf8ToCp1252(written.error().message));
    return;
  }
  // The confirmation counts the lines written, so 3 courses saved gives "3 courses" with the
  // chosen path.
  savedNote_->setText(savedConfirmation(coursesCount(lines.size()), picked));
}

}  // namespace fwx
