#include "lacks/ui/LacksTableModel.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/QtText.h"

namespace fwx {

const QString LacksTableModel::kHas = QStringLiteral("has");
const QString LacksTableModel::kLacks = QStringLiteral("LACKS");

LacksTableModel::LacksTableModel(const WhoLacksWhat& lacks, QObject* parent)
    : QAbstractTableModel(parent), table_(lacks.table) {
  for (const auto& player : lacks.players) players_ << toQt(player);

  // Each name made once, then put in the order of the sorted list boxes.
  const std::size_t rows = table_.courses.size();
  std::vector<QString> names(rows);
  for (std::size_t row = 0; row < rows; ++row) names[row] = toQt(table_.courses[row]);
  tableRows_ = ListBox::sortedOrder(names);
  courseNames_.reserve(rows);
  for (std::size_t row : tableRows_) courseNames_.push_back(std::move(names[row]));
}

int LacksTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(tableRows_.size());
}

int LacksTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(players_.size()) + 2;
}

QVariant LacksTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column();
  if (role == Qt::TextAlignmentRole && column != courseColumn()) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  if (column == courseColumn()) return courseNames_[static_cast<std::size_t>(index.row())];
  const std::size_t row = tableRow(index.row());
  if (column == lackingColumn()) return table_.lackingCounts[row];
  return table_.has(row, static_cast<std::size_t>(column - 1)) ? kHas : kLacks;
}

QVariant LacksTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (section == courseColumn()) return QStringLiteral("Course");
  if (section == lackingColumn()) return QStringLiteral("Players lacking");
  return players_.value(section - 1);
}

std::vector<std::string_view> LacksTableModel::coursesLackedBy(std::size_t player) const {
  std::vector<std::string_view> lacked;
  lacked.reserve(table_.lackedPerPlayer[player]);
  for (std::size_t row : tableRows_) {
    if (!table_.has(row, player)) lacked.push_back(table_.courses[row]);
  }
  return lacked;
}

bool LacksTableModel::rowBefore(int column, int left, int right) const {
  if (column == courseColumn()) return left < right;
  if (column == lackingColumn()) return table_.lackingCounts[tableRow(left)] < table_.lackingCounts[tableRow(right)];
  const auto player = static_cast<std::size_t>(column - 1);
  return table_.has(tableRow(left), player) && !table_.has(tableRow(right), player);
}

LacksSortFilter::LacksSortFilter(LacksTableModel& table, QObject* parent)
    : QSortFilterProxyModel(parent), table_(table) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  setFilterKeyColumn(table.courseColumn());
  setSourceModel(&table);
}

bool LacksSortFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return table_.rowBefore(left.column(), left.row(), right.row());
}

}  // namespace fwx
