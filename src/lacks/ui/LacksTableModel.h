#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "lacks/WhoLacksWhat.h"

namespace fwx {

// The who-lacks-what table for a view: a row per course, then a column per player (has or
// LACKS) and the number of players lacking it. Rows come in the sorted list boxes' order of
// course names, so any sort keeps that order among equal cells.
class LacksTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The marks of the player columns.
  static const QString kHas;
  static const QString kLacks;

  LacksTableModel(const WhoLacksWhat& lacks, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  int courseColumn() const { return 0; }
  int playerColumn(std::size_t player) const { return static_cast<int>(player) + 1; }
  int lackingColumn() const { return static_cast<int>(players_.size()) + 1; }

  // The courses one player lacks, the list he asks the others for, in course-name order.
  std::vector<std::string_view> coursesLackedBy(std::size_t player) const;

  // Whether row `left` comes before row `right` in `column`, ascending: course names as the
  // sorted list boxes order them, "has" before LACKS, fewer players lacking first.
  bool rowBefore(int column, int left, int right) const;

 private:
  std::size_t tableRow(int row) const { return tableRows_[static_cast<std::size_t>(row)]; }

  const LacksTable& table_;
  QStringList players_;
  std::vector<std::size_t> tableRows_;  // the table's rows in the order of their course names
  std::vector<QString> courseNames_;    // shown and filtered, in model rows
};

// Sorts by the model's own order (no texts compared again) and filters on the course names,
// ignoring letter case.
class LacksSortFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit LacksSortFilter(LacksTableModel& table, QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  LacksTableModel& table_;
};

}  // namespace fwx
