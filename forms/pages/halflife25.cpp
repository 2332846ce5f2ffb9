/*
 * Builds page 25, the input page for a single-component half-life with a constant background B0.
 * The nine-column page grid holds the Units of time radio group, the N/W/B0 inputs, the Data
 * window of channel and count pairs, the Counting rate group with its warning, and the Half-life
 * and Error results, with spacers filling the irregular gaps. focusStretch appends the options,
 * inputs and data cells in reading order, so it must follow setupPage.
 */
#include "forms/pages/halflife25.h"

using namespace form;

QWidget *Ui_HalfLife25::setupPage(PageBuilder &b)
{
    HalfLife25 = b.page("HalfLife25");
    gridLayout_127 = b.pageGrid("gridLayout_127");
    // The help spans all nine columns of row 0.
    Memo25 = b.help(cell(gridLayout_127, 0, 0, 1, 9), "Memo25", 70,
        {"The half-life of a single-component decay; a constant background will be subtracted from each channel. "
         "Note: the program only gives the statistical error, no other ones, such as those due to time calibration, "
         "non-linearity of the TAC, pile-up possible random coincidences, etc. The number of counts may decrease or "
         "increase with increasing channel number (depending on the experimental arrangement)."});

    // An irregular grid of nine columns: the unit group left, the inputs and the
    // data window in the middle, the rate group and the results right.
    b.vStretch(cell(gridLayout_127, 1, 1, 2, 1), 20, 149);
    b.vStretch(cell(gridLayout_127, 1, 4), 20, 20);
    // The inputs grid spans rows 2–5 and columns 3–4; the box at column 6 spans the same rows and
    // later takes the rate group and the warning.
    gridLayout_261 = b.grid(cell(gridLayout_127, 2, 3, 4, 2), "gridLayout_261");
    gridLayout_261->setHorizontalSpacing(12);
    gridLayout_261->setVerticalSpacing(15);
    gridLayout_261->setContentsMargins(-1, -1, 0, -1);
    verticalLayout_7 = b.vbox(cell(gridLayout_127, 2, 6, 4, 1), "verticalLayout_7");
    b.hFixed(cell(gridLayout_127, 3, 5), 60, 20);
    b.hStretch(cell(gridLayout_127, 3, 7), 71, 20);
    b.hStretch(cell(gridLayout_127, 4, 2), 91, 20);
    b.hStretch(cell(gridLayout_127, 5, 0, 2, 1), 71, 20);
    b.vStretch(cell(gridLayout_127, 6, 3), 20, 24);
    b.hStretch(cell(gridLayout_127, 7, 2), 88, 20);
    b.vStretch(cell(gridLayout_127, 7, 6), 20, 183);
    b.vStretch(cell(gridLayout_127, 8, 1), 20, 46);
    b.vStretch(cell(gridLayout_127, 8, 3), 20, 46);
    // The results grid sits at row 8, column 6, under the spacer at row 7 of that column.
    gridLayout_77 = b.grid(cell(gridLayout_127, 8, 6), "gridLayout_77");
    gridLayout_77->setHorizontalSpacing(12);
    gridLayout_77->setVerticalSpacing(6);
    b.hStretch(cell(gridLayout_127, 8, 8), 71, 20);
    b.vStretch(cell(gridLayout_127, 9, 6), 20, 23);

    // The three inputs; these fields have no minimum height.
    Edit25_B0 = b.input(cell(gridLayout_261, 2, 1), "Edit25_B0", "22");
    Edit25_B0->setMinimumHeight(0);
    Label25_1 = b.caption(cell(gridLayout_261, 1, 0), "Label25_1", "The time-channel width in the chosen unit, W");
    // N is in row 0, W in row 1 and B0 in row 2, though B0 was created first; focusStretch follows
    // the row order N, W, B0.
    Edit25_N = b.input(cell(gridLayout_261, 0, 1), "Edit25_N", "8");
    Edit25_N->setMinimumHeight(0);
    Edit25_width = b.input(cell(gridLayout_261, 1, 1), "Edit25_width", "1");
    Edit25_width->setMinimumHeight(0);
    Label25_2 = b.caption(cell(gridLayout_261, 2, 0), "Label25_2", "Value of the constant background (per channel), B0");
    Label25_3 = b.caption(cell(gridLayout_261, 0, 0), "Label25_3", "Number of points (at least 3 ptr), N");

    // The unit group spans rows 3–7 of column 1.
    groupBox25_1 = b.group(cell(gridLayout_127, 3, 1, 5, 1), "groupBox25_1", "Units of time");
    verticalLayout_2 = b.vboxOn(groupBox25_1, "verticalLayout_2");
    RB25_ps = b.option(next(verticalLayout_2), "RB25_ps", "ps");
    // Of the nine unit options, only ns is built with the extra true argument; ns is also the
    // initial text of Label25_units.
    RB25_ns = b.option(next(verticalLayout_2), "RB25_ns", "ns", true);
    RB25_microsec = b.option(next(verticalLayout_2), "RB25_microsec", "microsec");
    RB25_ms = b.option(next(verticalLayout_2), "RB25_ms", "ms");
    RB25_s = b.option(next(verticalLayout_2), "RB25_s", "s");
    RB25_min = b.option(next(verticalLayout_2), "RB25_min", "min");
    RB25_h = b.option(next(verticalLayout_2), "RB25_h", "h");
    RB25_d = b.option(next(verticalLayout_2), "RB25_d", "d");
    RB25_a = b.option(next(verticalLayout_2), "RB25_a", "a");

    // The data window: three rows of (row number, time cell, count cell).
    groupBox25_2 = b.group(cell(gridLayout_127, 7, 3, 1, 2), "groupBox25_2", "Data");
    // The height is fixed to the group's size hint, and never less than 155 pixels.
    groupBox25_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    groupBox25_2->setMinimumHeight(155);
    gridLayout_78 = b.gridOn(groupBox25_2, "gridLayout_78");
    gridLayout_78->setHorizontalSpacing(12);
    gridLayout_78->setVerticalSpacing(15);
    Label25_6 = b.heading(cell(gridLayout_78, 0, 3), "Label25_6", "Number of counts\n per channel");
    Label25_6->setMinimumHeight(33);
    Static25_n1 = b.panel(cell(gridLayout_78, 1, 1), "Static25_n1", "1");
    // The row-number panels get a 45 × 20 minimum.
    Static25_n1->setMinimumSize(45, 20);
    BitBtn25_up = b.arrowUp(cell(gridLayout_78, 1, 0), "BitBtn25_up");
    // The channel cells are built with b.input despite their Static prefix, and they join the
    // focus chain (defaults 10, 20, 30).
    Static25_ch3 = b.input(cell(gridLayout_78, 3, 2), "Static25_ch3", "30");
    Edit25_n3 = b.input(cell(gridLayout_78, 3, 3, Centre), "Edit25_n3", "2.59e+03");
    Edit25_n1 = b.input(cell(gridLayout_78, 1, 3, Centre), "Edit25_n1", "6.33e+03");
    Static25_n2 = b.panel(cell(gridLayout_78, 2, 1), "Static25_n2", "2");
    Static25_n2->setMinimumSize(45, 20);
    Label25_4 = b.heading(cell(gridLayout_78, 0, 1), "Label25_4", "N");
    Static25_ch1 = b.input(cell(gridLayout_78, 1, 2), "Static25_ch1", "10");
    Label25_5 = b.heading(cell(gridLayout_78, 0, 2), "Label25_5", "Channels");
    Static25_ch2 = b.input(cell(gridLayout_78, 2, 2), "Static25_ch2", "20");
    Static25_n3 = b.panel(cell(gridLayout_78, 3, 1), "Static25_n3", "3");
    Static25_n3->setMinimumSize(45, 20);
    Edit25_n2 = b.input(cell(gridLayout_78, 2, 3, Centre), "Edit25_n2", "4.07e+03");
    // The down arrow spans rows 2–3; the up arrow takes only row 1.
    BitBtn25_down = b.arrowDown(cell(gridLayout_78, 2, 0, 2, 1), "BitBtn25_down");

    // The results; the calculation writes the chosen unit's word into Label25_units.
    Label25_10 = b.caption(cell(gridLayout_77, 0, 0), "Label25_10", "Half-life");
    Label25_T = b.result(cell(gridLayout_77, 0, 1), "Label25_T", "14.75", 60);
    Label25_T->setMaximumWidth(80);
    // Spans rows 0–1, so one unit word serves both the half-life and its error.
    Label25_units = b.unit(cell(gridLayout_77, 0, 2, 2, 1), "Label25_units", "ns");
    Label25_11 = b.caption(cell(gridLayout_77, 1, 0), "Label25_11", "Error");
    Label25_err = b.result(cell(gridLayout_77, 1, 1), "Label25_err", "0.1531", 60);
    Label25_err->setMaximumWidth(80);

    // The rate group comes first in verticalLayout_7, with the warning below it.
    groupBox25_3 = b.group(next(verticalLayout_7), "groupBox25_3", "Counting rate ");
    groupBox25_3->setMaximumWidth(280);
    gridLayout_76 = b.gridOn(groupBox25_3, "gridLayout_76");
    gridLayout_76->setContentsMargins(-1, 0, -1, -1);
    // The decrease option is built with the same extra true argument as ns; the row 0 caption
    // completes the group's title.
    RB25_dec = b.option(cell(gridLayout_76, 1, 0, Centre), "RB25_dec", "decrease", true);
    RB25_incr = b.option(cell(gridLayout_76, 2, 0, Centre), "RB25_incr", "increase");
    label_5 = b.plain(cell(gridLayout_76, 0, 0), "label_5", "with increasing channel number");
    // Its text compares each count with the background B0; with the defaults, 2.59e+03 − 22 = 2568
    // stays above 0.
    Label25_warn = b.warning(next(verticalLayout_7), "Label25_warn",
        "<html><head/><body><p><span style=\" color:#ff0000;\">One of (N-BO) &lt;= 0 !</span></p></body></html>");
    return HalfLife25;
}

void Ui_HalfLife25::focusStretch(FocusChain &chain) const
{
    // Appends, in order: the help, the nine unit options, N, W, B0, the two rate options, the
    // channel and count fields row by row, and then the arrows. The results and row-number panels
    // are not in the chain.
    chain.insert(chain.end(),
                 {Memo25, RB25_ps, RB25_ns, RB25_microsec, RB25_ms, RB25_s, RB25_min, RB25_h, RB25_d, RB25_a,
                  Edit25_N, Edit25_width, Edit25_B0, RB25_dec, RB25_incr, Static25_ch1, Edit25_n1, Static25_ch2,
                  Edit25_n2, Static25_ch3, Edit25_n3, BitBtn25_up, BitBtn25_down});
}
