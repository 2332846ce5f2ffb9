/*
 * Builds page 17: a help text, a grid with the daughter's Z and the positron end-point energy, and
 * a grid with two ratio results. setupPage assigns every pointer of Ui_EtoPos17 and returns the
 * page. focusStretch appends the help text, then Z, then E.
 */
#include "forms/pages/etopos17.h"

using namespace form;

QWidget *Ui_EtoPos17::setupPage(PageBuilder &b)
{
    EtoPos17 = b.page("EtoPos17");
    gridLayout_117 = b.pageGrid("gridLayout_117");
    // The help text stops short after "for 10 ": that is how the page has always read.
    Memo17 = b.help(cell(gridLayout_117, 0, 0, 1, 3), "Memo17", 60,
        {" Electron-capture to Position-emission ratios for allowed transitions.",
         " The agreement with Gove and Martin [NDT 10, 206 (1971)] is generally much better than 8 percent, for 10 "});
    // Rows 1, 3 and 5 hold vertical stretches, so the two grids stay spread between the help text
    // and the bottom.
    b.vStretch(cell(gridLayout_117, 1, 1), 20, 72);
    b.hStretch(cell(gridLayout_117, 2, 0), 191, 20);

    gridLayout_58 = b.grid(cell(gridLayout_117, 2, 1), "gridLayout_58");
    gridLayout_58->setHorizontalSpacing(12);
    gridLayout_58->setVerticalSpacing(15);
    Label17_1 = b.caption(cell(gridLayout_58, 0, 0), "Label17_1", "Atomic number of daughter nucleus, Z");
    // A Fixed vertical policy keeps each caption at its size hint in height as the page grows.
    Label17_1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Edit17_Z = b.input(cell(gridLayout_58, 0, 1), "Edit17_Z", "15");
    Label17_2 = b.caption(cell(gridLayout_58, 1, 0), "Label17_2", "Positron end-point energy (keV), E");
    Label17_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Edit17_E = b.input(cell(gridLayout_58, 1, 1), "Edit17_E", "500");

    b.hStretch(cell(gridLayout_117, 2, 2), 190, 20);
    b.vStretch(cell(gridLayout_117, 3, 1), 20, 73);

    gridLayout_60 = b.grid(cell(gridLayout_117, 4, 1), "gridLayout_60");
    gridLayout_60->setHorizontalSpacing(12);
    gridLayout_60->setVerticalSpacing(15);
    Static17_1 = b.caption(cell(gridLayout_60, 0, 0), "Static17_1", "K-capture to Positron-emission ratio");
    Static17_1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Static17_K = b.result(cell(gridLayout_60, 0, 1), "Static17_K", "0.51", 60, 20);
    // The result labels are capped at 80 pixels wide and, like the captions, are held at a fixed
    // height.
    Static17_K->setMaximumWidth(80);
    Static17_K->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Static17_2 = b.caption(cell(gridLayout_60, 1, 0), "Static17_2", "EC/Positron emission ratio");
    Static17_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Static17_EC = b.result(cell(gridLayout_60, 1, 1), "Static17_EC", "0.551", 60, 20);
    Static17_EC->setMaximumWidth(80);
    Static17_EC->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    b.vStretch(cell(gridLayout_117, 5, 1), 20, 72);
    return EtoPos17;
}

void Ui_EtoPos17::focusStretch(FocusChain &chain) const
{
    // Calling push_back one at a time gives the same order as the initializer-list insert used on
    // other pages.
    chain.push_back(Memo17);
    chain.push_back(Edit17_Z);
    chain.push_back(Edit17_E);
}
