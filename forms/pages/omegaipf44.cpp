/*
 * Builds page 44: a help browser, a three-field input grid for Z, mass number and E0 energy, a
 * single Omega-pi result in 1/s, and two red warning labels in rows 6 and 7 of the page grid.
 * setupPage stores each widget in the form and returns the page. focusStretch chains the help and
 * then the three edits in row order.
 */
#include "forms/pages/omegaipf44.h"

using namespace form;

QWidget *Ui_OmegaIPF44::setupPage(PageBuilder &b)
{
    OmegaIPF44 = b.page("OmegaIPF44");
    gridLayout_154 = b.pageGrid("gridLayout_154");
    Memo44 = b.help(cell(gridLayout_154, 0, 0, 1, 3), "Memo44", 60,
        {"The electronic factor Omega-pi for internal pair formation (IPF) in E0 transitions. The program is based "
         "on Wilkinson's formulae [wi69] and is valid for 4 < Z < 105. The accuracy is believed to be <10% for "
         "Z < 50 and E < 5 MeV. For higher Z values and very high-energy transitions, the accuracy is hard to "
         "estimate but still probably sufficient for most practical applications."});
    // Stretch rows 1, 3, 5 and 8 separate the help, inputs, result and warning pair; the two
    // warnings sit next to each other in rows 6 and 7.
    b.vStretch(cell(gridLayout_154, 1, 1), 20, 72);
    b.hStretch(cell(gridLayout_154, 2, 0), 277);
    b.hStretch(cell(gridLayout_154, 2, 2), 277);
    b.vStretch(cell(gridLayout_154, 3, 1), 20, 72);
    b.vStretch(cell(gridLayout_154, 5, 1), 20, 71);
    b.vStretch(cell(gridLayout_154, 8, 1), 20, 72);

    // The three inputs; these fields have no minimum height.
    gridLayout_167 = b.grid(cell(gridLayout_154, 2, 1), "gridLayout_167");
    gridLayout_167->setHorizontalSpacing(16);
    gridLayout_167->setVerticalSpacing(20);
    gridLayout_167->setContentsMargins(0, -1, -1, -1);
    Label44_1 = b.caption(cell(gridLayout_167, 0, 0, Right), "Label44_1", "Atomic number of the nucleus, Z");
    Edit44_Z = b.input(cell(gridLayout_167, 0, 1), "Edit44_Z", "50");
    // Each edit gets a 60 px minimum width right after creation, which replaces any minimum size
    // the builder gave it.
    Edit44_Z->setMinimumSize(QSize(60, 0));
    Label44_2 = b.caption(cell(gridLayout_167, 1, 0, Right), "Label44_2", "Mass number of the nucleus, M");
    Edit44_A = b.input(cell(gridLayout_167, 1, 1), "Edit44_A", "120");
    Edit44_A->setMinimumSize(QSize(60, 0));
    Label44_3 = b.caption(cell(gridLayout_167, 2, 0, Right), "Label44_3", "E0 transition energy (keV), E0");
    // The defaults meet both conditions the warnings name: 2150 keV is above 2 × 511 = 1022 keV,
    // and Z = 50 lies inside 4 < Z < 105.
    Edit44_E0 = b.input(cell(gridLayout_167, 2, 1), "Edit44_E0", "2150");
    Edit44_E0->setMinimumSize(QSize(60, 0));

    gridLayout_168 = b.grid(cell(gridLayout_154, 4, 1), "gridLayout_168");
    gridLayout_168->setHorizontalSpacing(16);
    gridLayout_168->setVerticalSpacing(12);
    gridLayout_168->setContentsMargins(0, -1, -1, -1);
    Label44_4 = b.caption(cell(gridLayout_168, 0, 0), "Label44_4", "Electronic factor Omega-pi");
    Label44_5 = b.unit(cell(gridLayout_168, 0, 2), "Label44_5", "1/s");
    Label44_Omega = b.result(cell(gridLayout_168, 0, 1, Centre), "Label44_Omega", "7.517e+09", 100);

    // Shown by the calculation: below the pair threshold, and for Z out of range.
    Label44_warn = b.warning(cell(gridLayout_154, 6, 1), "Label44_warn",
                             "<span style=\" font-size:11pt; color:#ff0000;\">IPF IS NOT ENERGETICALLY POSSIBLE !!!</span>");
    // &lt; is the HTML escape for <, so the label reads 4 < Z < 105.
    Label44_warn2 = b.warning(cell(gridLayout_154, 7, 1), "Label44_warn2",
                              "<span style=\" font-size:11pt; color:#ff0000;\">THE APPLICABLE RANGE IS 4 &lt; Z &lt; 105</span>");
    return OmegaIPF44;
}

void Ui_OmegaIPF44::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo44, Edit44_Z, Edit44_A, Edit44_E0});
}
