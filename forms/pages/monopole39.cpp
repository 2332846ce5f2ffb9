/*
 * Builds the E0/E2 page: a help text, a block of seven numeric inputs whose units stand in the
 * captions, and a block of five results. Only B(E2) has a unit label. Widgets are created out of
 * grid order, so the row argument of each cell, not the line order, sets the layout. setupPage
 * must run before focusStretch, which reads the stored pointers.
 */
#include "forms/pages/monopole39.h"

using namespace form;

QWidget *Ui_Monopole39::setupPage(PageBuilder &b)
{
    Monopole39 = b.page("Monopole39");
    gridLayout_139 = b.pageGrid("gridLayout_139");
    Memo39 = b.help(cell(gridLayout_139, 0, 0, 1, 3), "Memo39", 50,
        {"X(E0/E2), B(E2), and Rho^{2} values in cases involving competing E0 and E2 transitions from a 0+ state. "
         "The Bohr-Mottelson s.p. values for Rho^{2} and x are also computed."});
    b.vStretch(cell(gridLayout_139, 1, 1), 20, 40);
    b.hStretch(cell(gridLayout_139, 2, 0), 40, 20);
    b.hStretch(cell(gridLayout_139, 2, 2), 40, 20);
    b.vStretch(cell(gridLayout_139, 3, 1), 20, 40);
    b.vStretch(cell(gridLayout_139, 5, 1), 20, 40);

    // The seven inputs, rows A, E, Omega, I(K,E0), I(K,E2), Alpha and T1/2;
    // the units stand in the captions.
    constexpr Width wide{80, 100};
    gridLayout_150 = b.grid(cell(gridLayout_139, 2, 1), "gridLayout_150");
    gridLayout_150->setHorizontalSpacing(12);
    gridLayout_150->setVerticalSpacing(16);
    gridLayout_150->setContentsMargins(0, -1, 0, -1);
    // wide is passed to every input, so all seven fields share one width setting and change
    // together. I(K,E2) in row 4 is the first field created, and each caption shares its field's
    // row.
    Edit39_I2 = b.input(cell(gridLayout_150, 4, 1), "Edit39_I2", "0.99", wide);
    Label39_5 = b.caption(cell(gridLayout_150, 4, 0, Right), "Label39_5", "Relative intensity of the K-line of the E2, I(K,E2)");
    Label39_1 = b.caption(cell(gridLayout_150, 0, 0, Right), "Label39_1", "Mass number of nucleus, A");
    Label39_6 = b.caption(cell(gridLayout_150, 5, 0, Right), "Label39_6",
                          "Internal conversion coefficient of the E2, Alpha(K,E2)*");
    Edit39_E = b.input(cell(gridLayout_150, 1, 1), "Edit39_E", "0.4064", wide);
    Edit39_I0 = b.input(cell(gridLayout_150, 3, 1), "Edit39_I0", "0.0123", wide);
    Label39_3 = b.caption(cell(gridLayout_150, 2, 0, Right), "Label39_3", "Electronic factor Omega (K)");
    Label39_7 = b.caption(cell(gridLayout_150, 6, 0, Right), "Label39_7",
                          "Partial half-life of the E2 gamma (sec), T<sub>1/2</sub>(E2)");
    // The half-life sample is written as 20e-12 seconds, which is 20 ps.
    Edit39_T = b.input(cell(gridLayout_150, 6, 1), "Edit39_T", "20e-12", wide);
    Label39_2 = b.caption(cell(gridLayout_150, 1, 0, Right), "Label39_2", "Energy of the E2 gamma-ray (MeV), E");
    Edit39_Omega = b.input(cell(gridLayout_150, 2, 1), "Edit39_Omega", "2.46e10", wide);
    Label39_4 = b.caption(cell(gridLayout_150, 3, 0, Right), "Label39_4", "Relative intensity of the K-line of the E0, I(K,E0)");
    Edit39_Alpha = b.input(cell(gridLayout_150, 5, 1), "Edit39_Alpha", "1", wide);
    Edit39_A = b.input(cell(gridLayout_150, 0, 1), "Edit39_A", "150", wide);

    // The five results; only B(E2) has a unit.
    gridLayout_151 = b.grid(cell(gridLayout_139, 4, 1), "gridLayout_151");
    gridLayout_151->setHorizontalSpacing(12);
    gridLayout_151->setVerticalSpacing(16);
    // The left margin of 100 indents the result block against the inputs above. A margin of -1
    // keeps the style's default for the other sides.
    gridLayout_151->setContentsMargins(100, -1, -1, -1);
    Label39_8 = b.caption(cell(gridLayout_151, 0, 0, Right), "Label39_8", "X(E0/E2)");
    Label39_9 = b.caption(cell(gridLayout_151, 1, 0, Right), "Label39_9", "B(E2)");
    Label39_14 = b.unit(cell(gridLayout_151, 1, 2), "Label39_14", "e<sup>2</sup> b<sup>2</sup>");
    Label39_12 = b.caption(cell(gridLayout_151, 3, 0), "Label39_12", "Bohr-Mottelson s.p. UNIT: Rho<sup>2</sup>(s.p.)");
    Label39_13 = b.caption(cell(gridLayout_151, 4, 0, Right), "Label39_13", "Bohr-Mottelson s.p. UNIT: X(s.p.)");
    // Neither Rho2 caption gets the Right flag. This one right-aligns through its own paragraph
    // HTML, while the s.p. Rho2 caption has no alignment set here.
    Label39_10 = b.caption(cell(gridLayout_151, 2, 0), "Label39_10", "<p align=\"right\">Rho<sup>2</sup></p>");
    Label39_X = b.result(cell(gridLayout_151, 0, 1, Centre), "Label39_X", "0.0114", 60);
    Label39_B = b.result(cell(gridLayout_151, 1, 1, Centre), "Label39_B", "0.254", 60);
    Label39_R = b.result(cell(gridLayout_151, 2, 1, Centre), "Label39_R", "0.0176", 60);
    Label39_RB = b.result(cell(gridLayout_151, 3, 1, Centre), "Label39_RB", "0.0177", 60);
    // The sample texts are fixed strings, and nothing here recomputes them from the sample inputs.
    Label39_XB = b.result(cell(gridLayout_151, 4, 1, Centre), "Label39_XB", "0.602", 60);
    return Monopole39;
}

void Ui_Monopole39::focusStretch(FocusChain &chain) const
{
    // The inputs follow the help text in row order, A through T1/2, even though setupPage creates
    // them out of that order.
    chain.insert(chain.end(), {Memo39, Edit39_A, Edit39_E, Edit39_Omega, Edit39_I0, Edit39_I2, Edit39_Alpha, Edit39_T});
}
