#pragma once

#include <gtest/gtest.h>
#include <QListWidget>
#include <QStringList>
#include <QTest>

namespace fwx::test {

inline QStringList items(const QListWidget* list) {
  QStringList out;
  for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
  return out;
}

// Selects the first item that begins with `startsWith` and double-clicks it as the user does.
inline void doubleClick(QListWidget* list, const QString& startsWith) {
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    if (!item->text().startsWith(startsWith)) continue;
    list->setCurrentItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    // As the system delivers a double-click: a click, then a second press reported as a
    // double-click (an item view ignores a double-click on an item it saw no press on).
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    return;
  }
  ADD_FAILURE() << "no item starting with " << startsWith.toStdString();
}

}  // namespace fwx::test
