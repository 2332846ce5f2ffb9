/*
 * Builds page 19, the counterpart of page 18 for the traditional Fermi functions: a help text, a
 * grid for Z and energy, and a grid with the F(-) and F(+) results. Unlike page 18, the input grid
 * has no column stretch, and the result grid zeroes only its left margin. focusStretch appends the
 * help text, then Z, then E.
 */
#include "forms/pages/fermiold19.h"

using namespace form;

QWidget *Ui_FermiOld19::setupPage(PageBuilder &b)
{
    FermiOld19 = b.page("FermiOld19");
    gridLayout_120 = b.pageGrid("gridLayout_120");
    Memo19 = b.help(cell(gridLayout_120, 0, 0, 1, 3), "Memo19", 50,
        {"The \"traditional\" Fermi functions for beta- and beta+ decay. ",
         "No corrections for finite nuclear size or screening by orbital electrons are made."});
    b.vStretch(cell(gridLayout_120, 1, 1), 20, 79);
    b.hStretch(cell(gridLayout_120, 2, 0), 167, 20);

    // The lower row is built first; the focus chain puts Z before E.
    gridLayout_64 = b.grid(cell(gridLayout_120, 2, 1), "gridLayout_64");
    gridLayout_64->setHorizontalSpacing(15);
    gridLayout_64->setVerticalSpacing(20);
    gridLayout_64->setContentsMargins(0, -1, 0, -1);
    Edit19_E = b.input(cell(gridLayout_64, 1, 1), "Edit19_E", "1006");
    Label19_2 = b.caption(cell(gridLayout_64, 1, 0), "Label19_2", "Kinetic energy of negatron or positron (keV), E");
    Label19_1 = b.caption(cell(gridLayout_64, 0, 0), "Label19_1", "Atomic number of daughter nucleus, Z");
    Edit19_Z = b.input(cell(gridLayout_64, 0, 1), "Edit19_Z", "40");

    b.hStretch(cell(gridLayout_120, 2, 2), 167, 20);
    b.vStretch(cell(gridLayout_120, 3, 1), 20, 79);

    // The captions keep a QLabel's own alignment and sit at the right of their cells.
    gridLayout_63 = b.grid(cell(gridLayout_120, 4, 1), "gridLayout_63");
    gridLayout_63->setHorizontalSpacing(15);
    gridLayout_63->setVerticalSpacing(20);
    // Only the left margin is zeroed here; -1 keeps the style default on the other three sides.
    gridLayout_63->setContentsMargins(0, -1, -1, -1);
    gridLayout_63->setColumnStretch(0, 2);
    // setAlignment runs after caption(), so its value is the one that holds.
    Static19_2 = b.caption(cell(gridLayout_63, 1, 0, Right), "Static19_2", "Traditional Fermi function F(+)");
    Static19_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Static19_P = b.result(cell(gridLayout_63, 1, 1, Centre), "Static19_P", "0.4839", 60, 20);
    Static19_P->setMaximumWidth(80);
    // Static19_M_2 is the F(-) value in row 0, beside the caption Static19_1, which is made last.
    Static19_M_2 = b.result(cell(gridLayout_63, 0, 1, Centre), "Static19_M_2", "3.394", 60, 20);
    Static19_M_2->setMaximumWidth(80);
    // The stretch in column 2 of row 0 widens that column for both result rows.
    b.hStretch(cell(gridLayout_63, 0, 2), 40, 20);
    Static19_1 = b.caption(cell(gridLayout_63, 0, 0, Right), "Static19_1", "Traditional Fermi function F(-)");
    Static19_1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    b.vStretch(cell(gridLayout_120, 5, 1), 20, 79);
    return FermiOld19;
}

void Ui_FermiOld19::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo19);
    chain.push_back(Edit19_Z);
    chain.push_back(Edit19_E);
}
