#include "calculators/pages/datarows.h"
#include "calculators/pages/datawindow.h"
#include "calculators/pages/fields.h"

#include <QLabel>
#include <QLineEdit>

namespace datawindow {

void writeRows(bool &rowInputEnabled, const Rows &rows, const std::vector<double> &first,
               const std::vector<double> &second, int firstRow, int count, const char *format)
{
    const Rewrite rewrite(rowInputEnabled);
    for (int r = 0; r < VisibleRows; ++r) {
        const int i = entryOfRow(firstRow, r, count);
        const auto k = static_cast<std::size_t>(i);
        const auto row = static_cast<std::size_t>(r);
        rows.numbers[row]->setText(i >= 0 ? QString::asprintf("%d", i + 1) : QStringLiteral(" "));
        rows.first[row]->setText(i >= 0 ? QString::asprintf(format, first[k]) : QStringLiteral(" "));
        rows.second[row]->setText(i >= 0 ? QString::asprintf(format, second[k]) : QStringLiteral(" "));
    }
}

int entryOfRow(int firstRow, int row, int count)
{
    const int i = firstRow + row - 1;
    return i >= 0 && i < count ? i : -1;
}

void storeField(const Rows &rows, int row, bool firstColumn, std::vector<double> &first, std::vector<double> &second,
                int firstRow, int count)
{
    const int i = entryOfRow(firstRow, row, count);
    if (i < 0)
        return;
    const auto r = static_cast<std::size_t>(row);
    if (firstColumn)
        first[static_cast<std::size_t>(i)] = readNumber(rows.first[r]);
    else
        second[static_cast<std::size_t>(i)] = readNumber(rows.second[r]);
}

} // namespace datawindow
