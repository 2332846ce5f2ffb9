/*
 * Builds the Clebsch-Gordan page: help text, a grid with J1 to J3 and M1 to M3 beside them, and a
 * result row. setupPage assigns every member and returns the page. focusStretch then pushes the
 * help and the six inputs row by row.
 */
#include "forms/pages/clebsch7.h"

using namespace form;

QWidget *Ui_Clebsch7::setupPage(PageBuilder &b)
{
    Clebsch7 = b.page("Clebsch7");
    gridLayout_103 = b.pageGrid("gridLayout_103");
    Memo7 = b.help(cell(gridLayout_103, 0, 0, 1, 3), "Memo7", 70,
        {"Clebsch-Gordan coefficients",
         "C(J1 J2 J3; M1 M2 M3) = (J1 J2 M1 M2 | J1 J2 J3 M3) = (J1 M1 J2 M2 | J3 M3).",
         "The upper limit for (J1 + J2 - J3) = 100."});
    b.vStretch(cell(gridLayout_103, 1, 1), 20, 62);
    b.hStretch(cell(gridLayout_103, 2, 0), 181, 20);

    // J1, J2, J3 on the left, their projections M1, M2, M3 beside them.
    gridLayout_10 = b.grid(cell(gridLayout_103, 2, 1), "gridLayout_10");
    gridLayout_10->setHorizontalSpacing(15);
    gridLayout_10->setVerticalSpacing(20);
    gridLayout_10->setContentsMargins(0, -1, 20, -1);
    // Column 2 takes the spare width through stretch 20 and also holds a fixed 40-wide spacer, so
    // the J and M columns stay apart.
    gridLayout_10->setColumnStretch(2, 20);
    Edit7_J1 = b.input(cell(gridLayout_10, 0, 1), "Edit7_J1", "45");
    Label7_1 = b.caption(cell(gridLayout_10, 0, 0, Right), "Label7_1", "J1");
    Label7_3 = b.caption(cell(gridLayout_10, 2, 0, Right), "Label7_3", "J3");
    Label7_4 = b.caption(cell(gridLayout_10, 0, 3, Right), "Label7_4", "M1");
    Label7_6 = b.caption(cell(gridLayout_10, 2, 3, Right), "Label7_6", "M3");
    Edit7_M1 = b.input(cell(gridLayout_10, 0, 4), "Edit7_M1", "15");
    // The defaults form a valid set. M1 + M2 = 15 + 15 = 30 = M3, and J3 = 35 lies between J1 - J2
    // = 5 and J1 + J2 = 85. J1 + J2 - J3 = 50 stays within the limit of 100 given in the help.
    Edit7_M3 = b.input(cell(gridLayout_10, 2, 4), "Edit7_M3", "30");
    Edit7_J2 = b.input(cell(gridLayout_10, 1, 1), "Edit7_J2", "40");
    Label7_5 = b.caption(cell(gridLayout_10, 1, 3, Right), "Label7_5", "M2");
    Label7_2 = b.caption(cell(gridLayout_10, 1, 0, Right), "Label7_2", "J2");
    Edit7_J3 = b.input(cell(gridLayout_10, 2, 1), "Edit7_J3", "35");
    Edit7_M2 = b.input(cell(gridLayout_10, 1, 4), "Edit7_M2", "15");
    b.hFixed(cell(gridLayout_10, 1, 2), 40, 20);

    b.hStretch(cell(gridLayout_103, 2, 2), 181, 20);
    b.vStretch(cell(gridLayout_103, 3, 1), 20, 63);

    // The result row. The sample has six decimals; the calculation writes six
    // significant digits.
    horizontalLayout_3 = b.hbox(cell(gridLayout_103, 4, 1), "horizontalLayout_3");
    horizontalLayout_3->setSpacing(12);
    Label7_7 = b.caption(next(horizontalLayout_3), "Label7_7", "The Clebsch-Gordan coefficient is C");
    Label7_7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Aligning the result left in the box keeps it next to its caption.
    Label7_C = b.result(next(horizontalLayout_3, Qt::AlignLeft), "Label7_C", "-0.023680", 100);

    b.vStretch(cell(gridLayout_103, 5, 1), 20, 62);
    return Clebsch7;
}

void Ui_Clebsch7::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo7);
    chain.push_back(Edit7_J1);
    chain.push_back(Edit7_M1);
    chain.push_back(Edit7_J2);
    chain.push_back(Edit7_M2);
    chain.push_back(Edit7_J3);
    // Each J is pushed before its M, one row at a time.
    chain.push_back(Edit7_M3);
}
