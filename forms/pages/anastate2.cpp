/*
 * Builds the analog-state page: Z and A inputs, a group with three ways to handle the excitation
 * energy, and two result labels. Stretches centre each block in the page grid. setupPage assigns
 * every member and returns the page, and focusStretch then appends the focusable members in screen
 * order. Each option's text names the field beside it, so a field and its option have to move rows
 * together.
 */
#include "forms/pages/anastate2.h"

using namespace form;

QWidget *Ui_AnaState2::setupPage(PageBuilder &b)
{
    AnaState2 = b.page("AnaState2");
    gridLayout_94 = b.pageGrid("gridLayout_94");
    Memo2 = b.help(cell(gridLayout_94, 0, 0, 1, 4), "Memo2", 60,
        {"The coulomb-displacement energy between analog states, and the excitation energy (in the analog "
         "nucleus) of the parent ground-state analog. The code is based on the compilation by Anthony et al. "
         "[An88]. The A range is 3 to 239. The uncertantly is mostly 0.2 MeV are possible but very rare. For "
         "accurate results, consult [An88]. "});
    b.vStretch(cell(gridLayout_94, 1, 1, 1, 2), 20, 20);
    b.hPreferred(cell(gridLayout_94, 2, 0), 100, 20);

    // The isobar: Z of the parent and A of the chain.
    gridLayout_5 = b.grid(cell(gridLayout_94, 2, 1, 1, 2), "gridLayout_5");
    gridLayout_5->setSpacing(12);
    gridLayout_5->setContentsMargins(0, -1, 0, -1);
    // Three equal column stretches split spare width evenly between the caption, the field and the
    // fixed spacer in column 2.
    gridLayout_5->setColumnStretch(0, 1);
    gridLayout_5->setColumnStretch(1, 1);
    gridLayout_5->setColumnStretch(2, 1);
    // The A field is built before Z but is placed in row 1, below it. The cells set the layout,
    // not the order of the calls.
    Edit2_A = b.input(cell(gridLayout_5, 1, 1), "Edit2_A", "207");
    Label2_1 = b.caption(cell(gridLayout_5, 0, 0, Right), "Label2_1", "Atomic number of parent nucleus, Z");
    Label2_2 = b.caption(cell(gridLayout_5, 1, 0, Right), "Label2_2", "Mass-number of the isobar chain, A");
    Edit2_Z = b.input(cell(gridLayout_5, 0, 1), "Edit2_Z", "82");
    b.hFixed(cell(gridLayout_5, 0, 2), 100, 20);

    b.hPreferred(cell(gridLayout_94, 2, 3), 100, 20);
    b.vStretch(cell(gridLayout_94, 3, 1, 1, 2), 20, 20);

    // Each option stands beside the fields that it uses; row 0 stays empty.
    groupBox2_1 = b.group(cell(gridLayout_94, 4, 1, 1, 2), "groupBox2_1",
                          "Options for the excitation-energy calculation");
    gridLayout_20 = b.gridOn(groupBox2_1, "gridLayout_20");
    gridLayout_20->setContentsMargins(12, 20, -1, -1);
    // Fields take twice the spare width of the options column.
    gridLayout_20->setColumnStretch(0, 2);
    gridLayout_20->setColumnStretch(1, 1);
    // The default 1.0 is the ground-state energy difference, in MeV, that the option beside it
    // describes.
    Edit2_R1 = b.input(cell(gridLayout_20, 1, 0), "Edit2_R1", "1.0", {80, 140});
    Edit2_Ma = b.input(cell(gridLayout_20, 2, 0), "Edit2_Ma", "206.978446", {110, 140});
    Edit2_Mp = b.input(cell(gridLayout_20, 3, 0), "Edit2_Mp", "206.975872", {80, 140});
    RadioButton2_1 = b.option(cell(gridLayout_20, 1, 1), "RadioButton2_1",
                              "energy difference of the ground-states, E(a) - E(p) [MeV]", true);
    // Row 4 has no field because skipping the calculation needs no input.
    RadioButton2_3 = b.option(cell(gridLayout_20, 4, 1), "RadioButton2_3",
                              "skip the excitation energy calculation altogether");
    // Spanning rows 2 and 3 puts this option beside both mass fields, with M(a) above M(p).
    RadioButton2_2 = b.option(cell(gridLayout_20, 2, 1, 2, 1), "RadioButton2_2",
                              "two ground-state masses, M(a) and M(p) [amu]");

    b.vStretch(cell(gridLayout_94, 5, 1, 1, 2), 20, 20);

    gridLayout_6 = b.grid(cell(gridLayout_94, 6, 1, 1, 2), "gridLayout_6");
    gridLayout_6->setSpacing(12);
    gridLayout_6->setContentsMargins(0, -1, 0, -1);
    // The caption column takes three times the spare width of the result column and of the unit
    // column.
    gridLayout_6->setColumnStretch(0, 3);
    gridLayout_6->setColumnStretch(1, 1);
    gridLayout_6->setColumnStretch(2, 1);
    Label2_Excitation = b.result(cell(gridLayout_6, 0, 1), "Label2_Excitation", "17.05", 80, 20);
    // Unlike the caption below it, this one is placed without Right.
    Label2_5 = b.caption(cell(gridLayout_6, 0, 0), "Label2_5", "The excitation energy of the g.s. analog");
    Label2_Delta = b.result(cell(gridLayout_6, 1, 1), "Label2_Delta", "18.83", 80, 20);
    Label2_6 = b.unit(cell(gridLayout_6, 0, 2), "Label2_6", "MeV");
    Label2_8 = b.unit(cell(gridLayout_6, 1, 2), "Label2_8", "MeV");
    Label2_7 = b.caption(cell(gridLayout_6, 1, 0, Right), "Label2_7", "Coulomb displacement energy");

    b.vStretch(cell(gridLayout_94, 7, 1, 1, 2), 20, 20);
    return AnaState2;
}

void Ui_AnaState2::focusStretch(FocusChain &chain) const
{
    // Row by row on the screen: each option comes before the fields beneath it.
    chain.insert(chain.end(), {Memo2, Edit2_Z, Edit2_A, Edit2_R1, RadioButton2_1, RadioButton2_2, Edit2_Ma, Edit2_Mp,
                               RadioButton2_3});
}
