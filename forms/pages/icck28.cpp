/*
 * Builds page 28 on an outer grid. It has a help browser across the top, an input grid for Z and E
 * with their warnings, and a results grid of six K-shell coefficients with two accuracy warnings,
 * all separated by stretch cells. Every widget is placed by an explicit cell, so the order of the
 * calls inside each grid does not change the layout. The page only creates widgets and sets their
 * initial text; it neither computes nor connects signals. focusStretch then lists the help browser
 * and the two inputs in screen order.
 */
#include "forms/pages/icck28.h"

using namespace form;

QWidget *Ui_ICCK28::setupPage(PageBuilder &b)
{
    ICCK28 = b.page("ICCK28");
    gridLayout_129 = b.pageGrid("gridLayout_129");
    // Row 0 across columns 0 to 4 spans every column used below, so the help browser is as wide as
    // the whole page.
    Memo28 = b.help(cell(gridLayout_129, 0, 0, 1, 5), "Memo28", 80,
        {"Computing K-conversion coefficients for E1,E2,E3, M1,M2, and M3 transitions, on the basis of the "
         "tabulated values of Rosel et al.. The element range is about Z = 25 to Z = 95, and the accuracy typically "
         "2 to 3 percent, almost down to the K-binding energies B(K). The program gives a warning in regions where "
         "such an accuracy may not be achieved. The present program is a modified version of that published in "
         "NIM A275 (1989) 149 [ka89].  The accuracy is not changed."});
    // In the stretch cells, row 1 separates the help from the inputs, and columns 0 and 4 of row 3
    // flank the input grid in column 1. Rows 5 and 10 pad above and below the results; row 10
    // spans two columns.
    b.vStretch(cell(gridLayout_129, 1, 1), 20, 20);
    b.hStretch(cell(gridLayout_129, 3, 0), 127, 20);
    b.hStretch(cell(gridLayout_129, 3, 4), 127, 20);
    b.vStretch(cell(gridLayout_129, 5, 1), 20, 12);
    b.vStretch(cell(gridLayout_129, 10, 1, 1, 2), 20, 9);

    // The results, E1 to M3, and two accuracy warnings below them.
    gridLayout_29 = b.grid(cell(gridLayout_129, 7, 1), "gridLayout_29");
    gridLayout_29->setHorizontalSpacing(15);
    gridLayout_29->setVerticalSpacing(18);
    // The results are created out of order; their rows give the display order. In column 1, c1 to
    // c6 in rows 0 to 5 are E1, E2, E3, M1, M2 and M3, each beside its caption in column 0. The
    // number strings are only the text shown until something writes to the labels.
    Label28_c6 = b.result(cell(gridLayout_29, 5, 1), "Label28_c6", "4.581e-05", 100);
    Label28_c6->setAlignment(LabelDefault);
    // Row 6 spans both columns, so the E3 warning is as wide as a caption plus its value.
    // Label28_warn sits in row 7 directly below it.
    Label28_warn3 = b.warning(cell(gridLayout_29, 6, 0, 1, 2), "Label28_warn3",
        "<html><head/><body><p><span style=\" color:#ff0000;\">THE ACCURACY FOR E3 MAY BE WORSE THAN 3 PERCENT"
        "</span></p></body></html>");
    Label28_c4 = b.result(cell(gridLayout_29, 3, 1), "Label28_c4", "2.425e-05", 100);
    Label28_c4->setAlignment(LabelDefault);
    Label28_4 = b.caption(cell(gridLayout_29, 1, 0), "Label28_4", "Alpha (K;E2)");
    Label28_c3 = b.result(cell(gridLayout_29, 2, 1), "Label28_c3", "3.349e-05", 100);
    Label28_c3->setAlignment(LabelDefault);
    Label28_3 = b.caption(cell(gridLayout_29, 0, 0), "Label28_3", "Alpha (K;E1)");
    Label28_5 = b.caption(cell(gridLayout_29, 2, 0), "Label28_5", "Alpha (K;E3)");
    Label28_7 = b.caption(cell(gridLayout_29, 4, 0), "Label28_7", "Alpha (K;M2)");
    Label28_c5 = b.result(cell(gridLayout_29, 4, 1), "Label28_c5", "3.452e-05", 100);
    Label28_c5->setAlignment(LabelDefault);
    Label28_c1 = b.result(cell(gridLayout_29, 0, 1), "Label28_c1", "1.978e-05", 100);
    Label28_c1->setAlignment(LabelDefault);
    Label28_6 = b.caption(cell(gridLayout_29, 3, 0), "Label28_6", "Alpha (K;M1)");
    Label28_c2 = b.result(cell(gridLayout_29, 1, 1), "Label28_c2", "2.548e-05", 100);
    Label28_c2->setAlignment(LabelDefault);
    Label28_8 = b.caption(cell(gridLayout_29, 5, 0), "Label28_8", "Alpha (K;M3)");
    Label28_warn = b.warning(cell(gridLayout_29, 7, 0, 1, 2), "Label28_warn",
        "<html><head/><body><p><span style=\" color:#ff0000;\">THE ACCURACY FOR E2, E3 AND M3 MAY BE WORSE THAN 3 "
        "PERCENT</span></p></body></html>");

    // The inputs, in the 10-point regular face.
    gridLayout_204 = b.grid(cell(gridLayout_129, 2, 1, 2, 1), "gridLayout_204");
    gridLayout_204->setHorizontalSpacing(12);
    gridLayout_204->setVerticalSpacing(20);
    // Left and right margins are 0, and -1 keeps the style default for the top and bottom.
    gridLayout_204->setContentsMargins(0, -1, 0, -1);
    // Edit28_E is built before Edit28_Z, yet Z is shown in row 0 and E in row 1. Each edit needs
    // its own setFont call, because setting the font on one widget leaves the other unchanged.
    Edit28_E = b.input(cell(gridLayout_204, 1, 1), "Edit28_E", "7200");
    Edit28_E->setFont(font("MS Shell Dlg 2", 10, false));
    Label28_1 = b.caption(cell(gridLayout_204, 0, 0, Right), "Label28_1", "Atomic number (24 < Z < 96), Z");
    Label28_1->setAlignment(LabelDefault);
    Label28_2 = b.caption(cell(gridLayout_204, 1, 0, Right), "Label28_2", "Gamma-ray energy, E");
    Label28_2->setAlignment(LabelDefault);
    Edit28_Z = b.input(cell(gridLayout_204, 0, 1), "Edit28_Z", "45");
    Edit28_Z->setFont(font("MS Shell Dlg 2", 10, false));
    // Column 2 of row 0 holds the Z range warning beside the Z edit. The same column in row 1
    // holds the keV unit beside E.
    Label28_warn4 = b.warning(cell(gridLayout_204, 0, 2), "Label28_warn4",
        "<html><head/><body><p><span style=\" color:#ff0000;\">24 &lt; Z &lt; 96 !!!</span></p></body></html>");
    Label28_warn4->setAlignment(LabelDefault);
    Label28_9 = b.unit(cell(gridLayout_204, 1, 2), "Label28_9", "keV");
    // Row 2 spans all three columns, so this warning runs under both inputs.
    Label28_warn2 = b.warning(cell(gridLayout_204, 2, 0, 1, 3), "Label28_warn2",
        "<html><head/><body><p><span style=\" color:#ff0000;\">K-CONVERSATION IS NOT ENERGETICALLY POSSIBLE !"
        "</span></p></body></html>");
    return ICCK28;
}

void Ui_ICCK28::focusStretch(FocusChain &chain) const
{
    // Appends in screen order: the help browser, Z, then E. The result labels are left out.
    // Inserting an initializer list at end() keeps the listed order after any entries already in
    // the chain.
    chain.insert(chain.end(), {Memo28, Edit28_Z, Edit28_E});
}
