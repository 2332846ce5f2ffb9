/*
 * Builds the positron screening-correction page in the same arrangement as page 51, but on a
 * three-column page grid: a help text, a grid with Z and positron-energy inputs, and a one-row
 * result grid for the correction factor, with vertical spacers between them. setupPage assigns
 * every widget member of Ui_ScreenPos52 and returns the page widget. focusStretch appends the help
 * text and the two inputs to the FocusChain.
 */
#include "forms/pages/screenpos52.h"

using namespace form;

QWidget *Ui_ScreenPos52::setupPage(PageBuilder &b)
{
    ScreenPos52 = b.page("ScreenPos52");
    gridLayout_182 = b.pageGrid("gridLayout_182");
    Memo52 = b.help(cell(gridLayout_182, 0, 0, 1, 3), "Memo52", 80,
        {"The scening corrections [=ratio of screened and unscreened Fermi (or Coulomb) functions] in positron "
         "decay. The program is based on fitting curves to points tabulated by Behrens and Janecke [be69]. The "
         "program allows extrapolation above the energy range of the tabulated points. The range of validity is "
         "1 < Z < 105; E > 10 keV. The calculated results agree with the original ones to 1 percent or better, "
         "except for large interpolation steps at Z < 30, where 2% errors are possible."});
    b.vStretch(cell(gridLayout_182, 1, 1), 20, 124);
    b.hStretch(cell(gridLayout_182, 2, 0), 253, 20);

    gridLayout_85 = b.grid(cell(gridLayout_182, 2, 1), "gridLayout_85");
    // The 16 px column gap here differs from the 15 px of page 51's input grid.
    gridLayout_85->setHorizontalSpacing(16);
    gridLayout_85->setVerticalSpacing(20);
    gridLayout_85->setContentsMargins(-1, -1, 0, -1);
    Label52_1 = b.caption(cell(gridLayout_85, 0, 0, Right), "Label52_1", "Atomic number of daughter nucleus, Z");
    Edit52_Z = b.input(cell(gridLayout_85, 0, 1), "Edit52_Z", "45");
    Label52_2 = b.caption(cell(gridLayout_85, 1, 0, Right), "Label52_2", "Kinetic energy of positron, E");
    Edit52_E = b.input(cell(gridLayout_85, 1, 1), "Edit52_E", "120");
    // The keV unit is left-aligned in its cell, where page 51 centres its own.
    Label52_3 = b.unit(cell(gridLayout_85, 1, 2, Qt::Alignment(Qt::AlignLeft)), "Label52_3", "keV");

    b.hStretch(cell(gridLayout_182, 2, 2), 252, 20);
    b.vStretch(cell(gridLayout_182, 3, 1), 20, 124);
    // Row 4 gets its own pair of 40 px side spacers, at columns 0 and 2, around the result grid.
    b.hStretch(cell(gridLayout_182, 4, 0), 40, 20);

    gridLayout_181 = b.grid(cell(gridLayout_182, 4, 1), "gridLayout_181");
    gridLayout_181->setHorizontalSpacing(16);
    gridLayout_181->setVerticalSpacing(6);
    // The 140 px right margin holds the factor away from the right edge, and column 0, the only
    // stretching column, takes any spare width.
    gridLayout_181->setContentsMargins(-1, -1, 140, -1);
    gridLayout_181->setColumnStretch(0, 1);
    Label52_4 = b.caption(cell(gridLayout_181, 0, 0), "Label52_4", "Screening correction factor");
    Label52_C = b.result(cell(gridLayout_181, 0, 1, Qt::Alignment(Qt::AlignLeft)), "Label52_C", "1.0921", 80);

    b.hStretch(cell(gridLayout_182, 4, 2), 40, 20);
    b.vStretch(cell(gridLayout_182, 5, 1), 20, 124);
    return ScreenPos52;
}

void Ui_ScreenPos52::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo52, Edit52_Z, Edit52_E});
}
