#pragma once

#include <QString>
#include <QTableView>
#include <QVariant>

// The look and the Save of the report windows (Library Check, Who Lacks What), kept in one
// place so that they read as one family: the same row height, numbers on the right, one mark
// for what a player lacks, the whole text of a cut-off cell on hover, one Save command that
// starts in Documents and says where the file went.
namespace fwx {

// The caption of every Save command of the report windows.
inline const QString kSaveCommand = QStringLiteral("Save...");

// Rows selected whole, nothing edited, one line a row of a fixed height (sized from the font,
// never measured over thousands of cells), no row numbers, and a tooltip with the whole text
// of any cell too narrow for it.
void setUpReportTable(QTableView* table);

// Columns as wide as their contents, up to 40 characters: a longer text (a message, a hint) is cut
// off with "..." and shows whole on hover, so the table needs no scrolling sideways for it.
void fitReportColumns(QTableView* table);

// The row height of every report table in `table`'s font.
int reportRowHeight(const QTableView& table);

// Qt::TextAlignmentRole of a number cell (on the right, so digits line up) and of a mark.
QVariant numberAlignment();
QVariant markAlignment();

// A cell that says a player lacks something (LACKS, a missing library): its colours and a bold
// font for `role`, nothing for other roles. Both colours are set, so it reads the same on any
// palette and whatever the text colour chosen for the windows.
QVariant lackingHighlight(int role);

// The folder a report's Save dialog opens in first: Documents, or the home folder without one.
QString firstSaveFolder();

// The path a Save dialog offers first: `fileName` in firstSaveFolder(), with the characters a
// file name cannot hold (a friend named Zo"e) replaced (platform/files/SuggestedFileName.h).
QString suggestedSavePath(const QString& fileName);

// The message after a Save: "Saved 4 courses to /home/amy/Documents/list.csv".
QString savedConfirmation(const QString& what, const QString& path);

}  // namespace fwx
