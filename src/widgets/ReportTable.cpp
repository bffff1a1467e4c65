#include "widgets/ReportTable.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/files/SuggestedFileName.h"

namespace fwx {

namespace {

// Shows a cell's whole text as its tooltip when the column is too narrow for it (a long message,
// a long course name); a cell that shows all of its text keeps the table's own tooltip.
class CutOffTextTips : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid() || index.data(Qt::ToolTipRole).isValid()) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QStyleOptionViewItem shown(option);
    initStyleOption(&shown, index);
    const QStyle* style = view->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view);
    // The style keeps a margin either side of the text inside that rectangle.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    if (shown.text.isEmpty() || shown.fontMetrics.horizontalAdvance(shown.text) <= textRect.width() - margins) {
      event->ignore();
      return false;
    }
    QToolTip::showText(event->globalPos(), shown.text, view->viewport(), option.rect);
    return true;
  }
};

}  // namespace

void setUpReportTable(QTableView* table) {
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  table->setTextElideMode(Qt::ElideRight);
  table->setItemDelegate(new CutOffTextTips(table));
  QHeaderView* rows = table->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(reportRowHeight(*table));
}

void fitReportColumns(QTableView* table) {
  table->resizeColumnsToContents();
  QHeaderView* columns = table->horizontalHeader();
  const int widest = 40 * table->fontMetrics().averageCharWidth();
  for (int column = 0; column < columns->count(); ++column) {
    if (columns->sectionSize(column) > widest) columns->resizeSection(column, widest);
  }
}

int reportRowHeight(const QTableView& table) { return table.fontMetrics().height() + 6; }

QVariant numberAlignment() { return int(Qt::AlignRight | Qt::AlignVCenter); }

QVariant markAlignment() { return int(Qt::AlignCenter); }

QVariant lackingHighlight(int role) {
  switch (role) {
    case Qt::BackgroundRole: return QColor(0xFF, 0xE4, 0xE1);  // a pale rose
    case Qt::ForegroundRole: return QColor(0x9B, 0x00, 0x00);  // a deep red, plain on the rose
    case Qt::FontRole: {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QString firstSaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QDir::homePath() : documents;
}

QString suggestedSavePath(const QString& fileName) {
  // UTF-8 both ways: the helper changes only ASCII characters, so every other one stays.
  return QDir(firstSaveFolder()).filePath(QString::fromStdString(suggestedFileName(fileName.toStdString())));
}

QString savedConfirmation(const QString& what, const QString& path) {
  return QStringLiteral("Saved %1 to %2").arg(what, QDir::toNativeSeparators(path));
}

}  // namespace fwx
