/*
 * Builds page 40 through the shared PageBuilder: a one-line help browser across the top, five
 * input fields, a result block giving the angle in mrad and in degrees, and a recommendation
 * label, with stretch cells in rows 1, 3, 5 and 7 between them. setupPage stores every widget and
 * layout pointer in the form's fields and returns the page widget. focusStretch reads those
 * fields, so it only works after setupPage has run.
 */
#include "forms/pages/mulscatt40.h"

using namespace form;

QWidget *Ui_MulScatt40::setupPage(PageBuilder &b)
{
    MulScatt40 = b.page("MulScatt40");
    gridLayout_140 = b.pageGrid("gridLayout_140");
    // cell takes the row and column and then the row and column spans, so the help browser takes
    // one row and columns 0 to 3.
    Memo40 = b.help(cell(gridLayout_140, 0, 0, 1, 4), "Memo40", 35,
                    {"RMS angle for multiple scattering of charged particles"});
    b.vStretch(cell(gridLayout_140, 1, 1), 20, 63);
    // The stretches in columns 0 and 2 of row 2 keep the input grid centred in column 1.
    b.hStretch(cell(gridLayout_140, 2, 0));
    b.hStretch(cell(gridLayout_140, 2, 2));
    b.vStretch(cell(gridLayout_140, 3, 1), 20, 62);
    b.vStretch(cell(gridLayout_140, 5, 1), 20, 63);
    Label40_rec = b.recommendation(cell(gridLayout_140, 6, 1), "Label40_rec", RecommendPhysicalCalculator);
    b.vStretch(cell(gridLayout_140, 7, 1), 20, 62);

    // The result: one caption over two rows, in mrad and in degrees.
    gridLayout_149 = b.grid(cell(gridLayout_140, 4, 1), "gridLayout_149");
    gridLayout_149->setHorizontalSpacing(16);
    gridLayout_149->setVerticalSpacing(20);
    // The -1 values keep the style's default margins; the left margin of 140 pushes the result
    // block to the right.
    gridLayout_149->setContentsMargins(140, -1, -1, -1);
    Label40_8 = b.unit(cell(gridLayout_149, 1, 2, 1, 2), "Label40_8", "<p>degrees</p>");
    Label40_6 = b.caption(cell(gridLayout_149, 0, 0, 2, 1), "Label40_6", "RMS scattering angle");
    // The placeholder values agree with each other: 4.94 mrad × 180/π ≈ 0.283 degrees.
    Label40_deg = b.result(cell(gridLayout_149, 1, 1, Centre), "Label40_deg", "0.283", 60);
    Label40_7 = b.unit(cell(gridLayout_149, 0, 2, 1, 2), "Label40_7", "<p>mrad</p>");
    Label40_rad = b.result(cell(gridLayout_149, 0, 1, Centre), "Label40_rad", "4.94", 60);

    // The five inputs; their units stand in the captions.
    gridLayout_148 = b.grid(cell(gridLayout_140, 2, 1), "gridLayout_148");
    gridLayout_148->setHorizontalSpacing(16);
    gridLayout_148->setVerticalSpacing(20);
    gridLayout_148->setContentsMargins(0, -1, 0, -1);
    Label40_1 = b.caption(cell(gridLayout_148, 0, 0, Right), "Label40_1", "Atomic number of target, Z");
    // Widgets are created out of row order; the grid cells place them, with rows 0 to 4 holding Z,
    // M, Q, E and T.
    Edit40_T = b.input(cell(gridLayout_148, 4, 1), "Edit40_T", "1");
    Label40_3 = b.caption(cell(gridLayout_148, 2, 0, Right), "Label40_3", "Charge of the projectile (in units of e), Q");
    Label40_4 = b.caption(cell(gridLayout_148, 3, 0, Right), "Label40_4", "Energy of the projectile (in MeV), E");
    Label40_5 = b.caption(cell(gridLayout_148, 4, 0, Right), "Label40_5", "Target thickness (in mg/cm<sup>2</sup>), T");
    Edit40_Z = b.input(cell(gridLayout_148, 0, 1), "Edit40_Z", "40");
    Label40_2 = b.caption(cell(gridLayout_148, 1, 0, Right), "Label40_2", "Mass of target, M");
    Edit40_E = b.input(cell(gridLayout_148, 3, 1), "Edit40_E", "50");
    Edit40_Q = b.input(cell(gridLayout_148, 2, 1), "Edit40_Q", "4");
    Edit40_A = b.input(cell(gridLayout_148, 1, 1), "Edit40_A", "90");
    return MulScatt40;
}

void Ui_MulScatt40::focusStretch(FocusChain &chain) const
{
    // After the help browser, the chain follows the grid rows Z, A, Q, E, T rather than the order
    // in which the widgets were created.
    chain.insert(chain.end(), {Memo40, Edit40_Z, Edit40_A, Edit40_Q, Edit40_E, Edit40_T});
}
