/*
 * Builds page 24: the help text, then a grid of Z, A and E inputs, then electric multipoles E1–E5
 * and magnetic M1–M5 side by side, then a three-row B(E2) block. The layouts are all created first
 * and filled afterwards, since each cell() call names a grid that must already exist. Every output
 * is a result label paired with a unit label. focusStretch appends only the help and the three
 * inputs.
 */
#include "forms/pages/gamspeed24.h"

using namespace form;

QWidget *Ui_GamSpeed24::setupPage(PageBuilder &b)
{
    GamSpeed24 = b.page("GamSpeed24");
    gridLayout_126 = b.pageGrid("gridLayout_126");
    // The help spans all five columns of row 0, above the three blocks in columns 1–3.
    Memo24 = b.help(cell(gridLayout_126, 0, 0, 1, 5), "Memo24", 35,
        {"Weisskopf estimates and global B(E2;up) predictions by Raman [Ra87, Ra89] for gamma-ray half-lives"});
    b.vStretch(cell(gridLayout_126, 1, 2), 20, 14);

    // The three inputs.
    gridLayout_200 = b.grid(cell(gridLayout_126, 2, 1, 1, 3), "gridLayout_200");
    gridLayout_200->setHorizontalSpacing(12);
    gridLayout_200->setVerticalSpacing(15);
    // Zero left and right margins align the inputs grid with the full width of columns 1–3; -1
    // keeps the style's default top and bottom margins.
    gridLayout_200->setContentsMargins(0, -1, 0, -1);
    b.vStretch(cell(gridLayout_126, 3, 2), 20, 15);

    // Electric multipoles left, magnetic ones right, stretches around them.
    b.hStretch(cell(gridLayout_126, 4, 0), 84, 20);
    // The electric grid goes in column 1 and the magnetic grid in column 3, with horizontal
    // spacers in columns 0, 2 and 4 around them.
    gridLayout_202 = b.grid(cell(gridLayout_126, 4, 1), "gridLayout_202");
    gridLayout_202->setHorizontalSpacing(12);
    gridLayout_202->setVerticalSpacing(15);
    b.hStretch(cell(gridLayout_126, 4, 2), 83, 20);
    gridLayout_203 = b.grid(cell(gridLayout_126, 4, 3), "gridLayout_203");
    gridLayout_203->setHorizontalSpacing(12);
    gridLayout_203->setVerticalSpacing(15);
    b.hStretch(cell(gridLayout_126, 4, 4), 84, 20);
    b.vStretch(cell(gridLayout_126, 5, 2), 20, 14);

    // The B(E2) block.
    gridLayout_201 = b.grid(cell(gridLayout_126, 6, 1, 1, 3), "gridLayout_201");
    gridLayout_201->setHorizontalSpacing(12);
    gridLayout_201->setVerticalSpacing(15);
    gridLayout_201->setContentsMargins(0, -1, 0, -1);
    // Column 2 (the units) takes the spare width, so the captions in column 0 and the values in
    // column 1 stay at their natural widths.
    gridLayout_201->setColumnStretch(2, 1);
    b.vStretch(cell(gridLayout_126, 7, 2), 20, 14);

    // Each input row puts a right-aligned caption in column 0 and a field in column 1; only E has
    // a unit in column 2.
    Label24_1 = b.caption(cell(gridLayout_200, 0, 0, Right), "Label24_1", "Atomic number, Z");
    Edit24_Z = b.input(cell(gridLayout_200, 0, 1), "Edit24_Z", "64");
    Label24_2 = b.caption(cell(gridLayout_200, 1, 0, Right), "Label24_2", "Mass number of nucleus, A");
    Edit24_A = b.input(cell(gridLayout_200, 1, 1), "Edit24_A", "156");
    Label24_3 = b.caption(cell(gridLayout_200, 2, 0, Right), "Label24_3", "Gamma-ray energy, E");
    Edit24_E = b.input(cell(gridLayout_200, 2, 1), "Edit24_E", "0.850");
    Label9 = b.unit(cell(gridLayout_200, 2, 2), "Label9", "MeV");

    // Row r (0–4) of the electric grid holds multipole E(r+1): its caption in column 0, its
    // centred result in column 1, and "sec" in column 2. The calls run out of row order, but the
    // cells put E1 on top and E5 at the bottom.
    Label24_10 = b.unit(cell(gridLayout_202, 1, 2), "Label24_10", "sec");
    Label24_11 = b.unit(cell(gridLayout_202, 2, 2), "Label24_11", "sec");
    Label24_e5 = b.result(cell(gridLayout_202, 4, 1, Centre), "Label24_e5", "8.27e+04", 80);
    Label24_5 = b.caption(cell(gridLayout_202, 1, 0, Right), "Label24_5", "E2");
    Label24_6 = b.caption(cell(gridLayout_202, 2, 0, Right), "Label24_6", "E3");
    Label24_7 = b.caption(cell(gridLayout_202, 3, 0, Right), "Label24_7", "E4");
    Label24_4 = b.caption(cell(gridLayout_202, 0, 0, Right), "Label24_4", "E1");
    Label24_14 = b.unit(cell(gridLayout_202, 4, 2), "Label24_14", "sec");
    Label24_e4 = b.result(cell(gridLayout_202, 3, 1, Centre), "Label24_e4", "3.86e-01", 80);
    Label24_9 = b.unit(cell(gridLayout_202, 0, 2), "Label24_9", "sec");
    Label24_e1 = b.result(cell(gridLayout_202, 0, 1, Centre), "Label24_e1", "3.78e-16", 80);
    Label24_e2 = b.result(cell(gridLayout_202, 1, 1, Centre), "Label24_e2", "2.51e-11", 80);
    Label24_8 = b.caption(cell(gridLayout_202, 4, 0, Right), "Label24_8", "E5");
    Label24_12 = b.unit(cell(gridLayout_202, 3, 2), "Label24_12", "sec");
    Label24_e3 = b.result(cell(gridLayout_202, 2, 1, Centre), "Label24_e3", "2.54e-06", 80);

    Label24_16 = b.unit(cell(gridLayout_203, 1, 2), "Label24_16", "sec");
    // The magnetic grid follows the same layout: M1 in row 0 through M5 in row 4, with captions
    // Label32–Label36 and units Label24_15–Label24_19.
    Label34 = b.caption(cell(gridLayout_203, 2, 0, Right), "Label34", "M3");
    Label24_15 = b.unit(cell(gridLayout_203, 0, 2), "Label24_15", "sec");
    Label32 = b.caption(cell(gridLayout_203, 0, 0, Right), "Label32", "M1");
    Label24_19 = b.unit(cell(gridLayout_203, 4, 2), "Label24_19", "sec");
    Label33 = b.caption(cell(gridLayout_203, 1, 0, Right), "Label33", "M2");
    Label24_17 = b.unit(cell(gridLayout_203, 2, 2), "Label24_17", "sec");
    Label24_18 = b.unit(cell(gridLayout_203, 3, 2), "Label24_18", "sec");
    Label36 = b.caption(cell(gridLayout_203, 4, 0, Right), "Label36", "M5");
    Label35 = b.caption(cell(gridLayout_203, 3, 0, Right), "Label35", "M4");
    Label24_m1 = b.result(cell(gridLayout_203, 0, 1, Centre), "Label24_m1", "3.65e-14", 80);
    Label24_m2 = b.result(cell(gridLayout_203, 1, 1, Centre), "Label24_m2", "2.43e-09", 80);
    Label24_m3 = b.result(cell(gridLayout_203, 2, 1, Centre), "Label24_m3", "2.45e-04", 80);
    Label24_m4 = b.result(cell(gridLayout_203, 3, 1, Centre), "Label24_m4", "3.73e+01", 80);
    Label24_m5 = b.result(cell(gridLayout_203, 4, 1, Centre), "Label24_m5", "7.99e+06", 80);
    // A remark beside the M1 row; nothing writes it.
    label_4 = b.plain(cell(gridLayout_203, 0, 3), "label_4", "(modified 6/12/2015)");

    // B(E2) rows: one Weisskopf unit and the global B(E2; up) prediction in e2 b2, then the
    // predicted 2+(1) half-life in seconds; each result is centred in column 1.
    Static24_1 = b.caption(cell(gridLayout_201, 0, 0, Right), "Static24_1", "One Weisskopf-unit for the B(E2)");
    Static24_4 = b.unit(cell(gridLayout_201, 0, 2), "Static24_4", "e2 b2");
    Static24_2 = b.caption(cell(gridLayout_201, 1, 0, Right), "Static24_2", "Global B(E2; up) prediction for 2+(1)");
    Static24_5 = b.unit(cell(gridLayout_201, 1, 2), "Static24_5", "e2 b2");
    Static24_3 = b.caption(cell(gridLayout_201, 2, 0, Right), "Static24_3", "Global prediction for gamma T(1/2) of 2+(1)");
    Static24_26 = b.unit(cell(gridLayout_201, 2, 2), "Static24_26", "sec");
    Static24_B = b.result(cell(gridLayout_201, 0, 1, Centre), "Static24_B", "4.99e-03", 80);
    Static24_G = b.result(cell(gridLayout_201, 1, 1, Centre), "Static24_G", "4.83e-01", 80);
    Static24_T = b.result(cell(gridLayout_201, 2, 1, Centre), "Static24_T", "1.32e-12", 80);
    return GamSpeed24;
}

void Ui_GamSpeed24::focusStretch(FocusChain &chain) const
{
    // Appends only the help and the Z, A and E fields; all the outputs are labels and none joins
    // the chain.
    chain.insert(chain.end(), {Memo24, Edit24_Z, Edit24_A, Edit24_E});
}
