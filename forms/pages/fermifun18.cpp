/*
 * Builds page 18: a help text, a two-row grid for Z and the particle energy, and a two-row grid
 * showing the electron and positron Fermi functions. Both grids share the same spacing, zero left
 * and right margins and a stretch factor on column 0. As a result the captions take the spare
 * width and the values line up in column 1. focusStretch appends the help text, then Z, then E.
 */
#include "forms/pages/fermifun18.h"

using namespace form;

QWidget *Ui_FermiFun18::setupPage(PageBuilder &b)
{
    FermiFun18 = b.page("FermiFun18");
    gridLayout_119 = b.pageGrid("gridLayout_119");
    Memo18 = b.help(cell(gridLayout_119, 0, 0, 1, 3), "Memo18", 100,
        {"\"Proper\" Fermi functions for beta- and beta+ transitions, based on the tables of Behrens and Janecke "
         "[Be69]. The energy range is 2 keV to 20 MeV for beta-, 40 keV to 20 MeV for beta+. The results for "
         "negatron decay agree with [Be69] to about 1 percent, for all elements in the range of Z = 1-100. In the "
         "largest interpolation steps (Z close to 5, 15, 40, 60, 80), errors of 2% are possible. For positrons, the "
         "accuracy of F(Z, E) is very similar, except for high Z(>50) and low energies (E<60 keV), where the "
         "results may only be qualitative. For Z<26, the low-energy limit is about 20 keV, and for Z<13, 10 keV. "
         "The screening by orbital electrons is not corrected for."});
    b.vStretch(cell(gridLayout_119, 1, 1), 20, 62);
    b.hStretch(cell(gridLayout_119, 2, 0), 170, 20);

    // The lower row is built first; the focus chain puts Z before E.
    gridLayout_62 = b.grid(cell(gridLayout_119, 2, 1), "gridLayout_62");
    gridLayout_62->setHorizontalSpacing(15);
    gridLayout_62->setVerticalSpacing(20);
    // -1 keeps the style's default top and bottom margins, while left and right are zeroed.
    gridLayout_62->setContentsMargins(0, -1, 0, -1);
    gridLayout_62->setColumnStretch(0, 2);
    Edit18_E = b.input(cell(gridLayout_62, 1, 1), "Edit18_E", "1006");
    Label18_2 = b.caption(cell(gridLayout_62, 1, 0), "Label18_2", "Kinetic energy of electron or positron (keV), E");
    Label18_1 = b.caption(cell(gridLayout_62, 0, 0), "Label18_1", "Atomic number of daughter nucleus, Z");
    Edit18_Z = b.input(cell(gridLayout_62, 0, 1), "Edit18_Z", "40");

    b.hStretch(cell(gridLayout_119, 2, 2), 169, 20);
    b.vStretch(cell(gridLayout_119, 3, 1), 20, 63);

    gridLayout_61 = b.grid(cell(gridLayout_119, 4, 1), "gridLayout_61");
    gridLayout_61->setHorizontalSpacing(15);
    gridLayout_61->setVerticalSpacing(20);
    gridLayout_61->setContentsMargins(0, -1, 0, -1);
    gridLayout_61->setColumnStretch(0, 2);
    // Like the inputs, the results are built bottom row first: the positron value in row 1 comes
    // before the electron value in row 0.
    Static18_P = b.result(cell(gridLayout_61, 1, 1, Centre), "Static18_P", "0.5136", 60, 20);
    Static18_P->setMaximumWidth(80);
    Static18_2 = b.caption(cell(gridLayout_61, 1, 0), "Static18_2", "Positron Fermi function F(Z, E)(+)");
    // Only the lower result row has a stretch cell in column 2, but it widens that column for both
    // rows.
    b.hStretch(cell(gridLayout_61, 1, 2), 40, 20);
    Static18_M = b.result(cell(gridLayout_61, 0, 1, Centre), "Static18_M", "3.515", 60, 20);
    Static18_M->setMaximumWidth(80);
    Static18_1 = b.caption(cell(gridLayout_61, 0, 0), "Static18_1", "Electron Fermi function F(Z, E)(-)");

    b.vStretch(cell(gridLayout_119, 5, 1), 20, 62);
    return FermiFun18;
}

void Ui_FermiFun18::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo18);
    chain.push_back(Edit18_Z);
    chain.push_back(Edit18_E);
}
