/*
 * Builds the Rutherford cross-section page: a help text, a grid of six labelled inputs, one result
 * row for d(Sigma)/d(Omega) in mb/sr, and a recommendation label. These are stacked down column 1
 * of the page grid, with vertical spacers between them. setupPage assigns every widget member of
 * Ui_Rutherf50 and returns the page widget. focusStretch appends the help text and the six inputs,
 * in form order, to the caller's FocusChain.
 */
#include "forms/pages/rutherf50.h"

using namespace form;

QWidget *Ui_Rutherf50::setupPage(PageBuilder &b)
{
    Rutherf50 = b.page("Rutherf50");
    gridLayout_160 = b.pageGrid("gridLayout_160");
    Memo50 = b.help(cell(gridLayout_160, 0, 0, 1, 3), "Memo50", 35, {"Rutherford-scattering cross sections"});
    b.vStretch(cell(gridLayout_160, 1, 1), 20, 61);
    // Spacers at columns 0 and 2 of row 2 centre the input grid; vertical spacers fill rows 1, 3,
    // 5 and 7.
    b.hStretch(cell(gridLayout_160, 2, 0), 220, 20);

    // The six inputs; the units stand in the captions.
    gridLayout_81 = b.grid(cell(gridLayout_160, 2, 1), "gridLayout_81");
    gridLayout_81->setHorizontalSpacing(15);
    gridLayout_81->setVerticalSpacing(20);
    // Only the right margin is fixed, at 40 px, which shifts the inputs left of centre; -1 keeps
    // the style default on the other sides.
    gridLayout_81->setContentsMargins(0, -1, 40, -1);
    Label50_1 = b.caption(cell(gridLayout_81, 0, 0, Right), "Label50_1", "Atomic number of projectile, Z1");
    Edit50_Z1 = b.input(cell(gridLayout_81, 0, 1), "Edit50_Z1", "2");
    Label50_2 = b.caption(cell(gridLayout_81, 1, 0, Right), "Label50_2", "Mass of projectile, M1");
    Edit50_M1 = b.input(cell(gridLayout_81, 1, 1), "Edit50_M1", "4");
    Label50_3 = b.caption(cell(gridLayout_81, 2, 0, Right), "Label50_3", "Lab. energy of projectile (MeV), E");
    Edit50_E = b.input(cell(gridLayout_81, 2, 1), "Edit50_E", "15");
    Label50_4 = b.caption(cell(gridLayout_81, 3, 0, Right), "Label50_4", "Atomic number of target nucleus, Z2");
    Edit50_Z2 = b.input(cell(gridLayout_81, 3, 1), "Edit50_Z2", "50");
    Label50_5 = b.caption(cell(gridLayout_81, 4, 0, Right), "Label50_5", "Mass of target nucleus, M2");
    Edit50_M2 = b.input(cell(gridLayout_81, 4, 1), "Edit50_M2", "120");
    Label50_6 = b.caption(cell(gridLayout_81, 5, 0, Right), "Label50_6", "Lab. scattering angle (degr.), phi");
    Edit50_Angle = b.input(cell(gridLayout_81, 5, 1), "Edit50_Angle", "60");

    b.hStretch(cell(gridLayout_160, 2, 2), 219, 20);
    b.vStretch(cell(gridLayout_160, 3, 1), 20, 60);

    // The cross section.
    gridLayout_118 = b.grid(cell(gridLayout_160, 4, 1), "gridLayout_118");
    gridLayout_118->setHorizontalSpacing(15);
    gridLayout_118->setVerticalSpacing(12);
    gridLayout_118->setContentsMargins(0, -1, 30, -1);
    // Only column 0 stretches, so the caption absorbs spare width and the value and unit stay
    // packed together at the right.
    gridLayout_118->setColumnStretch(0, 2);
    Label50_7 = b.caption(cell(gridLayout_118, 0, 0), "Label50_7", "d(Sigma)/d(Omega)");
    Label50_CS = b.result(cell(gridLayout_118, 0, 1), "Label50_CS", "921", 80);
    Label50_8 = b.unit(cell(gridLayout_118, 0, 2), "Label50_8", "<p>mb/sr</p>");

    b.vStretch(cell(gridLayout_160, 5, 1), 20, 61);
    // The recommendation sits in row 6, between the last two vertical spacers, below the cross
    // section.
    Label50_rec = b.recommendation(cell(gridLayout_160, 6, 1), "Label50_rec", RecommendKinematicsCalculator);
    b.vStretch(cell(gridLayout_160, 7, 1), 20, 60);
    return Rutherf50;
}

void Ui_Rutherf50::focusStretch(FocusChain &chain) const
{
    // The tab order runs down the input grid; the result and the recommendation are not in it.
    chain.insert(chain.end(), {Memo50, Edit50_Z1, Edit50_M1, Edit50_E, Edit50_Z2, Edit50_M2, Edit50_Angle});
}
