/*
 * Presents the library check's results to Qt views through two table models and a sorting proxy.
 * Each model is filled whole by a setter that resets it, and it answers only top-level indexes.
 * The display role and kSortRole give the same value, so a proxy sorts by what is shown. The
 * libraries model also answers kRankRole, which MissingLibrariesSort uses to break ties.
 * shownRecords reads any model, such as a sorting proxy, back out as CSV records in its shown
 * order.
 */
#include "courses/ui/LibraryCheckModels.h"

#include "courses/LibraryNameLikeness.h"
#include "widgets/QtText.h"
#include "widgets/ReportTable.h"

namespace fwx {

namespace {

// Joins each name as the tables show it, in the given order, with a comma and a space between
// them; an empty list gives an empty string.
QString joinedNames(const GameTexts& names) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(names.size()));
  for (const auto& name : names) shown.push_back(shownLibraryName(name));
  return shown.join(QStringLiteral(", "));
}

}  // namespace

QString shownLibraryName(const GameText& name) { return toQt(libraryNameAsShown(name)); }

// The whole list is replaced between begin and end of a model reset, so attached proxies and views
// drop every earlier index and read all rows again.
void CheckedCoursesModel::setCourses(std::vector<CheckedCourse> courses) {
  beginResetModel();
  courses_ = std::move(courses);
  endResetModel();
}

int CheckedCoursesModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children, so views never ask for nested rows.
  return parent.isValid() ? 0 : static_cast<int>(courses_.size());
}

int CheckedCoursesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CheckedCoursesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Alignment is answered here for every row of the count column, before the role filter below
  // would drop it.
  if (role == Qt::TextAlignmentRole && index.column() == CountColumn) return numberAlignment();
  // Only a missing-libraries cell that lists names gets the lacking highlight. Any role that
  // lackingHighlight does not answer falls through to the text below.
  if (index.column() == MissingColumn && !courses_.at(static_cast<std::size_t>(index.row())).missingLibraries.empty()) {
    if (const QVariant highlight = lackingHighlight(role); highlight.isValid()) return highlight;
  }
  // Display and sort give the same value. The count is a number rather than text, so 10 sorts
  // after 9 and not between 1 and 2.
  if (role != Qt::DisplayRole && role != kSortRole) return {};
  const CheckedCourse& course = courses_.at(static_cast<std::size_t>(index.row()));
  switch (index.column()) {
    case CourseColumn: return toQt(course.name);
    case MissingColumn: return joinedNames(course.missingLibraries);
    case CountColumn: return static_cast<qulonglong>(course.missingCount);
    case FileColumn: return toQt(course.courseFilePath);
    // The system's words and host paths are UTF-8.
    case NoteColumn: return QString::fromStdString(courseFileProblemText(course.problem, course.problemReason));
    default: return {};
  }
}

QVariant CheckedCoursesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case CourseColumn: return QStringLiteral("Course");
    case MissingColumn: return QStringLiteral("Missing Libraries");
    case CountColumn: return QStringLiteral("How Many");
    case FileColumn: return QStringLiteral("Course File");
    case NoteColumn: return QStringLiteral("Note");
    default: return {};
  }
}

void MissingLibrariesModel::setLibraries(std::vector<MissingLibrary> libraries) {
  beginResetModel();
  libraries_ = std::move(libraries);
  endResetModel();
}

int MissingLibrariesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(libraries_.size());
}

int MissingLibrariesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant MissingLibrariesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole && index.column() == CoursesColumn) return numberAlignment();
  // Each row here is a missing library, so every name cell gets the lacking highlight.
  if (index.column() == LibraryColumn) {
    if (const QVariant highlight = lackingHighlight(role); highlight.isValid()) return highlight;
  }
  if (role != Qt::DisplayRole && role != kSortRole && role != kRankRole) return {};
  const MissingLibrary& library = libraries_.at(static_cast<std::size_t>(index.row()));
  // The rank is answered for any column of the row, so the proxy can read it from whichever cell
  // it compares.
  if (role == kRankRole) return static_cast<qulonglong>(library.rank);
  switch (index.column()) {
    case LibraryColumn: return shownLibraryName(library.name);
    case CoursesColumn: return static_cast<qulonglong>(library.courses);
    case HintColumn: return toQt(installedAsHint(library.name, library.installedAs));
    default: return {};
  }
}

QVariant MissingLibrariesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case LibraryColumn: return QStringLiteral("Missing Library");
    case CoursesColumn: return QStringLiteral("Courses Needing It");
    case HintColumn: return QStringLiteral("Hint");
    default: return {};
  }
}

// The sort role makes text columns compare by the kSortRole value, which is the shown text, with
// letter case ignored.
MissingLibrariesSort::MissingLibrariesSort(MissingLibrariesModel* libraries, QObject* parent)
    : QSortFilterProxyModel(parent) {
  setSourceModel(libraries);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSortRole(kSortRole);
}

// Other columns use the base comparison. Counts such as 5 and 3 compare as numbers. For two
// libraries each needed by 4 courses, with ranks 1 and 2, the rank-2 row counts as less.
// Descending order then puts rank 1 first, as the ranking does, and ascending order reverses that
// exactly.
bool MissingLibrariesSort::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  if (left.column() != MissingLibrariesModel::CoursesColumn) return QSortFilterProxyModel::lessThan(left, right);
  const qulonglong leftCount = left.data(kSortRole).toULongLong();
  const qulonglong rightCount = right.data(kSortRole).toULongLong();
  if (leftCount != rightCount) return leftCount < rightCount;
  // Of equal counts the one ranked higher (a smaller place) is the greater.
  return left.data(MissingLibrariesModel::kRankRole).toULongLong() >
         right.data(MissingLibrariesModel::kRankRole).toULongLong();
}

// Reads only through the given model's index and headerData with the display role. A sorting proxy
// passed in therefore yields rows in the order its view shows them. A model with no rows still
// yields the heading record.
std::vector<CsvRecord> shownRecords(const QAbstractItemModel& model) {
  std::vector<CsvRecord> records;
  // The extra one is for the heading record.
  records.reserve(static_cast<std::size_t>(model.rowCount()) + 1);
  CsvRecord headings;
  for (int column = 0; column < model.columnCount(); ++column) {
    headings.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
  }
  records.push_back(std::move(headings));
  for (int row = 0; row < model.rowCount(); ++row) {
    CsvRecord record;
    for (int column = 0; column < model.columnCount(); ++column) {
      record.push_back(model.index(row, column).data().toString().toStdString());
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace fwx
