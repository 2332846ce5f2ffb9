/*
 * Builds page 9, which takes a gamma-ray energy and a scattering angle and shows the energy of the
 * scattered quantum, the energy of the Compton electron and the electron's emission angle.
 * setupPage first lays out the page grid and its two inner grids, then fills them and returns the
 * page. focusStretch appends the help text and the two inputs to the chain, and it must follow
 * setupPage, whose pointers it reads.
 */
#include "forms/pages/compon9.h"

using namespace form;

QWidget *Ui_Compon9::setupPage(PageBuilder &b)
{
    Compon9 = b.page("Compon9");
    gridLayout_105 = b.pageGrid("gridLayout_105");
    // Equal stretches above, between and below the two grids, with equal ones at the sides, keep
    // both grids centred on the page.
    b.vStretch(cell(gridLayout_105, 1, 1), 20, 72);
    b.hStretch(cell(gridLayout_105, 2, 0), 194, 20);
    gridLayout_3 = b.grid(cell(gridLayout_105, 2, 1), "gridLayout_3");
    gridLayout_3->setHorizontalSpacing(15);
    gridLayout_3->setVerticalSpacing(20);
    b.hStretch(cell(gridLayout_105, 2, 2), 194, 20);
    b.vStretch(cell(gridLayout_105, 3, 1), 20, 72);
    gridLayout_16 = b.grid(cell(gridLayout_105, 4, 1), "gridLayout_16");
    gridLayout_16->setHorizontalSpacing(12);
    gridLayout_16->setVerticalSpacing(20);
    b.vStretch(cell(gridLayout_105, 5, 1), 20, 72);

    Memo9 = b.help(cell(gridLayout_105, 0, 0, 1, 3), "Memo9", 35, {"Parameters in Compton scattering"});
    Label9_1 = b.caption(cell(gridLayout_3, 0, 0, Right), "Label9_1", "Gamma-ray energy (keV), E");
    Edit9_E = b.input(cell(gridLayout_3, 0, 1), "Edit9_E", "1000");
    Label9_2 = b.caption(cell(gridLayout_3, 1, 0, Right), "Label9_2", "Scattering angle (degr.), theta");
    Edit9_theta = b.input(cell(gridLayout_3, 1, 1), "Edit9_theta", "30");
    Static9_1 = b.caption(cell(gridLayout_16, 0, 0, Right), "Static9_1", "Energy of scattered quantum");
    Label9_6 = b.unit(cell(gridLayout_16, 2, 2), "Label9_6", "degr");
    Static9_2 = b.caption(cell(gridLayout_16, 1, 0, Right), "Static9_2", "Energy of Compton electron");
    Static9_3 = b.caption(cell(gridLayout_16, 2, 0, Right), "Static9_3", "Emission angle of electron");
    Label9_5 = b.unit(cell(gridLayout_16, 1, 2), "Label9_5", "keV");
    Label9_4 = b.unit(cell(gridLayout_16, 0, 2), "Label9_4", "keV");
    // The start values fit the defaults: for 1000 keV at 30 degrees, E' = 1000/(1 + (1000/511)(1 -
    // cos 30)) is about 792.28 keV. The electron takes the remaining 207.721 keV, so the two
    // labels sum to the input.
    Label9_scat = b.result(cell(gridLayout_16, 0, 1, Centre), "Label9_scat", "792.279", 80);
    Label9_compton = b.result(cell(gridLayout_16, 1, 1, Centre), "Label9_compton", "207.721", 80);
    Label9_angle = b.result(cell(gridLayout_16, 2, 1, Centre), "Label9_angle", "51.610", 80);
    return Compon9;
}

void Ui_Compon9::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo9, Edit9_E, Edit9_theta});
}
