#pragma once

#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

namespace fwx {

// A list box as the utility's windows use it: either sorted (alphabetical order ignoring
// letter case, as a classic sorted list box keeps it) or in the order items are added.
// Items are 8-bit text on the way in and out, or UTF-8 in a list whose entries hold a date
// text (see dateTimeText); single selection.
class ListBox : public QListWidget {
  Q_OBJECT

 public:
  enum class Order { Sorted, AsAdded };
  enum class Text { EightBit, Utf8 };
  explicit ListBox(Order order, QWidget* parent = nullptr) : ListBox(order, Text::EightBit, parent) {}
  ListBox(Order order, Text text, QWidget* parent = nullptr);

  // Replaces every item at once: one sort, one fill, however long the list.
  void setLines(const std::vector<std::string>& lines);
  void addLine(const std::string& line);
  void removeAt(int row);

  std::vector<std::string> lines() const;
  std::string lineAt(int row) const;
  // The selected item, or nothing when none is selected.
  std::optional<std::string> selectedLine() const;
  int selectedRow() const;

  // The classic sorted order: ignoring case first, then by case so the order is stable.
  static bool sortsBefore(const QString& a, const QString& b);
  // The positions of `texts` in that order (equal texts as they come), each text folded once.
  static std::vector<std::size_t> sortedOrder(const std::vector<QString>& texts);

 private:
  QString shown(const std::string& line) const;

  Order order_;
  Text text_;
};

}  // namespace fwx
