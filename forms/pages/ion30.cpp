/*
 * Builds page 30 as a column of blocks in column 1 of the outer grid, separated by stretch cells.
 * The blocks are a one-line help browser, an input grid for energy, mass and charge, a result grid
 * for velocity, beta and magnetic rigidity, and a recommendation label. In both inner grids each
 * row reads caption, value, unit across columns 0 to 2. focusStretch lists the help browser and
 * the three inputs.
 */
#include "forms/pages/ion30.h"

using namespace form;

QWidget *Ui_Ion30::setupPage(PageBuilder &b)
{
    Ion30 = b.page("Ion30");
    gridLayout_131 = b.pageGrid("gridLayout_131");
    // The help browser in row 0 spans columns 0 to 2, the same span the recommendation label uses
    // in row 6.
    Memo30 = b.help(cell(gridLayout_131, 0, 0, 1, 3), "Memo30", 35, {"Ion velocities and magnetic rigidities"});
    // Vertical stretch cells in rows 1, 3, 5 and 7 separate the blocks in rows 0, 2, 4 and 6.
    b.vStretch(cell(gridLayout_131, 1, 1), 20, 40);
    gridLayout_32 = b.grid(cell(gridLayout_131, 2, 1), "gridLayout_32");
    gridLayout_32->setHorizontalSpacing(12);
    gridLayout_32->setVerticalSpacing(18);
    // Left and right margins are zero, and the top and bottom keep the style default.
    gridLayout_32->setContentsMargins(0, -1, 0, -1);
    b.vStretch(cell(gridLayout_131, 3, 1), 20, 41);
    gridLayout_31 = b.grid(cell(gridLayout_131, 4, 1), "gridLayout_31");
    gridLayout_31->setHorizontalSpacing(12);
    gridLayout_31->setVerticalSpacing(18);
    // Unlike gridLayout_32, only the left margin is zeroed here; the right side keeps the style
    // default.
    gridLayout_31->setContentsMargins(0, -1, -1, -1);
    b.vStretch(cell(gridLayout_131, 5, 1), 20, 40);
    b.vStretch(cell(gridLayout_131, 7, 1), 20, 40);

    // Row 0 is the energy in MeV, row 1 the mass in a.m.u., and row 2 the charge in units of e.
    Label30_1 = b.caption(cell(gridLayout_32, 0, 0), "Label30_1", "Ion energy");
    Edit30_E = b.input(cell(gridLayout_32, 0, 1), "Edit30_E", "100");
    Label30_4 = b.unit(cell(gridLayout_32, 0, 2), "Label30_4", "MeV");
    Label30_2 = b.caption(cell(gridLayout_32, 1, 0, Right), "Label30_2", "Ion mass");
    Edit30_A = b.input(cell(gridLayout_32, 1, 1), "Edit30_A", "50");
    Label30_5 = b.unit(cell(gridLayout_32, 1, 2), "Label30_5", "a.m.u.");
    Label30_3 = b.caption(cell(gridLayout_32, 2, 0, Right), "Label30_3", "Ion charge");
    Edit30_Q = b.input(cell(gridLayout_32, 2, 1), "Edit30_Q", "2");
    Label30_6 = b.unit(cell(gridLayout_32, 2, 2), "Label30_6", "in units of e");

    // Beta is a pure number: its row has no unit.
    Label30_7 = b.caption(cell(gridLayout_31, 0, 0, Right), "Label30_7", "Velocity");
    Label30_10 = b.unit(cell(gridLayout_31, 0, 2), "Label30_10", "cm/ns");
    Label30_11 = b.caption(cell(gridLayout_31, 1, 0, Right), "Label30_11", "Beta");
    Label30_9 = b.caption(cell(gridLayout_31, 2, 0, Right), "Label30_9", "Magnetic rigidity");
    Label30_12 = b.unit(cell(gridLayout_31, 2, 2), "Label30_12", "T m");
    // The results are centred in column 1 of rows 0 to 2, and only Label30_V passes the extra 20.
    // The numbers are initial text until something writes to the labels.
    Label30_V = b.result(cell(gridLayout_31, 0, 1, Centre), "Label30_V", "1.961", 80, 20);
    Label30_beta = b.result(cell(gridLayout_31, 1, 1, Centre), "Label30_beta", "0.0654", 80);
    Label30_Brho = b.result(cell(gridLayout_31, 2, 1, Centre), "Label30_Brho", "5.0929", 80);

    // Row 6 across all three columns places the recommendation below the results, under its own
    // stretch cell in row 5.
    Label30_rec = b.recommendation(cell(gridLayout_131, 6, 0, 1, 3), "Label30_rec", RecommendPhysicalCalculator);
    Label30_rec->setFont(font("MS Shell Dlg 2", 11, true));
    return Ion30;
}

void Ui_Ion30::focusStretch(FocusChain &chain) const
{
    // The help browser and the three inputs are listed in screen order. The result labels and the
    // recommendation are not in the chain.
    chain.insert(chain.end(), {Memo30, Edit30_E, Edit30_A, Edit30_Q});
}
