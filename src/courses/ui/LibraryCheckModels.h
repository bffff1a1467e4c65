#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "courses/LibraryCheck.h"
#include "text/CsvText.h"

namespace fwx {

// What the check's tables sort by: the shown value, except where a column says otherwise.
inline constexpr int kSortRole = Qt::UserRole;

// The library check's courses: each course that lacks a library or whose file could not be
// read whole. The count column holds numbers, so that it sorts as numbers; the missing
// libraries are marked as the report tables mark what is lacking.
class CheckedCoursesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CourseColumn, MissingColumn, CountColumn, FileColumn, NoteColumn, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  void setCourses(std::vector<CheckedCourse> courses);
  const CheckedCourse& course(int row) const { return courses_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<CheckedCourse> courses_;
};

// The missing libraries, most needed first, with the hint where one is installed under
// another spelling. The count column sorts by the number it shows.
class MissingLibrariesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { LibraryColumn, CoursesColumn, HintColumn, ColumnCount };
  // A library's place in the check's ranking (1 for the most needed), on every cell of its row.
  static constexpr int kRankRole = kSortRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  void setLibraries(std::vector<MissingLibrary> libraries);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<MissingLibrary> libraries_;
};

// The missing libraries as the window sorts them: the count column by its numbers, equal
// counts in the check's ranking (by name), so that most first is the ranking again and fewest
// first its exact reverse; the other columns by their text, letter case aside.
class MissingLibrariesSort : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  MissingLibrariesSort(MissingLibrariesModel* libraries, QObject* parent);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// How a library name reads in the check's tables (see libraryNameAsShown).
QString shownLibraryName(const GameText& name);

// A table as shown, rows in their shown order, headings first: the records of its CSV file
// (UTF-8, as the window shows the text).
std::vector<CsvRecord> shownRecords(const QAbstractItemModel& model);

}  // namespace fwx
