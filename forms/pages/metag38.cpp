/*
 * Builds the shape-isomer fission page: a two-line help text, a Z and A input block with a
 * parity-class heading below it, and a result block with fissility and half-life. setupPage fills
 * the pointers that focusStretch reads, so it runs first.
 */
#include "forms/pages/metag38.h"

using namespace form;

QWidget *Ui_Metag38::setupPage(PageBuilder &b)
{
    Metag38 = b.page("Metag38");
    gridLayout_138 = b.pageGrid("gridLayout_138");
    Memo38 = b.help(cell(gridLayout_138, 0, 0, 1, 3), "Memo38", 60,
                    {"Fissility and spontaneous-fission half-life of shape isomers,",
                     "according to empirical systematics of Metag [Me75]."});
    b.vStretch(cell(gridLayout_138, 1, 1), 20, 106);
    b.vStretch(cell(gridLayout_138, 3, 1), 20, 105);
    b.vStretch(cell(gridLayout_138, 5, 1), 20, 106);

    // The inputs, and below them the parity class of the nucleus.
    gridLayout_147 = b.grid(cell(gridLayout_138, 2, 1), "gridLayout_147");
    gridLayout_147->setHorizontalSpacing(12);
    gridLayout_147->setVerticalSpacing(20);
    gridLayout_147->setContentsMargins(0, -1, 115, -1);
    Label38_2 = b.caption(cell(gridLayout_147, 1, 0, Right), "Label38_2", "Mass of target, A");
    // Z sits in row 0 and A in row 1, even though A's caption is created first.
    Edit38_Z = b.input(cell(gridLayout_147, 0, 1), "Edit38_Z", "40");
    Edit38_A = b.input(cell(gridLayout_147, 1, 1), "Edit38_A", "90");
    Label38_1 = b.caption(cell(gridLayout_147, 0, 0, Right), "Label38_1", "Atomic number, Z");
    // The calculation rewrites this as plain text in the label's own face.
    Label38_odd = b.heading(cell(gridLayout_147, 2, 0, 1, 2, Right), "Label38_odd",
                            "<p align=\"center\"><span style=\" font-weight:600;\">even-even</span></p>");
    // setFont sets the label's base face at 11pt. The sample text even-even fits the sample
    // inputs: Z 40 and A 90 give N 50, and both are even.
    Label38_odd->setFont(font("MS Shell Dlg 2", 11, true));

    // The results.
    gridLayout_146 = b.grid(cell(gridLayout_138, 4, 1), "gridLayout_146");
    gridLayout_146->setHorizontalSpacing(12);
    gridLayout_146->setVerticalSpacing(20);
    gridLayout_146->setContentsMargins(60, -1, 0, -1);
    Label38_3 = b.unit(cell(gridLayout_146, 1, 2), "Label38_3", "sec");
    Label38_5 = b.caption(cell(gridLayout_146, 0, 0, Right), "Label38_5", "Fissility, X");
    Label38_9 = b.caption(cell(gridLayout_146, 1, 0, Right), "Label38_9", "Fission half-life");
    Label38_fiss_4 = b.result(cell(gridLayout_146, 0, 1, Centre), "Label38_fiss_4", "0.371", 60);
    // Each result is built with 60 and then capped at a maximum width of 80.
    Label38_fiss_4->setMaximumWidth(80);
    // The half-life sample 2.77e-21 is in seconds, as the unit label in row 1 says.
    Label38_T = b.result(cell(gridLayout_146, 1, 1, Centre), "Label38_T", "2.77e-21", 60);
    Label38_T->setMaximumWidth(80);
    return Metag38;
}

void Ui_Metag38::focusStretch(FocusChain &chain) const
{
    // Only the two inputs follow the help text, because the page has no options.
    chain.insert(chain.end(), {Memo38, Edit38_Z, Edit38_A});
}
