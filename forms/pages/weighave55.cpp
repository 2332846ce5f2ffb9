/*
 * Builds the weighted-average page: a help text and an input for the number of values, then a data
 * group showing three rows of value and uncertainty with an up and a down arrow button beside
 * them. A zero-uncertainty warning and a results grid for the weighted average, its error and its
 * error in percent follow. The numbered panels head each visible row, and entryCell widens them.
 * setupPage assigns every widget member and returns the page widget. focusStretch appends the help
 * text, the count, the six data inputs row by row, and finally the two arrows.
 */
#include "forms/pages/weighave55.h"

using namespace form;

namespace {
// The entry-number cells of the data window are wider than the panel role's.
QLabel *entryCell(QLabel *label)
{
    // Caps the width at 80 px and leaves the height unbounded, as 16777215 is QWIDGETSIZE_MAX.
    label->setMaximumSize(QSize(80, 16777215));
    return label;
}
} // namespace

QWidget *Ui_WeighAve55::setupPage(PageBuilder &b)
{
    WeighAve55 = b.page("WeighAve55");
    gridLayout_165 = b.pageGrid("gridLayout_165");
    Memo55 = b.help(cell(gridLayout_165, 0, 0, 1, 4), "Memo55", 60,
                    {"Weighted averages of values with errors.",
                     "The inputs are the values and their absolute uncertainties."});
    b.vStretch(cell(gridLayout_165, 1, 1, 1, 2), 20, 41);

    gridLayout_164 = b.grid(cell(gridLayout_165, 2, 1, 1, 2), "gridLayout_164");
    gridLayout_164->setHorizontalSpacing(16);
    gridLayout_164->setVerticalSpacing(12);
    gridLayout_164->setContentsMargins(-1, -1, 30, -1);
    Label55_1 = b.caption(cell(gridLayout_164, 0, 0), "Label55_1", "<p>Number of values</p>");
    // The preset of 3 matches the three data rows built below.
    Edit55_N = b.input(cell(gridLayout_164, 0, 1), "Edit55_N", "3");

    b.vStretch(cell(gridLayout_165, 3, 1, 1, 2), 20, 40);
    b.hStretch(cell(gridLayout_165, 4, 0), 283, 20);

    // The data window: three visible rows of the list of values.
    groupBox55 = b.group(cell(gridLayout_165, 4, 1, 1, 2), "groupBox55", "Data");
    gridLayout_79 = b.gridOn(groupBox55, "gridLayout_79");
    gridLayout_79->setSpacing(15);
    // The 20 px top margin keeps the column headings clear of the group title.
    gridLayout_79->setContentsMargins(-1, 20, -1, -1);
    Label55_2 = b.heading(cell(gridLayout_79, 0, 1), "Label55_2", "Channels");
    Label55_3 = b.heading(cell(gridLayout_79, 0, 2), "Label55_3", "X");
    Label55_4 = b.heading(cell(gridLayout_79, 0, 3), "Label55_4", "delta X");
    BitBtn55_up = b.arrowUp(cell(gridLayout_79, 1, 0), "BitBtn55_up");
    Static55_ch1 = entryCell(b.panel(cell(gridLayout_79, 1, 1), "Static55_ch1", "1"));
    Edit55_x1 = b.input(cell(gridLayout_79, 1, 2), "Edit55_x1", "0");
    Edit55_dx1 = b.input(cell(gridLayout_79, 1, 3), "Edit55_dx1", "0");
    // The down arrow spans rows 2 and 3, so the two arrows together sit beside all three data
    // rows.
    BitBtn55_down = b.arrowDown(cell(gridLayout_79, 2, 0, 2, 1), "BitBtn55_down");
    Static55_ch2 = entryCell(b.panel(cell(gridLayout_79, 2, 1), "Static55_ch2", "2"));
    Edit55_x2 = b.input(cell(gridLayout_79, 2, 2), "Edit55_x2", "0");
    Edit55_dx2 = b.input(cell(gridLayout_79, 2, 3), "Edit55_dx2", "0");
    Static55_ch3 = entryCell(b.panel(cell(gridLayout_79, 3, 1), "Static55_ch3", "3"));
    Edit55_x3 = b.input(cell(gridLayout_79, 3, 2), "Edit55_x3", "0");
    Edit55_dx3 = b.input(cell(gridLayout_79, 3, 3), "Edit55_dx3", "0");

    b.hStretch(cell(gridLayout_165, 4, 3), 283, 20);
    // Visible from the start: the form's rows hold zero uncertainties.
    Label55_warn = b.warning(cell(gridLayout_165, 5, 1, 1, 2), "Label55_warn",
                             "<p><span style=\" color:#ff0000;\">One value of the &quot;delta X&quot; array is "
                             "equal to 0 !</span></p>");
    b.vStretch(cell(gridLayout_165, 6, 1, 1, 2), 20, 41);

    gridLayout_99 = b.grid(cell(gridLayout_165, 7, 1, 1, 2), "gridLayout_99");
    gridLayout_99->setHorizontalSpacing(16);
    gridLayout_99->setVerticalSpacing(20);
    gridLayout_99->setContentsMargins(0, -1, 0, -1);
    Label55_10 = b.caption(cell(gridLayout_99, 0, 0, Right), "Label55_10", "Weighted average X");
    Label55_11 = b.caption(cell(gridLayout_99, 1, 0, Right), "Label55_11", "Error");
    Label55_12 = b.caption(cell(gridLayout_99, 2, 0, Right), "Label55_12", "Error %");
    // All three results are preset to 0, like every value and uncertainty in the data rows.
    Label55_X = b.result(cell(gridLayout_99, 0, 1, Qt::Alignment(Qt::AlignLeft)), "Label55_X", "0", 60, 20);
    Label55_Error = b.result(cell(gridLayout_99, 1, 1, Qt::Alignment(Qt::AlignLeft)), "Label55_Error", "0", 60, 20);
    Label55_ErrorP = b.result(cell(gridLayout_99, 2, 1, Qt::Alignment(Qt::AlignLeft)), "Label55_ErrorP", "0", 60, 20);

    b.vStretch(cell(gridLayout_165, 8, 1, 1, 2), 20, 40);
    return WeighAve55;
}

void Ui_WeighAve55::focusStretch(FocusChain &chain) const
{
    // The arrow buttons come last, after every data input, not beside the rows they stand next to.
    chain.insert(chain.end(), {Memo55, Edit55_N, Edit55_x1, Edit55_dx1, Edit55_x2, Edit55_dx2, Edit55_x3,
                               Edit55_dx3, BitBtn55_up, BitBtn55_down});
}
