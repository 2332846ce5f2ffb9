/*
 * Builds page 23: help text on top, then a centred grid with the X and Y fields and an error
 * label, then a row with the caption and the result label, separated by vertical spacers.
 * focusStretch appends only the help and the two fields.
 */
#include "forms/pages/gammafun23.h"

using namespace form;

QWidget *Ui_GammaFun23::setupPage(PageBuilder &b)
{
    GammaFun23 = b.page("GammaFun23");
    gridLayout_125 = b.pageGrid("gridLayout_125");
    Memo23 = b.help(cell(gridLayout_125, 0, 0, 1, 3), "Memo23", 50,
        {" Approximate value for the modolus of the gamma function, [Gamma(x + iy)], for x>0 and y>0.",
         " Basis of calculation: D.H.Wilkinson, NIM 82 (1970) 122;  Approximation B, N = 5."});
    b.vStretch(cell(gridLayout_125, 1, 1), 20, 82);
    b.hStretch(cell(gridLayout_125, 2, 0), 128, 20);

    // The field of the lower row comes first; the focus chain puts X before Y.
    gridLayout_100 = b.grid(cell(gridLayout_125, 2, 1), "gridLayout_100");
    gridLayout_100->setHorizontalSpacing(15);
    gridLayout_100->setVerticalSpacing(20);
    // Zero left and right margins bring the grid's edges flush with the spacers in columns 0 and
    // 2; -1 keeps the style's default top and bottom margins.
    gridLayout_100->setContentsMargins(0, -1, 0, -1);
    Edit23_Y = b.input(cell(gridLayout_100, 1, 1), "Edit23_Y", "10");
    Label23_3 = b.caption(cell(gridLayout_100, 1, 0), "Label23_3", "<p align=\"center\">Y</p>");
    // A fixed 62-pixel spacer in column 2 of the Y row widens the grid to the right of both
    // fields.
    b.hFixed(cell(gridLayout_100, 1, 2), 62, 20);
    Edit23_X = b.input(cell(gridLayout_100, 0, 1), "Edit23_X", "10");
    Label23_1 = b.caption(cell(gridLayout_100, 0, 0), "Label23_1", "<p align=\"center\">X</p>");
    // Right-aligned label; its centred paragraph places the text.
    Label23_error = b.warning(cell(gridLayout_100, 2, 0, 1, 3), "Label23_error",
                              "<p align=\"center\"><span style=\" color:#ff0000;\">ERROR !</span></p>");
    Label23_error->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    b.hStretch(cell(gridLayout_125, 2, 2), 279, 20);
    b.vStretch(cell(gridLayout_125, 3, 1), 20, 81);

    // The caption and result share a box in row 4, between the spacers of rows 3 and 5.
    horizontalLayout_2 = b.hbox(cell(gridLayout_125, 4, 1), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(12);
    Label23_4 = b.caption(next(horizontalLayout_2), "Label23_4", "<p>The modulus of Gamma function is</p>");
    Label23_4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // a QLabel's own alignment
    Static23_gamma = b.result(next(horizontalLayout_2), "Static23_gamma", "3774.909", 80);
    // Caps the result's width at 120 pixels beside the caption.
    Static23_gamma->setMaximumWidth(120);

    b.vStretch(cell(gridLayout_125, 5, 1), 20, 82);
    return GammaFun23;
}

void Ui_GammaFun23::focusStretch(FocusChain &chain) const
{
    // Only three widgets join the chain; the captions, the error label and the result do not.
    chain.push_back(Memo23);
    chain.push_back(Edit23_X);
    chain.push_back(Edit23_Y);
}
