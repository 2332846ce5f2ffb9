/*
 * Runs the three-row data window for pages whose list is two parallel columns. It maps each
 * visible row to a list entry, redraws every row, scrolls, changes the entry count and stores one
 * typed field back into its column. All of this goes through the Window's references, so the main
 * window's own members are read and written. redraw holds a Rewrite guard, so the text it sets is
 * not stored back through storeField.
 */
#include "calculators/pages/datarows.h"
#include "calculators/pages/datawindow.h"
#include "calculators/pages/fields.h"

#include <QLabel>
#include <QLineEdit>

namespace datawindow {

namespace {
// The 0-based entry that row r (0 to 2) shows, or -1 for a blank row.
int entryOfRow(const Window &w, int row)
{
    // firstRow counts from 1, so with firstRow = 4, row 0 gives index 3, which is the fourth
    // entry; an index below 0 or at or past size gives -1.
    const int i = w.firstRow + row - 1;
    return i >= 0 && i < w.size ? i : -1;
}
} // namespace

void redraw(const Window &w)
{
    const Rewrite rewrite(w.rowInputEnabled);
    for (int r = 0; r < VisibleRows; ++r) {
        const int i = entryOfRow(w, r);
        const auto k = static_cast<std::size_t>(i);
        const auto row = static_cast<std::size_t>(r);
        w.rows.numbers[row]->setText(i >= 0 ? QString::asprintf("%d", i + 1) : QStringLiteral(" "));
        w.rows.first[row]->setText(i >= 0 ? QString::asprintf(w.format, w.first[k]) : QStringLiteral(" "));
        w.rows.second[row]->setText(i >= 0 ? QString::asprintf(w.format, w.second[k]) : QStringLiteral(" "));
    }
}

void scrollUp(const Window &w)
{
    // Entry 1 is the lowest top row.
    if (scrollUp(w.firstRow, 1))
        redraw(w);
}

void scrollDown(const Window &w)
{
    // With size 5 the highest top row is 1 + (5 - 3) = 3; a list of three entries or fewer does
    // not scroll.
    if (scrollDown(w.firstRow, lastFirstRow(1, w.size)))
        redraw(w);
}

bool changeCount(const Window &w, int count)
{
    if (count == w.size)
        return false;
    // Resetting to the top before the redraw keeps a lowered count from leaving the window past
    // the end of the list.
    w.firstRow = 1;
    keepEntries(w.first, count);
    keepEntries(w.second, count);
    w.size = count;
    redraw(w);
    return true;
}

bool storeField(const Window &w, int row, bool firstColumn)
{
    if (!w.rowInputEnabled)
        return false;
    const int i = entryOfRow(w, row);
    // A blank row still counts as handled: it returns true with nothing stored.
    if (i < 0)
        return true;
    const auto r = static_cast<std::size_t>(row);
    if (firstColumn)
        w.first[static_cast<std::size_t>(i)] = readNumber(w.rows.first[r]);
    else
        w.second[static_cast<std::size_t>(i)] = readNumber(w.rows.second[r]);
    return true;
}

} // namespace datawindow
