/*
 * Builds page 31 from four blocks. There is a help browser across the top, and an input grid for
 * daughter Z, branch fraction P and end-point energy. Beside the inputs is a half-life group with
 * a value edit and five unit options, and below them a results box holding log f, log ft and a
 * warning. The outer grid, its stretch cells and the inner layouts are created before any widget
 * is added, so each inner layout exists before cell() or next() refers to it. focusStretch lists
 * the help browser, the three inputs, the half-life edit and the unit options in screen order.
 */
#include "forms/pages/igft_bet31.h"

using namespace form;

QWidget *Ui_IgFT_bet31::setupPage(PageBuilder &b)
{
    IgFT_bet31 = b.page("IgFT_bet31");
    gridLayout_185 = b.pageGrid("gridLayout_185");
    Memo31 = b.help(cell(gridLayout_185, 0, 0, 1, 5), "Memo31", 60,
        {"Log(f) and Log(ft) values for allowed beta(-) transitions. Log(f) agrees with Gove and Martin [ndt 10 "
         "(1971) 206] generally to a few percent, or a few units in the second decimal place, for 6 <= Z <=  95 and "
         "10 keV <= E <= 10 MeV. The accuracy is 1 percent for the input Z values, Z = 10, 20, ..., 90."});
    // The vertical stretch cells are in rows 1, 5 and 7. The horizontal ones are in row 2 column
    // 0, row 3 column 2, row 4 column 4, and row 6 columns 0 and 3, and they surround the input
    // grid, the half-life group and the results box.
    b.vStretch(cell(gridLayout_185, 1, 1), 20, 87);
    b.vStretch(cell(gridLayout_185, 1, 3), 20, 45);
    b.hStretch(cell(gridLayout_185, 2, 0), 164, 20);
    // The input grid fills column 1 for three rows from row 2, to the left of the half-life group
    // in column 3.
    gridLayout_33 = b.grid(cell(gridLayout_185, 2, 1, 3, 1), "gridLayout_33");
    gridLayout_33->setHorizontalSpacing(12);
    gridLayout_33->setVerticalSpacing(18);
    b.hStretch(cell(gridLayout_185, 3, 2), 20, 20);
    b.hStretch(cell(gridLayout_185, 4, 4), 34, 20);
    b.vStretch(cell(gridLayout_185, 5, 1), 20, 54);
    b.hStretch(cell(gridLayout_185, 6, 0), 164, 20);
    // verticalLayout_8 sits in row 6, column 1, under the input grid, and holds the results group
    // and its warning.
    verticalLayout_8 = b.vbox(cell(gridLayout_185, 6, 1), "verticalLayout_8");
    b.hStretch(cell(gridLayout_185, 6, 3), 201, 20);
    b.vStretch(cell(gridLayout_185, 7, 1), 20, 40);

    // The edits are created in the order P, E, Z but shown as Z, P, E in rows 0 to 2.
    // Label31_warn2 spans row 3 beneath them.
    Edit31_P = b.input(cell(gridLayout_33, 1, 1), "Edit31_P", "100");
    Edit31_E = b.input(cell(gridLayout_33, 2, 1), "Edit31_E", "2759");
    Edit31_Z = b.input(cell(gridLayout_33, 0, 1), "Edit31_Z", "9");
    Label31_3 = b.caption(cell(gridLayout_33, 2, 0, Right), "Label31_3", "Beta-ray and-point energy (keV), Emax");
    Label31_2 = b.caption(cell(gridLayout_33, 1, 0, Right), "Label31_2", "Fraction of beta- branch (percents), P");
    Label31_1 = b.caption(cell(gridLayout_33, 0, 0, Right), "Label31_1", "Atomic number of daughter nucleus, Z");
    Label31_warn2 = b.warning(cell(gridLayout_33, 3, 0, 1, 2), "Label31_warn2",
        "<html><head/><body><p><span style=\" color:#ff0000;\">P &lt;= 100%</span></p></body></html>");

    // The half-life and its unit; seconds unless another unit is chosen.
    groupBox31 = b.group(cell(gridLayout_185, 2, 3, 4, 1), "groupBox31", "Half-life of the mother nucleus");
    // The Fixed horizontal policy holds the group at its size hint in width, never below the 245
    // minimum. Vertically it follows the rows it spans.
    groupBox31->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31->setMinimumWidth(245);
    gridLayout_132 = b.gridOn(groupBox31, "gridLayout_132");
    gridLayout_132->setHorizontalSpacing(6);
    gridLayout_132->setVerticalSpacing(8);
    // Only the top margin is set, to 15; -1 leaves the other three sides at the style default.
    gridLayout_132->setContentsMargins(-1, 15, -1, -1);
    // Row 0 of the group holds an inner grid with the T1/2 caption and the value edit, 17 apart.
    gridLayout_35 = b.grid(cell(gridLayout_132, 0, 0), "gridLayout_35");
    gridLayout_35->setHorizontalSpacing(17);
    gridLayout_35->setVerticalSpacing(6);
    Static31_1 = b.caption(cell(gridLayout_35, 0, 0, Right), "Static31_1",
        "<html><head/><body><p>T<span style=\" vertical-align:sub;\">1/2</span></p></body></html>");
    // setAlignment sets where the text lies inside the label, which is separate from where the
    // label sits in its cell.
    Static31_1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit31_time = b.input(cell(gridLayout_35, 0, 1, Qt::AlignLeft), "Edit31_time", "13.57");
    // The five options take rows 1 to 5 under the edit, from years down to seconds.
    RB31_y = b.option(cell(gridLayout_132, 1, 0, Centre), "RB31_y", "years");
    RB31_d = b.option(cell(gridLayout_132, 2, 0, Centre), "RB31_d", "days");
    RB31_h = b.option(cell(gridLayout_132, 3, 0, Centre), "RB31_h", "hours");
    RB31_m = b.option(cell(gridLayout_132, 4, 0, Centre), "RB31_m", "minutes");
    RB31_s = b.option(cell(gridLayout_132, 5, 0, Centre), "RB31_s", "seconds", true);

    // next() appends to verticalLayout_8 in call order, so the results group stays above the
    // warning added afterwards.
    groupBox31_1 = b.group(next(verticalLayout_8), "groupBox31_1", "Results");
    gridLayout_34 = b.gridOn(groupBox31_1, "gridLayout_34");
    // Spacing is 12 both ways. The left and top margins are 20, the bottom is 12, and the right
    // keeps the style default.
    gridLayout_34->setSpacing(12);
    gridLayout_34->setContentsMargins(20, 20, -1, 12);
    Label31_5 = b.caption(cell(gridLayout_34, 0, 0), "Label31_5", "For allowed transition, Log f(-)");
    Label31_f = b.result(cell(gridLayout_34, 0, 1), "Label31_f", "2.58", 60);
    Label31_6 = b.caption(cell(gridLayout_34, 1, 0), "Label31_6", "Log ft");
    Label31_ft = b.result(cell(gridLayout_34, 1, 1), "Label31_ft", "3.72", 60);
    Label31_warn = b.warning(next(verticalLayout_8), "Label31_warn",
        "<html><head/><body><p><span style=\" color:#ff0000;\">if Log ft is &gt; 6, then the transition may not be "
        "allowed</span></p></body></html>");
    Label31_warn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return IgFT_bet31;
}

void Ui_IgFT_bet31::focusStretch(FocusChain &chain) const
{
    // The order follows the screen: help, Z, P, E, half-life, then the unit options from years to
    // seconds. The result labels are omitted.
    chain.insert(chain.end(), {Memo31, Edit31_Z, Edit31_P, Edit31_E, Edit31_time, RB31_y, RB31_d, RB31_h, RB31_m, RB31_s});
}
