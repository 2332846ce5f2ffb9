/*
 * Builds the negatron screening-correction page: a help text, a two-row input grid for Z and the
 * electron energy in keV, and a one-row result grid for the correction factor, separated by
 * vertical spacers. The inputs and the result span columns 1 and 2 of the page grid, with
 * horizontal spacers in columns 0 and 3 centring them. setupPage assigns every widget member and
 * returns the page widget. focusStretch appends the help text and the two inputs to the
 * FocusChain.
 */
#include "forms/pages/screeneg51.h"

using namespace form;

QWidget *Ui_Screeneg51::setupPage(PageBuilder &b)
{
    Screeneg51 = b.page("Screeneg51");
    gridLayout_184 = b.pageGrid("gridLayout_184");
    Memo51 = b.help(cell(gridLayout_184, 0, 0, 1, 4), "Memo51", 80,
        {"The screening corrections [=ratio of screened and unscreened Fermi (or Coulomb) functions] in negatron "
         "decay. The program is based on fitting curves to points tabulated by Behrens and Janecke [Be69]. The "
         "program allows extrapolation above the energy range of the tabulated points. The range of validity is "
         "1 < Z < 105; E > 2 keV. The calculated correction factors agree everywhere with the original ones at "
         "least to within 1 percent."});
    // All three vertical spacers share the same 124 px hint, so the input and result blocks sit at
    // even intervals.
    b.vStretch(cell(gridLayout_184, 1, 1, 1, 2), 20, 124);
    b.hStretch(cell(gridLayout_184, 2, 0), 253, 20);

    gridLayout_84 = b.grid(cell(gridLayout_184, 2, 1, 1, 2), "gridLayout_84");
    gridLayout_84->setHorizontalSpacing(15);
    gridLayout_84->setVerticalSpacing(20);
    // A zero right margin lets the unit column reach the grid edge; -1 keeps the style default
    // elsewhere.
    gridLayout_84->setContentsMargins(-1, -1, 0, -1);
    Label51_1 = b.caption(cell(gridLayout_84, 0, 0, Right), "Label51_1", "Atomic number of daughter nucleus, Z");
    Edit51_Z = b.input(cell(gridLayout_84, 0, 1), "Edit51_Z", "45");
    Label51_2 = b.caption(cell(gridLayout_84, 1, 0, Right), "Label51_2", "Kinetic energy of electron, E");
    Edit51_E = b.input(cell(gridLayout_84, 1, 1), "Edit51_E", "120");
    // Only the energy row carries a unit, since Z is an atomic number.
    Label51_3 = b.unit(cell(gridLayout_84, 1, 2, Centre), "Label51_3", "keV");

    b.hStretch(cell(gridLayout_184, 2, 3), 252, 20);
    b.vStretch(cell(gridLayout_184, 3, 1, 1, 2), 20, 124);

    gridLayout_183 = b.grid(cell(gridLayout_184, 4, 1, 1, 2), "gridLayout_183");
    gridLayout_183->setHorizontalSpacing(16);
    gridLayout_183->setVerticalSpacing(6);
    gridLayout_183->setContentsMargins(-1, -1, 20, -1);
    // Caption and result split spare width 2:1, so the factor column gets one third of it.
    gridLayout_183->setColumnStretch(0, 2);
    gridLayout_183->setColumnStretch(1, 1);
    Label51_4 = b.caption(cell(gridLayout_183, 0, 0), "Label51_4", "Screening correction factor");
    // Unlike its twin on page 52, this result has no minimum size.
    Label51_C = b.result(cell(gridLayout_183, 0, 1), "Label51_C", "0.9801", 0);

    b.vStretch(cell(gridLayout_184, 5, 1, 1, 2), 20, 124);
    return Screeneg51;
}

void Ui_Screeneg51::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo51, Edit51_Z, Edit51_E});
}
