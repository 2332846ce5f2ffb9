// The rows of a data window as widgets: an entry number and two value fields
// per row, written from the page's two columns and read back one field at a time.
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

// Row r (0 to 2) shows entry firstRow + r (from 1) when it is one of the
// `count` entries: its number with "%d" and its two values with `format`;
// other rows show " " throughout. Row input is off while the rows are written.
void writeRows(bool &rowInputEnabled, const Rows &rows, const std::vector<double> &first,
               const std::vector<double> &second, int firstRow, int count, const char *format);

// The 0-based entry that row r (0 to 2) shows, or -1 for a blank row.
int entryOfRow(int firstRow, int row, int count);

// Stores one field of row r, the first column's or the second's, exactly as
// typed into the entry the row shows; a blank row stores nothing. The row's
// other field may show its value rounded and is left alone.
void storeField(const Rows &rows, int row, bool firstColumn, std::vector<double> &first, std::vector<double> &second,
                int firstRow, int count);

} // namespace datawindow
