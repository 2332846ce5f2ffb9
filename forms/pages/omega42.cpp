/*
 * Builds page 42: a help browser with the validity ranges, a two-field input grid for Z and
 * energy, and a five-row result grid. That grid gives the K, L1 and L2 factors in 1/s and two
 * ratios between them. All widgets are stored in fields of Ui_Omega42 and the page widget is
 * returned. focusStretch chains only the help and the two inputs; the result labels stay out of
 * the chain.
 */
#include "forms/pages/omega42.h"

using namespace form;

QWidget *Ui_Omega42::setupPage(PageBuilder &b)
{
    Omega42 = b.page("Omega42");
    gridLayout_142 = b.pageGrid("gridLayout_142");
    Memo42 = b.help(cell(gridLayout_142, 0, 0, 1, 3), "Memo42", 80,
        {"Electronic factors Omega K, L1 and L2 for E0 transitions for 30<Z<=100. The valid energy region is 100 "
         "keV to 20 MeV. The accuracy is generally much better than 3% for E=< 2.5 MeV, where tables of bell et "
         "al. [be70] were used. Extrapolation to E>2.5 MeV is based on the energy dependence of [wi70] and the "
         "Fermi functions of [be69]. Note that, especially for L1 and L2 electron orbits, uncertainties of the "
         "order of 10% may occur for Z<40 and/or at energies well above 1 MeV."});
    b.vStretch(cell(gridLayout_142, 1, 1), 20, 87);
    // Side stretches of 305 in row 2 centre column 1, which holds both grids.
    b.hStretch(cell(gridLayout_142, 2, 0), 305);
    b.hStretch(cell(gridLayout_142, 2, 2), 305);
    b.vStretch(cell(gridLayout_142, 3, 1), 20, 86);
    b.vStretch(cell(gridLayout_142, 5, 1), 20, 87);

    // The two inputs; their units stand in the captions.
    gridLayout_152 = b.grid(cell(gridLayout_142, 2, 1), "gridLayout_152");
    gridLayout_152->setHorizontalSpacing(16);
    gridLayout_152->setVerticalSpacing(18);
    gridLayout_152->setContentsMargins(0, -1, 0, -1);
    // The edits are created before their captions; the grid cells, not this order, put Z in row 0
    // and E in row 1.
    Edit42_Z = b.input(cell(gridLayout_152, 0, 1), "Edit42_Z", "62");
    Edit42_E = b.input(cell(gridLayout_152, 1, 1), "Edit42_E", "740.4");
    Label42_2 = b.caption(cell(gridLayout_152, 1, 0, Right), "Label42_2", "Transition energy (keV), E");
    Label42_1 = b.caption(cell(gridLayout_152, 0, 0, Right), "Label42_1", "Atomic number, Z");

    // The three factors with their unit, then the two ratios.
    gridLayout_50 = b.grid(cell(gridLayout_142, 4, 1), "gridLayout_50");
    gridLayout_50->setHorizontalSpacing(16);
    gridLayout_50->setVerticalSpacing(18);
    gridLayout_50->setContentsMargins(-1, -1, 0, -1);
    Label42_3 = b.caption(cell(gridLayout_50, 0, 0), "Label42_3", "Omega-K");
    Label42_8 = b.unit(cell(gridLayout_50, 0, 2), "Label42_8", "1/s");
    Label42_4 = b.caption(cell(gridLayout_50, 1, 0), "Label42_4", "Omega-L1");
    Label42_9 = b.unit(cell(gridLayout_50, 1, 2), "Label42_9", "1/s");
    Label42_5 = b.caption(cell(gridLayout_50, 2, 0), "Label42_5", "Omega-L2");
    Label42_10 = b.unit(cell(gridLayout_50, 2, 2), "Label42_10", "1/s");
    Label42_6 = b.caption(cell(gridLayout_50, 3, 0), "Label42_6", "K / L1 / L2");
    Label42_7 = b.caption(cell(gridLayout_50, 4, 0), "Label42_7", "K /( L1 + L2)");
    // Results sit in column 1, between the captions in column 0 and the units in column 2; rows 3
    // and 4 have no unit because they hold ratios.
    Label42_o1 = b.result(cell(gridLayout_50, 0, 1, Centre), "Label42_o1", "2.465e+10", 120);
    Label42_o2 = b.result(cell(gridLayout_50, 1, 1, Centre), "Label42_o2", "3.312e+09", 120);
    Label42_o3 = b.result(cell(gridLayout_50, 2, 1, Centre), "Label42_o3", "5.583e+07", 120);
    // The placeholder ratios follow from the three values above, with L1 scaled to 1: 2.465e+10 /
    // 3.312e+09 ≈ 7.44 and 5.583e+07 / 3.312e+09 ≈ 1.69e-02.
    Label42_o4 = b.result(cell(gridLayout_50, 3, 1, Centre), "Label42_o4", "7.44/1/1.69e-02", 120);
    // Likewise, 2.465e+10 / (3.312e+09 + 5.583e+07) ≈ 7.32.
    Label42_o5 = b.result(cell(gridLayout_50, 4, 1, Centre), "Label42_o5", "7.32/1", 120);
    return Omega42;
}

void Ui_Omega42::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo42, Edit42_Z, Edit42_E});
}
