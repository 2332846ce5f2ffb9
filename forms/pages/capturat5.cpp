/*
 * Builds the electron-capture page: a help browser, an input block with the parent's Z and the
 * capture energy, and a block of five ratio results. Each block is centred in column 1 of the page
 * grid between stretches. setupPage fills every member and returns the page, and focusStretch then
 * pushes the help and the two inputs.
 */
#include "forms/pages/capturat5.h"

using namespace form;

QWidget *Ui_CaptuRat5::setupPage(PageBuilder &b)
{
    CaptuRat5 = b.page("CaptuRat5");
    gridLayout_97 = b.pageGrid("gridLayout_97");
    Memo5 = b.help(cell(gridLayout_97, 0, 0, 1, 3), "Memo5", 35,
        {"Capture ratios in electron-capture decay. The procedure is adopted from: Table of Isotopes (1978), p.576"});
    b.vStretch(cell(gridLayout_97, 1, 1), 20, 52);
    b.hStretch(cell(gridLayout_97, 2, 0), 169, 20);

    // Inputs: Z of the parent and the capture energy.
    gridLayout_11 = b.grid(cell(gridLayout_97, 2, 1), "gridLayout_11");
    gridLayout_11->setHorizontalSpacing(12);
    gridLayout_11->setVerticalSpacing(15);
    gridLayout_11->setContentsMargins(0, -1, 0, -1);
    Label5_1 = b.caption(cell(gridLayout_11, 0, 0), "Label5_1", "Z (atomic number of parent nucleus)");
    Edit5_Z = b.input(cell(gridLayout_11, 0, 1), "Edit5_Z", "45");
    Label5_2 = b.caption(cell(gridLayout_11, 1, 0, Right), "Label5_2", "Electron-capture Energy");
    Label5_3 = b.unit(cell(gridLayout_11, 1, 2), "Label5_3", "keV");
    // The energy field is built after its unit but sits in column 1, between the caption and keV.
    Edit5_E = b.input(cell(gridLayout_11, 1, 1), "Edit5_E", "120");

    b.hStretch(cell(gridLayout_97, 2, 2), 168, 20);
    b.vStretch(cell(gridLayout_97, 3, 1), 20, 52);
    b.hStretch(cell(gridLayout_97, 4, 0), 169, 20);

    // The five ratios: captions and results only, the ratios have no unit.
    gridLayout_8 = b.grid(cell(gridLayout_97, 4, 1), "gridLayout_8");
    gridLayout_8->setHorizontalSpacing(12);
    gridLayout_8->setVerticalSpacing(15);
    gridLayout_8->setContentsMargins(0, -1, 0, -1);
    // These captions carry their right alignment inside the HTML paragraph rather than in the
    // cell, unlike the Right captions of the input block.
    Label5_11 = b.caption(cell(gridLayout_8, 0, 0), "Label5_11",
                          "<p align=\"right\">L(I)/K ratio (allowed and non-unique F.F.)</p>");
    Label5_12 = b.caption(cell(gridLayout_8, 1, 0), "Label5_12",
                          "<p align=\"right\">L(I)/K ratio (first-forbidden) unique</p>");
    Label5_13 = b.caption(cell(gridLayout_8, 2, 0), "Label5_13", "<p align=\"right\">L(II)/L(I) ratio</p>");
    Label5_14 = b.caption(cell(gridLayout_8, 3, 0), "Label5_14",
                          "<p align=\"right\">L(III)/L(I) ratio (f.forb. unique only)</p>");
    Label5_15 = b.caption(cell(gridLayout_8, 4, 0), "Label5_15", "<p align=\"right\">(M + N + ...)/L ratio</p>");
    // The results fill column 1 of rows 0 to 4, so each one faces the caption in the same row.
    Label5_c1 = b.result(cell(gridLayout_8, 0, 1, Centre), "Label5_c1", "0.157", 60, 20);
    Label5_c2 = b.result(cell(gridLayout_8, 1, 1, Centre), "Label5_c2", "0.227", 60, 20);
    Label5_c3 = b.result(cell(gridLayout_8, 2, 1, Centre), "Label5_c3", "0.0169", 60, 20);
    Label5_c4 = b.result(cell(gridLayout_8, 3, 1, Centre), "Label5_c4", "0.882", 60, 20);
    Label5_c5 = b.result(cell(gridLayout_8, 4, 1, Centre), "Label5_c5", "0.175", 60, 20);

    b.hStretch(cell(gridLayout_97, 4, 2), 168, 20);
    b.vStretch(cell(gridLayout_97, 5, 1), 20, 52);
    return CaptuRat5;
}

void Ui_CaptuRat5::focusStretch(FocusChain &chain) const
{
    // No results are pushed, only the help and the two inputs from top to bottom.
    chain.push_back(Memo5);
    chain.push_back(Edit5_Z);
    chain.push_back(Edit5_E);
}
