#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "widgets/ListBox.h"
#include "widgets/QtText.h"

namespace fwx {
namespace {

QStringList itemsOf(const ListBox& list) {
  QStringList out;
  for (int row = 0; row < list.count(); ++row) out << list.item(row)->text();
  return out;
}

// The order a sorted list box keeps: each item placed by sortsBefore, equal items as added.
QStringList sortedBySortsBefore(const std::vector<std::string>& lines) {
  QStringList items;
  for (const auto& line : lines) items << toQt(GameText{line});
  std::stable_sort(items.begin(), items.end(), &ListBox::sortsBefore);
  return items;
}

// Filling a sorted list at once sorts its texts once, folded ahead; the order must be the one
// the item-by-item comparison gives, for every 8-bit character whose case folds (Latin-1
// letters, S/Z/OE with caron or ligature, Y with diaeresis, the micro sign), and for texts
// that differ in case only or are prefixes of one another.
TEST(ListBox, FillingASortedListOrSortingPositionsGivesTheItemByItemOrder) {
  const std::string alphabet = std::string("aAbBzZ _-09~") + "\xDF\xB5\xFF\x9F\x8A\x9A\x8C\x9C\x8E\x9E" +
                               "\xC0\xE0\xC6\xE6\xD0\xF0\xDE\xFE\xD7\xF7\x80" + std::string(1, '\0');
  std::mt19937 random(20261213);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines(random() % 40);
    for (auto& line : lines) {
      const std::size_t length = random() % 6;
      for (std::size_t k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
    }
    if (!lines.empty()) lines.push_back(lines[random() % lines.size()]);  // a repeat
    ListBox sorted(ListBox::Order::Sorted);
    sorted.setLines(lines);
    const QStringList expected = sortedBySortsBefore(lines);
    ASSERT_EQ(itemsOf(sorted), expected) << "round " << round;
    // The same order as positions, for a table that sorts its rows as the list boxes do.
    std::vector<QString> texts;
    for (const auto& line : lines) texts.push_back(toQt(GameText{line}));
    QStringList byPositions;
    for (std::size_t at : ListBox::sortedOrder(texts)) byPositions << texts[at];
    ASSERT_EQ(byPositions, expected) << "round " << round;
  }
}

TEST(ListBox, AListInAddedOrderKeepsItsOrderAndSettingReplacesEverything) {
  ListBox list(ListBox::Order::AsAdded);
  list.setLines({"old"});
  list.setLines({"b", "A", "a", ""});
  const QStringList added{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a"), QString()};
  EXPECT_EQ(itemsOf(list), added);
}

}  // namespace
}  // namespace fwx
