/*
 * A single-selection list that either keeps lines in the order they were added or keeps them
 * sorted, case-insensitively first. setLines replaces every line, stable-sorting them when sorted;
 * addLine places one line by binary search. Lines cross between Windows-1252 and Qt text on every
 * call in or out.
 */
#include "platform/ui/ListBox.h"

#include <QStringList>
#include <algorithm>

#include "platform/ui/QtText.h"

namespace fwx {

ListBox::ListBox(Order order, QWidget* parent) : QListWidget(parent), order_(order) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // keeps long lists fast to lay out
}

// Only names equal when folded fall back to a case-sensitive comparison, so "ABC" sorts before
// "abc" and both before "abd".
bool ListBox::sortsBefore(const QString& a, const QString& b) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void ListBox::setLines(const std::vector<std::string>& lines) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(lines.size()));
  for (const auto& line : lines) items.append(toQt(line));
  // A stable sort keeps lines that compare equal in the order they were given.
  if (order_ == Order::Sorted) std::stable_sort(items.begin(), items.end(), &ListBox::sortsBefore);
  clear();
  addItems(items);
}

void ListBox::addLine(const std::string& line) {
  const QString text = toQt(line);
  if (order_ == Order::AsAdded) {
    addItem(text);
    return;
  }
  // After any equal items, as a sorted list box places a new one.
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = (low + high) / 2;
    // Upper-bound search: in "a","b","b","c", a new "b" is never before an existing "b", so low
    // passes both and the new line goes in at row 3.
    if (sortsBefore(text, item(middle)->text())) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  insertItem(low, text);
}

// takeItem hands the item back without deleting it, so it is deleted here.
void ListBox::removeAt(int row) { delete takeItem(row); }

std::vector<std::string> ListBox::lines() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count()));
  for (int row = 0; row < count(); ++row) out.push_back(fromQt(item(row)->text()));
  return out;
}

std::string ListBox::lineAt(int row) const { return fromQt(item(row)->text()); }

int ListBox::selectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

std::optional<std::string> ListBox::selectedLine() const {
  const int row = selectedRow();
  if (row < 0) return std::nullopt;
  return lineAt(row);
}

}  // namespace fwx
