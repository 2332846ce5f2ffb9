/*
 * Builds page 43 with the same shape as page 42: a help browser, a grid for Z and the transition
 * energy, and a result grid. The result grid holds three factors in 1/s plus the K/L1/L2 and
 * K/(L1+L2) ratios. setupPage fills the form's pointer fields and returns the page. focusStretch
 * chains only the help and the two edits.
 */
#include "forms/pages/omegagen43.h"

using namespace form;

QWidget *Ui_OmegaGen43::setupPage(PageBuilder &b)
{
    OmegaGen43 = b.page("OmegaGen43");
    gridLayout_143 = b.pageGrid("gridLayout_143");
    Memo43 = b.help(cell(gridLayout_143, 0, 0, 1, 3), "Memo43", 60,
        {"Electronic factors Omega K, L1 and L2 for E0 transitions at energies E >> the orbital electron binding "
         "energies. The code is based on the general formulae of [ch56]. The results are approximate, in "
         "particular for L1 and L2 shells and for high-energy transitions. The formulae used are simplified "
         "versions of the original ones."});
    b.vStretch(cell(gridLayout_143, 1, 1), 20, 90);
    // The stretches of 247 and 246 in columns 0 and 2 centre both grids in column 1.
    b.hStretch(cell(gridLayout_143, 2, 0), 247);
    b.hStretch(cell(gridLayout_143, 2, 2), 246);
    b.vStretch(cell(gridLayout_143, 3, 1), 20, 90);
    b.vStretch(cell(gridLayout_143, 5, 1), 20, 90);

    gridLayout_153 = b.grid(cell(gridLayout_143, 2, 1), "gridLayout_153");
    gridLayout_153->setHorizontalSpacing(16);
    gridLayout_153->setVerticalSpacing(20);
    gridLayout_153->setContentsMargins(0, -1, 0, -1);
    // The edits come before their captions; grid rows 0 and 1 place Z above E.
    Edit43_Z = b.input(cell(gridLayout_153, 0, 1), "Edit43_Z", "15");
    Edit43_E = b.input(cell(gridLayout_153, 1, 1), "Edit43_E", "400");
    Label43_2 = b.caption(cell(gridLayout_153, 1, 0, Right), "Label43_2", "Electronic monopole transition energy (keV), E");
    Label43_1 = b.caption(cell(gridLayout_153, 0, 0, Right), "Label43_1", "Atomic number, Z");

    gridLayout_51 = b.grid(cell(gridLayout_143, 4, 1), "gridLayout_51");
    gridLayout_51->setHorizontalSpacing(16);
    gridLayout_51->setVerticalSpacing(20);
    // A left margin of 80 shifts the result grid right, where page 42 keeps the default; -1 keeps
    // the style's margin on the other sides.
    gridLayout_51->setContentsMargins(80, -1, 0, -1);
    Label42_11 = b.caption(cell(gridLayout_51, 0, 0), "Label42_11", "Omega-K");
    Label43_8 = b.unit(cell(gridLayout_51, 0, 2), "Label43_8", "1/s");
    Label43_4 = b.caption(cell(gridLayout_51, 1, 0), "Label43_4", "Omega-L1");
    Label43_9 = b.unit(cell(gridLayout_51, 1, 2), "Label43_9", "1/s");
    Label43_5 = b.caption(cell(gridLayout_51, 2, 0), "Label43_5", "Omega-L2");
    Label43_10 = b.unit(cell(gridLayout_51, 2, 2), "Label43_10", "1/s");
    Label43_6 = b.caption(cell(gridLayout_51, 3, 0), "Label43_6", "K / L1 / L2");
    Label43_7 = b.caption(cell(gridLayout_51, 4, 0), "Label43_7", "K /( L1 + L2)");
    Label43_o1 = b.result(cell(gridLayout_51, 0, 1, Centre), "Label43_o1", "1.536e+06", 130);
    Label43_o2 = b.result(cell(gridLayout_51, 1, 1, Centre), "Label43_o2", "1.940e+05", 130);
    Label43_o3 = b.result(cell(gridLayout_51, 2, 1, Centre), "Label43_o3", "1.246e+02", 130);
    // The placeholder ratios agree with the values above: 1.536e+06 / 1.940e+05 ≈ 7.92, 1.246e+02
    // / 1.940e+05 ≈ 6.42e-04 and 1.536e+06 / (1.940e+05 + 1.246e+02) ≈ 7.91.
    Label43_o4 = b.result(cell(gridLayout_51, 3, 1, Centre), "Label43_o4", "7.92/1/6.42e-04", 130);
    Label43_o5 = b.result(cell(gridLayout_51, 4, 1, Centre), "Label43_o5", "7.91/1", 130);
    return OmegaGen43;
}

void Ui_OmegaGen43::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo43, Edit43_Z, Edit43_E});
}
