/*
 * Builds page 29 with the same arrangement as page 28, but for total coefficients. It has an input
 * grid for Z and E with range warnings, a help browser across row 0, stretch cells, and a results
 * grid of six values with two warnings. Widgets are placed by explicit grid cells, so the build
 * order, inputs before the help, differs from the screen order without affecting the layout.
 * focusStretch lists the help browser, then Z, then E.
 */
#include "forms/pages/icctot29.h"

using namespace form;

QWidget *Ui_ICCTot29::setupPage(PageBuilder &b)
{
    ICCTot29 = b.page("ICCTot29");
    gridLayout_177 = b.pageGrid("gridLayout_177");

    // The inputs come first on this page, the help browser after them.
    gridLayout_30 = b.grid(cell(gridLayout_177, 2, 1, 2, 1), "gridLayout_30");
    gridLayout_30->setHorizontalSpacing(12);
    gridLayout_30->setVerticalSpacing(20);
    Label29_9 = b.unit(cell(gridLayout_30, 1, 3), "Label29_9", "keV");
    Label29_warn4 = b.warning(cell(gridLayout_30, 0, 3), "Label29_warn4",
        "<html><head/><body><p><span style=\" color:#ff0000;\">29 &lt; Z &lt; 96 !!!</span></p></body></html>");
    Label29_warn4->setAlignment(LabelDefault);
    // Both edits receive the same extra {45, 60} argument, so they stay alike. Label29_warn3 spans
    // all four columns of row 2 beneath them.
    Edit29_Z = b.input(cell(gridLayout_30, 0, 2), "Edit29_Z", "70", {45, 60});
    Edit29_E = b.input(cell(gridLayout_30, 1, 2), "Edit29_E", "80", {45, 60});
    Label29_warn3 = b.warning(cell(gridLayout_30, 2, 0, 1, 4), "Label29_warn3",
        "<html><head/><body><p><span style=\" color:#ff0000;\">THE ENERGY IS BELOW THE APPLICABLE RANGE</span></p>"
        "</body></html>");
    Label29_1 = b.caption(cell(gridLayout_30, 0, 0, 1, 2), "Label29_1", "Atomic number (29 < Z < 96), Z");
    Label29_2 = b.caption(cell(gridLayout_30, 1, 0, 1, 2), "Label29_2", "Gamma-ray energy, E");

    // Row 0 across columns 0 to 4 places the help browser above the inputs, although it is built
    // after them.
    Memo29 = b.help(cell(gridLayout_177, 0, 0, 1, 5), "Memo29", 90,
        {"Total internal-conversion coefficients for E1, E2, E3, M1, M2 and M3 transitions, on the basis of  tables "
         "by Rosel. The element range is about Z = 25 to Z = 95, and the energy range from a few keV above the L(I) "
         "binding energy to about 1600 keV. In the range of Z = 28 TO 92, the accuracy for E1, M1, M2 and M3 is "
         "usually 1 percent. For E2 and E3 transitions, 2 to 3% errors may occur, most likely in the low Z and "
         "low-energy regions. The program gives a warning in regions where the accuracy may be worse than 3 percent "
         "ICC(tot) >>1000 are uncertain."});
    // In the stretch cells, row 1 lies between the help and the inputs, and columns 0 and 4 of row
    // 3 flank the inputs. Row 5 separates the inputs from the results, and row 9 pads below them.
    b.vStretch(cell(gridLayout_177, 1, 1), 20, 20);
    b.hStretch(cell(gridLayout_177, 3, 0), 40, 20);
    b.hStretch(cell(gridLayout_177, 3, 4), 40, 20);
    b.vStretch(cell(gridLayout_177, 5, 1), 20, 5);
    b.vStretch(cell(gridLayout_177, 9, 1), 20, 10);

    // The results, E1 to M3, left-aligned, and two warnings below them.
    gridLayout_130 = b.grid(cell(gridLayout_177, 6, 1, 1, 3), "gridLayout_130");
    gridLayout_130->setHorizontalSpacing(15);
    gridLayout_130->setVerticalSpacing(18);
    Label29_4 = b.caption(cell(gridLayout_130, 1, 0), "Label29_4", "Alpha (tot;E2)");
    // Values go in column 1 beside captions in column 0. c1 to c6 in rows 0 to 5 are E1, E2, E3,
    // M1, M2 and M3, whatever order they are created in.
    Label29_c2 = b.result(cell(gridLayout_130, 1, 1), "Label29_c2", "7.899e+00", 100);
    Label29_c2->setAlignment(LabelDefault);
    Label29_3 = b.caption(cell(gridLayout_130, 0, 0), "Label29_3", "Alpha (tot;E1)");
    Label29_8 = b.caption(cell(gridLayout_130, 5, 0), "Label29_8", "Alpha (tot;M3)");
    Label29_6 = b.caption(cell(gridLayout_130, 3, 0), "Label29_6", "Alpha (tot;M1)");
    Label29_5 = b.caption(cell(gridLayout_130, 2, 0), "Label29_5", "Alpha (tot;E3)");
    Label29_c5 = b.result(cell(gridLayout_130, 4, 1), "Label29_c5", "7.517e+01", 100);
    Label29_c5->setAlignment(LabelDefault);
    Label29_c1 = b.result(cell(gridLayout_130, 0, 1), "Label29_c1", "6.174e-01", 100);
    Label29_c1->setAlignment(LabelDefault);
    Label29_c3 = b.result(cell(gridLayout_130, 2, 1), "Label29_c3", "2.290e+02", 100);
    Label29_c3->setAlignment(LabelDefault);
    Label29_c6 = b.result(cell(gridLayout_130, 5, 1), "Label29_c6", "7.201e+02", 100);
    Label29_c6->setAlignment(LabelDefault);
    Label29_c4 = b.result(cell(gridLayout_130, 3, 1), "Label29_c4", "6.677e+00", 100);
    Label29_c4->setAlignment(LabelDefault);
    Label29_7 = b.caption(cell(gridLayout_130, 4, 0), "Label29_7", "Alpha (tot;M2)");
    // Rows 6 and 7 each span both columns: the warning about large ICC values sits above the
    // warning about energy above the reliable range.
    Label29_warn2 = b.warning(cell(gridLayout_130, 6, 0, 1, 2), "Label29_warn2",
        "<html><head/><body><p><span style=\" color:#ff0000;\">THE ACCURACY OF ICC VALUES &gt;&gt; 1000 MAY BE POOR"
        "</span></p></body></html>");
    Label29_warn = b.warning(cell(gridLayout_130, 7, 0, 1, 2), "Label29_warn",
        "<html><head/><body><p><span style=\" color:#ff0000;\">THE ENERGY IS ABOVE THE RELIABLE RANGE</span></p>"
        "</body></html>");
    return ICCTot29;
}

void Ui_ICCTot29::focusStretch(FocusChain &chain) const
{
    // The help browser comes first in the chain even though it is built after the inputs. The
    // result labels are not included.
    chain.insert(chain.end(), {Memo29, Edit29_Z, Edit29_E});
}
