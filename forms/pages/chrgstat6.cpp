/*
 * Builds the charge-state page: help text, an input block with ion energy, mass, Z1 and the
 * stopping medium's Z2, the result below those inputs, and a recommendation line under the block.
 * setupPage assigns all members and returns the page. focusStretch then pushes the help and the
 * four inputs in row order.
 */
#include "forms/pages/chrgstat6.h"

using namespace form;

namespace {
// This page's pointer to the sibling program: blue italic without the red of
// the role, "code" right after the raised "++" behind an empty lowered run.
constexpr const char *Recommendation =
    "<p><span style=\" font-style:italic; color:#0000ff;\">Recomendation: use the Physical calculator of the DARO</span>"
    "<span style=\" font-style:italic; color:#0000ff; vertical-align:super;\">++</span>"
    "<span style=\" font-style:italic; color:#0000ff; vertical-align:sub;\"></span>"
    "<span style=\" font-style:italic; color:#0000ff;\">code</span></p>";
} // namespace

QWidget *Ui_ChrgStat6::setupPage(PageBuilder &b)
{
    ChrgStat6 = b.page("ChrgStat6");
    gridLayout_98 = b.pageGrid("gridLayout_98");
    Memo6 = b.help(cell(gridLayout_98, 0, 0, 1, 3), "Memo6", 50,
        {"The average equilibrium charge-state of heavy ions in matter (e.g. behind various foils).",
         " The program is based on empirical formula by Shima et al., NIM 200 (1982) 605 [Sh82], and is valid for "
         "Z1 > 7; 3 < Z2 < 80; E < 6 MeV/u."});
    b.vStretch(cell(gridLayout_98, 1, 1), 20, 36);
    b.hStretch(cell(gridLayout_98, 2, 0), 175, 20);

    // Inputs and the result in one block; the captions name the units.
    gridLayout_9 = b.grid(cell(gridLayout_98, 2, 1), "gridLayout_9");
    gridLayout_9->setSpacing(12);
    Label6_6 = b.caption(cell(gridLayout_9, 5, 0), "Label6_6", "The average equilibrium charge is Q(ave)");
    // Rows 0 to 3 hold E, M, Z1 and Z2 whatever order the calls come in. The defaults give 100 MeV
    // over 208 amu, about 0.48 MeV/u, with Z1 = 82 and Z2 = 4, all inside the ranges the help
    // states.
    Edit6_Z2 = b.input(cell(gridLayout_9, 3, 1), "Edit6_Z2", "4");
    Label6_2 = b.caption(cell(gridLayout_9, 1, 0, Right), "Label6_2", "Mass of ion (a.m.u.), M");
    Label6_average = b.result(cell(gridLayout_9, 5, 1), "Label6_average", "28.29", 60);
    Label6_4 = b.caption(cell(gridLayout_9, 3, 0, Right), "Label6_4", "Atomic number of stopping media, Z2");
    Edit6_E = b.input(cell(gridLayout_9, 0, 1), "Edit6_E", "100");
    Label6_1 = b.caption(cell(gridLayout_9, 0, 0, Right), "Label6_1", "Energy of ion (MeV), E");
    Label6_3 = b.caption(cell(gridLayout_9, 2, 0, Right), "Label6_3", "Atomic number of ion, Z1");
    Edit6_M = b.input(cell(gridLayout_9, 1, 1), "Edit6_M", "208");
    Edit6_Z1 = b.input(cell(gridLayout_9, 2, 1), "Edit6_Z1", "82");
    // Row 4 is a stretch across both columns, so spare height opens between the inputs and the
    // result in row 5.
    b.vStretch(cell(gridLayout_9, 4, 0, 1, 2));

    b.hStretch(cell(gridLayout_98, 2, 2), 174, 20);
    b.vStretch(cell(gridLayout_98, 3, 1), 20, 36);
    Label6_rec = b.recommendation(cell(gridLayout_98, 4, 0, 1, 3, Centre), "Label6_rec", Recommendation);
    // Clearing the label's own style sheet leaves the colour and italics to the inline spans of
    // the text.
    Label6_rec->setStyleSheet(QString());
    Label6_rec->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b.vStretch(cell(gridLayout_98, 5, 1), 20, 36);
    return ChrgStat6;
}

void Ui_ChrgStat6::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo6);
    chain.push_back(Edit6_E);
    chain.push_back(Edit6_M);
    chain.push_back(Edit6_Z1);
    chain.push_back(Edit6_Z2);
}
