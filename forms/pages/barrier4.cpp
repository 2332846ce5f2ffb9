/*
 * Builds the heavy-ion barrier page: help in row 0, a group with Z and A of both nuclei in row 2,
 * and five result rows in row 4. Each block sits in column 1 between horizontal stretches.
 * setupPage assigns all members and returns the page. focusStretch, which must come after it,
 * appends the help and the four inputs. The result labels start with values for the default
 * projectile and target.
 */
#include "forms/pages/barrier4.h"

using namespace form;

QWidget *Ui_Barrier4::setupPage(PageBuilder &b)
{
    Barrier4 = b.page("Barrier4");
    gridLayout_96 = b.pageGrid("gridLayout_96");
    Memo4 = b.help(cell(gridLayout_96, 0, 0, 1, 4), "Memo4", 50,
        {"Coulomb and interaction-barrier heights, and interaction radii and 'half-density' distances for heavy-ion "
         "collisions, (corresponding to contact at 1/10 and 1/2 densities, respectively). Two values for C.B. are "
         "given: the 'practical' one and the value due to Bass [Ba80]. Do not use for Z < 2."});
    b.vStretch(cell(gridLayout_96, 1, 1), 20, 35);
    b.hStretch(cell(gridLayout_96, 2, 0), 174, 20);

    // Projectile on the left, target on the right, a stretch between them.
    groupBox4_1 = b.group(cell(gridLayout_96, 2, 1), "groupBox4_1", "Colliding nuclei");
    gridLayout = b.gridOn(groupBox4_1, "gridLayout");
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setVerticalSpacing(20);
    gridLayout->setContentsMargins(20, 20, 20, -1);
    Static4_1 = b.caption(cell(gridLayout, 0, 0), "Static4_1", "Z1");
    // The projectile's Z and A go in columns 0 and 1 and the target's in columns 3 and 4, with a
    // stretch in column 2.
    Edit4_Z1 = b.input(cell(gridLayout, 0, 1), "Edit4_Z1", "50");
    Static4_2 = b.caption(cell(gridLayout, 0, 3), "Static4_2", "Z2");
    Edit4_Z2 = b.input(cell(gridLayout, 0, 4), "Edit4_Z2", "82");
    Static4_3 = b.caption(cell(gridLayout, 1, 0), "Static4_3", "A1");
    Edit4_A1 = b.input(cell(gridLayout, 1, 1), "Edit4_A1", "120");
    Static4_4 = b.caption(cell(gridLayout, 1, 3), "Static4_4", "A2");
    Edit4_A2 = b.input(cell(gridLayout, 1, 4), "Edit4_A2", "208");
    // This stretch spans rows 0 and 1 of column 2, so spare width pushes the target pair away from
    // the projectile pair.
    b.hStretch(cell(gridLayout, 0, 2, 2, 1), 15, 20);

    b.hStretch(cell(gridLayout_96, 2, 2), 108, 20);
    b.vStretch(cell(gridLayout_96, 3, 1), 20, 20);
    b.hStretch(cell(gridLayout_96, 4, 0), 174, 20);

    gridLayout_7 = b.grid(cell(gridLayout_96, 4, 1), "gridLayout_7");
    gridLayout_7->setHorizontalSpacing(16);
    gridLayout_7->setVerticalSpacing(20);
    gridLayout_7->setContentsMargins(0, -1, 0, -1);
    Label4_1 = b.caption(cell(gridLayout_7, 0, 0, Right), "Label4_1", "Coulomb barrier (\"practical\")");
    // The cell alignment places the label in its cell, while setAlignment sets how the text lies
    // inside the label, so changing a caption's look can need both.
    Label4_1->setAlignment(LabelDefault);
    Label4_11 = b.unit(cell(gridLayout_7, 0, 2), "Label4_11", "MeV");
    Label4_2 = b.caption(cell(gridLayout_7, 1, 0, Right), "Label4_2", "Coulomb barrier (Bass)");
    Label4_2->setAlignment(LabelDefault);
    Label4_12 = b.unit(cell(gridLayout_7, 1, 2), "Label4_12", "MeV");
    Label4_3 = b.caption(cell(gridLayout_7, 2, 0, Right), "Label4_3", "Interaction barrier");
    Label4_3->setAlignment(LabelDefault);
    Label4_13 = b.unit(cell(gridLayout_7, 2, 2), "Label4_13", "MeV");
    Label4_4 = b.caption(cell(gridLayout_7, 3, 0, Right), "Label4_4", "Interaction radius");
    Label4_4->setAlignment(LabelDefault);
    Label4_14 = b.unit(cell(gridLayout_7, 3, 2), "Label4_14", "fm");
    Label4_5 = b.caption(cell(gridLayout_7, 4, 0, Right), "Label4_5", "\"Half-density\" distance (Bass)");
    Label4_5->setAlignment(LabelDefault);
    Label4_15 = b.unit(cell(gridLayout_7, 4, 2), "Label4_15", "fm");
    // The results are built after all captions and units, but they fill column 1 of rows 0 to 4,
    // so each lines up with the caption of the same row.
    Label4_cb = b.result(cell(gridLayout_7, 0, 1, Centre), "Label4_cb", "377.62", 80);
    Label4_cbb = b.result(cell(gridLayout_7, 1, 1, Centre), "Label4_cbb", "398.62", 80);
    Label4_ib = b.result(cell(gridLayout_7, 2, 1, Centre), "Label4_ib", "393.74", 80);
    Label4_ir = b.result(cell(gridLayout_7, 3, 1, Centre), "Label4_ir", "14.99", 80);
    Label4_hd = b.result(cell(gridLayout_7, 4, 1, Centre), "Label4_hd", "11.81", 80);

    b.hStretch(cell(gridLayout_96, 4, 2), 174, 20);
    b.vStretch(cell(gridLayout_96, 5, 1), 20, 35);
    return Barrier4;
}

void Ui_Barrier4::focusStretch(FocusChain &chain) const
{
    // The order goes across and then down: Z1 and Z2 of row 0, then A1 and A2 of row 1.
    chain.insert(chain.end(), {Memo4, Edit4_Z1, Edit4_Z2, Edit4_A1, Edit4_A2});
}
