#include "widgets/ListBox.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "widgets/QtText.h"

namespace fwx {

ListBox::ListBox(Order order, Text text, QWidget* parent) : QListWidget(parent), order_(order), text_(text) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // keeps long lists fast to lay out
}

bool ListBox::sortsBefore(const QString& a, const QString& b) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QString ListBox::shown(const std::string& line) const {
  return text_ == Text::Utf8 ? QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))
                             : toQt(GameText{line});
}

namespace {

// A text folded once, unit by unit, as the case-insensitive comparison folds
// each character as it goes: comparing the folded texts unit by unit then gives the same
// order without folding both texts again in every one of the sort's comparisons. (Text made
// from 8-bit text has no surrogate pairs, so each unit is a whole character.)
QString foldedForSorting(const QString& text) {
  QString folded(text.size(), Qt::Uninitialized);
  QChar* out = folded.data();
  for (const QChar unit : text) *out++ = QChar(static_cast<char16_t>(QChar::toCaseFolded(unit.unicode())));
  return folded;
}

}  // namespace

std::vector<std::size_t> ListBox::sortedOrder(const std::vector<QString>& texts) {
  // Sorted by value, each key beside its text: the comparisons stay in one block of memory.
  struct Keyed {
    QString folded;
    const QString* text;
    std::size_t at;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(texts.size());
  for (std::size_t at = 0; at < texts.size(); ++at) keyed.push_back({foldedForSorting(texts[at]), &texts[at], at});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (const int byFolded = QString::compare(a.folded, b.folded, Qt::CaseSensitive); byFolded != 0)
      return byFolded < 0;
    if (const int byCase = QString::compare(*a.text, *b.text, Qt::CaseSensitive); byCase != 0) return byCase < 0;
    return a.at < b.at;  // equal texts as they come
  });
  std::vector<std::size_t> order;
  order.reserve(keyed.size());
  for (const Keyed& item : keyed) order.push_back(item.at);
  return order;
}

void ListBox::setLines(const std::vector<std::string>& lines) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(lines.size()));
  if (order_ == Order::Sorted) {
    std::vector<QString> texts;
    texts.reserve(lines.size());
    for (const auto& line : lines) texts.push_back(shown(line));
    for (const std::size_t at : sortedOrder(texts)) items.append(std::move(texts[at]));
  } else {
    for (const auto& line : lines) items.append(shown(line));
  }
  clear();
  addItems(items);
}

void ListBox::addLine(const std::string& line) {
  const QString text = shown(line);
  if (order_ == Order::AsAdded) {
    addItem(text);
    return;
  }
  // After any equal items, as a sorted list box places a new one.
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (sortsBefore(text, item(middle)->text())) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  insertItem(low, text);
}

void ListBox::removeAt(int row) { delete takeItem(row); }

std::vector<std::string> ListBox::lines() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count()));
  for (int row = 0; row < count(); ++row) out.push_back(lineAt(row));
  return out;
}

std::string ListBox::lineAt(int row) const {
  const QString text = item(row)->text();
  return text_ == Text::Utf8 ? text.toStdString() : fromQt(text).bytes;
}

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
