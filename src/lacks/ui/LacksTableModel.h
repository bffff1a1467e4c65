#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "lacks/WhoLacksWhat.h"

namespace fwx {

// The who-lacks-what table for a view: a row per course, then a column per player (has or
// LACKS, marked as the report tables mark what is lacking) and the number of players lacking
// it, on the right as numbers stand. Rows come in the sorted list boxes' order of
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
  // The course name of a row as the table shows it.
  const QString& courseName(int row) const { return courseNames_[static_cast<std::size_t>(row)]; }
  int playerColumn(std::size_t player) const { return static_cast<int>(player) + 1; }
  int lackingColumn() const { return static_cast<int>(players_.size()) + 1; }

  // The courses one player lacks, the list he asks the others for, in course-name order.
  std::vector<std::string_view> coursesLackedBy(std::size_t player) const;
  // The rows of the table in the order of their course names.
  const std::vector<std::size_t>& tableRowsByName() const { return tableRows_; }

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

// The rows the table shows: the model's courses whose name holds the filter text (any letter
// case), sorted by a column. Each filter change is one reset of the shown rows, however many
// come or go, and needs no sort: every course stays sorted, the shown ones are read off that
// order in one pass. (A sort-and-filter proxy would remove the rows a key hides in as many
// separate runs as they lie in, redrawing the table for each.)
class LacksSortFilter : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit LacksSortFilter(LacksTableModel& table, QObject* parent = nullptr);

  // Shows the courses whose name contains `part` in any letter case; every course for none.
  void setCourseFilter(const QString& part);
  const QString& courseFilter() const { return filter_; }

  // The model's row shown at `row`, and where a model row is shown (-1: hidden by the filter).
  int tableRowAt(int row) const { return shown_[static_cast<std::size_t>(row)]; }
  std::vector<int> shownPlaces() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Sorted by the model's own order (no texts compared again); among equal cells the course
  // names keep their order, in either direction.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  void showFiltered(const std::vector<int>& from);

  LacksTableModel& table_;
  std::vector<int> sorted_;  // every model row, in the order of the sort
  std::vector<int> shown_;   // the rows the filter leaves, in that order
  QString filter_;
};

}  // namespace fwx
