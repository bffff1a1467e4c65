#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <string>
#include <vector>

#include "courses/ui/LibraryCheckModels.h"

namespace fwx {
namespace {

MissingLibrary missing(std::string name, std::size_t courses, std::size_t rank) {
  MissingLibrary library;
  library.name = {std::move(name)};
  library.courses = courses;
  library.rank = rank;
  return library;
}

// The libraries as given, not in their ranking: what sorts them is what each row holds.
std::vector<MissingLibrary> unranked() {
  return {missing("Kelp", 2, 3), missing("Zebra", 12, 1), missing("apple", 2, 2), missing("Mango", 9, 4)};
}

std::vector<std::string> shownOrder(const QAbstractItemModel& model) {
  std::vector<std::string> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    rows.push_back(model.index(row, MissingLibrariesModel::LibraryColumn).data().toString().toStdString() + " " +
                   model.index(row, MissingLibrariesModel::CoursesColumn).data().toString().toStdString());
  }
  return rows;
}

// "Courses Needing It" sorts by the number each row shows (9 after 12, not by the text "9"),
// never by where a row stands.
TEST(MissingLibrariesSort, TheCountSortsByTheNumberItShows) {
  MissingLibrariesModel model;
  model.setLibraries(unranked());
  QSortFilterProxyModel sorted;
  sorted.setSourceModel(&model);
  sorted.setSortRole(kSortRole);
  sorted.sort(MissingLibrariesModel::CoursesColumn, Qt::DescendingOrder);
  const auto order = shownOrder(sorted);
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], "Zebra 12");
  EXPECT_EQ(order[1], "Mango 9");
}

struct SortCase {
  int column;
  Qt::SortOrder order;
  std::vector<std::string> shown;
};

// As the window sorts: equal counts in the check's ranking when most come first, in its exact
// reverse when fewest do; names by their letters, case aside.
TEST(MissingLibrariesSort, EqualCountsKeepTheRankingEitherWay) {
  const SortCase cases[] = {
      {MissingLibrariesModel::CoursesColumn, Qt::DescendingOrder, {"Zebra 12", "Mango 9", "apple 2", "Kelp 2"}},
      {MissingLibrariesModel::CoursesColumn, Qt::AscendingOrder, {"Kelp 2", "apple 2", "Mango 9", "Zebra 12"}},
      {MissingLibrariesModel::LibraryColumn, Qt::AscendingOrder, {"apple 2", "Kelp 2", "Mango 9", "Zebra 12"}},
      {MissingLibrariesModel::LibraryColumn, Qt::DescendingOrder, {"Zebra 12", "Mango 9", "Kelp 2", "apple 2"}},
  };
  MissingLibrariesModel model;
  model.setLibraries(unranked());
  MissingLibrariesSort sorted(&model, nullptr);
  for (const auto& c : cases) {
    sorted.sort(c.column, c.order);
    EXPECT_EQ(shownOrder(sorted), c.shown) << "column " << c.column << ", order " << c.order;
  }
}

}  // namespace
}  // namespace fwx
