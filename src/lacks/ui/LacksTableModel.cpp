/*
 * Presents a LacksTable to Qt views in two layers. LacksTableModel maps its rows to table rows in
 * course-name order and serves the course, player and lacking-count columns. LacksSortFilter keeps
 * its own sorted and filtered list of model rows and forwards every cell to the model. The model
 * holds only a reference to the table, so the WhoLacksWhat must outlive both. Sorting and
 * filtering move int row numbers only; course names are converted once, in the constructor.
 */
#include "lacks/ui/LacksTableModel.h"

#include <QStringMatcher>
#include <algorithm>
#include <numeric>

#include "widgets/ListBox.h"
#include "widgets/QtText.h"
#include "widgets/ReportTable.h"

namespace fwx {

const QString LacksTableModel::kHas = QStringLiteral("has");
const QString LacksTableModel::kLacks = QStringLiteral("LACKS");

LacksTableModel::LacksTableModel(const WhoLacksWhat& lacks, QObject* parent)
    : QAbstractTableModel(parent), table_(lacks.table) {
  for (const auto& player : lacks.players) players_ << toQt(GameText{player});

  // Each name made once, then put in the order of the sorted list boxes.
  const std::size_t rows = table_.courses.size();
  std::vector<QString> names(rows);
  for (std::size_t row = 0; row < rows; ++row) names[row] = toQt(GameText{std::string(table_.courses[row])});
  // tableRows_ holds table rows in name order; courseNames_ is rebuilt in that order, so model row
  // i shows courseNames_[i] and reads table row tableRows_[i].
  tableRows_ = ListBox::sortedOrder(names);
  courseNames_.reserve(rows);
  for (std::size_t row : tableRows_) courseNames_.push_back(std::move(names[row]));
}

int LacksTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(tableRows_.size());
}

int LacksTableModel::columnCount(const QModelIndex& parent) const {
  // Column 0 is the course, columns 1 to the player count are the players, and the last is the
  // lacking count, so 3 players give 5 columns.
  return parent.isValid() ? 0 : static_cast<int>(players_.size()) + 2;
}

QVariant LacksTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column();
  // Only the course column keeps the view's default alignment; counts and marks get their own.
  if (role == Qt::TextAlignmentRole && column != courseColumn()) {
    return column == lackingColumn() ? numberAlignment() : markAlignment();
  }
  if (column == courseColumn()) {
    return role == Qt::DisplayRole ? QVariant(courseNames_[static_cast<std::size_t>(index.row())]) : QVariant();
  }
  const std::size_t row = tableRow(index.row());
  if (column == lackingColumn()) return role == Qt::DisplayRole ? QVariant(table_.lackingCounts[row]) : QVariant();
  // Player columns start at 1, so column 3 reads player 2's flag.
  const bool has = table_.has(row, static_cast<std::size_t>(column - 1));
  if (role == Qt::DisplayRole) return has ? kHas : kLacks;
  // Only a LACKS cell answers the highlight roles; a "has" cell leaves them empty.
  return has ? QVariant() : lackingHighlight(role);
}

QVariant LacksTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (section == courseColumn()) return QStringLiteral("Course");
  if (section == lackingColumn()) return QStringLiteral("Players lacking");
  return players_.value(section - 1);
}

std::vector<std::string_view> LacksTableModel::coursesLackedBy(std::size_t player) const {
  std::vector<std::string_view> lacked;
  lacked.reserve(table_.lackedPerPlayer[player]);
  for (std::size_t row : tableRows_) {
    // Walking tableRows_ yields the lacked courses in course-name order.
    if (!table_.has(row, player)) lacked.push_back(table_.courses[row]);
  }
  return lacked;
}

bool LacksTableModel::rowBefore(int column, int left, int right) const {
  // Model rows are already in name order, so comparing row numbers compares names.
  if (column == courseColumn()) return left < right;
  if (column == lackingColumn()) return table_.lackingCounts[tableRow(left)] < table_.lackingCounts[tableRow(right)];
  const auto player = static_cast<std::size_t>(column - 1);
  // Two equal marks are neither before the other, which leaves them to the stable sort and so in
  // name order.
  return table_.has(tableRow(left), player) && !table_.has(tableRow(right), player);
}

LacksSortFilter::LacksSortFilter(LacksTableModel& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
  sorted_.resize(static_cast<std::size_t>(table.rowCount()));
  std::iota(sorted_.begin(), sorted_.end(), 0);
  shown_ = sorted_;
}

void LacksSortFilter::setCourseFilter(const QString& part) {
  if (part == filter_) return;
  // A longer filter holding the last one only hides more: the rows shown now are enough.
  const bool narrower = !filter_.isEmpty() && part.contains(filter_, Qt::CaseInsensitive);
  filter_ = part;
  beginResetModel();
  // shown_ is passed as a copy because showFiltered clears shown_ before it reads `from`.
  showFiltered(narrower ? std::vector<int>(shown_) : sorted_);
  endResetModel();
}

void LacksSortFilter::showFiltered(const std::vector<int>& from) {
  shown_.clear();
  if (filter_.isEmpty()) {
    shown_ = from;
    return;
  }
  const QStringMatcher matcher(filter_, Qt::CaseInsensitive);
  for (const int row : from) {
    if (matcher.indexIn(table_.courseName(row)) >= 0) shown_.push_back(row);
  }
}

std::vector<int> LacksSortFilter::shownPlaces() const {
  std::vector<int> places(sorted_.size(), -1);
  for (std::size_t place = 0; place < shown_.size(); ++place) {
    // Shown rows {4, 1} give places[4] = 0 and places[1] = 1, and -1 everywhere else.
    places[static_cast<std::size_t>(shown_[place])] = static_cast<int>(place);
  }
  return places;
}

int LacksSortFilter::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int LacksSortFilter::columnCount(const QModelIndex& parent) const { return table_.columnCount(parent); }

QVariant LacksSortFilter::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return table_.data(table_.index(tableRowAt(index.row()), index.column()), role);
}

QVariant LacksSortFilter::headerData(int section, Qt::Orientation orientation, int role) const {
  return table_.headerData(section, orientation, role);
}

void LacksSortFilter::sort(int column, Qt::SortOrder order) {
  // An out-of-range column, such as -1, leaves the order as it is.
  if (column < 0 || column >= columnCount()) return;
  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> rowsBefore;
  rowsBefore.reserve(static_cast<std::size_t>(before.size()));
  // Model rows are taken before sorted_ changes, since tableRowAt reads shown_, which the
  // re-filter below replaces.
  for (const QModelIndex& index : before) rowsBefore.push_back(tableRowAt(index.row()));

  // From the course-name order every time, so equal cells keep the names' order.
  std::iota(sorted_.begin(), sorted_.end(), 0);
  // Ascending by course is the starting order itself. Descending swaps the arguments, so a tie
  // still stays in ascending name order.
  if (column != table_.courseColumn() || order != Qt::AscendingOrder) {
    std::stable_sort(sorted_.begin(), sorted_.end(), [this, column, order](int left, int right) {
      return order == Qt::AscendingOrder ? table_.rowBefore(column, left, right)
                                         : table_.rowBefore(column, right, left);
    });
  }
  showFiltered(sorted_);

  // Whatever the view keeps (its current row, its selection) stays on the same courses.
  const std::vector<int> places = shownPlaces();
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype at = 0; at < before.size(); ++at) {
    const int place = places[static_cast<std::size_t>(rowsBefore[static_cast<std::size_t>(at)])];
    // A course that is no longer shown gets an invalid index.
    after.append(place < 0 ? QModelIndex() : index(place, before[at].column()));
  }
  changePersistentIndexList(before, after);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace fwx
