// The data windows of pages 12, 25 and 55, alike but for their widgets, lists
// and format: an entry number and two value fields per row, written from the
// page's two columns and read back one field at a time.
#pragma once

#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace datawindow {

struct Rows {
    std::array<QLabel *, 3> numbers;
    std::array<QLineEdit *, 3> first;  // the first column's field of each row
    std::array<QLineEdit *, 3> second; // the second column's
};

// One page's window: its rows, the main window's members that hold the page's
// list (two columns of `size` entries in use, entry `firstRow` in the top row,
// counted from 1), the page's format for the values, and the flag all data
// windows share.
struct Window {
    Rows rows;
    std::vector<double> &first;
    std::vector<double> &second;
    int &firstRow;
    int &size;
    const char *format;
    bool &rowInputEnabled;
};

// Row r (0 to 2) shows entry firstRow + r (from 1) when it is one of the
// `size` entries: its number with "%d" and its two values with `format`;
// other rows show " " throughout. Row input is off while the rows are written.
void redraw(const Window &w);

// One entry up or down, within the list, and the rows redrawn if it moved.
void scrollUp(const Window &w);
void scrollDown(const Window &w);

// A new count, the current one or not: the window goes back to entry 1, the
// columns keep their entries (keepEntries) and the rows are redrawn. False,
// and nothing changed, when the count is the current one.
bool changeCount(const Window &w, int count);

// Stores one field of row r, the first column's or the second's, exactly as
// typed into the entry the row shows; a blank row stores nothing. The row's
// other field may show its value rounded and is left alone. False, and
// nothing stored, while row input is off (the rows are being redrawn).
bool storeField(const Window &w, int row, bool firstColumn);

} // namespace datawindow
