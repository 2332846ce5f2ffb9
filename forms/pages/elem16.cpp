/*
 * Builds page 16: a help text, a centred Z input above two red warnings, and a boxed frame of
 * eight result rows. The rows cover the K and L binding energies, the K X-ray lines and the
 * K-fluorescence yield. ResultRow binds the frame's grid and the builder once, so each row takes
 * one call that fills the caller's caption, result and optional unit pointers. focusStretch
 * appends the help text and the single Z input.
 */
#include "forms/pages/elem16.h"

#include <QFrame>

using namespace form;

namespace {
// One row of the results frame: caption, value and, except for the
// fluorescence yield, the unit "keV".
struct ResultRow {
    QGridLayout *grid;
    // This is a reference, so the functor must not outlive the builder passed to setupPage; here
    // it lives only inside that call.
    PageBuilder &b;

    // The widget pointers are taken by reference so the call assigns the form's own members. row
    // gives the grid row, and the three widgets go in columns 0, 1 and 2.
    void operator()(int row, QLabel *&caption, const char *captionName, const char *captionText, QLabel *&result,
                    const char *resultName, const char *sample, QLabel **unit = nullptr,
                    const char *unitName = nullptr) const
    {
        caption = b.caption(cell(grid, row, 0), captionName, captionText);
        result = b.result(cell(grid, row, 1), resultName, sample, 60, 20);
        // With no unit pointer, nothing is built in column 2 and unitName is ignored. The
        // K-fluorescence yield row relies on this, matching the absence of a Static16_25 member.
        if (unit)
            *unit = b.unit(cell(grid, row, 2), unitName, "keV");
    }
};
} // namespace

QWidget *Ui_Elem16::setupPage(PageBuilder &b)
{
    Elem16 = b.page("Elem16");
    gridLayout_28 = b.pageGrid("gridLayout_28");
    Memo16 = b.help(cell(gridLayout_28, 0, 0, 1, 3), "Memo16", 50,
        {"Electron binding and K X-ray energies of elements from about Z=15 to 95. ",
         "The accuracy is mostly much better than 0.1 keV, except for the less well defined K(beta-1)."});
    b.vStretch(cell(gridLayout_28, 1, 1), 20, 20);

    // The atomic number, centred above its two warnings.
    verticalLayout_18 = b.vbox(cell(gridLayout_28, 2, 0, 1, 3), "verticalLayout_18");
    verticalLayout_18->setSpacing(15);
    // The hbox is the first item of the vbox, so the two warnings follow it downward.
    horizontalLayout_13 = b.hbox(next(verticalLayout_18), "horizontalLayout_13");
    horizontalLayout_13->setSpacing(12);
    // Stretches on both sides of the caption and edit keep the pair centred in its row.
    b.hStretch(next(horizontalLayout_13), 20, 20);
    Staticl16_1 = b.caption(next(horizontalLayout_13, Centre), "Staticl16_1", "Atomic number, Z");
    Edit16_Z = b.input(next(horizontalLayout_13), "Edit16_Z", "40");
    b.hStretch(next(horizontalLayout_13), 20, 20);
    Label16_war1 = b.warning(next(verticalLayout_18), "Label16_war1",
        "<p align=\"center\"><span style=\" color:#ff0000;\">FOR 6 &lt; Z &lt; 15, THE UNCERTAINTY OF B(K) IS &lt; "
        "10%</span></p>");
    Label16_war2 = b.warning(next(verticalLayout_18), "Label16_war2",
        "<p align=\"center\"><span style=\" color:#ff0000;\">FOR Z &lt; 7, THE UNCERTAINTY OF B(K) IS &gt; "
        "10%</span></p>");
    b.vStretch(cell(gridLayout_28, 3, 1), 20, 20);
    b.hStretch(cell(gridLayout_28, 4, 0), 227, 20);

    frame15_2 = b.frame(cell(gridLayout_28, 4, 1), "frame15_2");
    frame15_2->setFrameShape(QFrame::Box);
    frame15_2->setFrameShadow(QFrame::Sunken);
    gridLayout_26 = b.gridOn(frame15_2, "gridLayout_26");
    gridLayout_26->setHorizontalSpacing(12);
    gridLayout_26->setVerticalSpacing(15);
    gridLayout_26->setContentsMargins(12, 12, 12, 12);
    const ResultRow row{gridLayout_26, b};
    row(0, Static16_11, "Static16_11", "B(K)", Static16_01, "Static16_01", "17.97", &Static16_21, "Static16_21");
    row(1, Static16_12, "Static16_12", "K(alpha-1)", Static16_02, "Static16_02", "15.73", &Static16_22, "Static16_22");
    row(2, Static16_13, "Static16_13", "K(alpha-2)", Static16_03, "Static16_03", "15.67", &Static16_23, "Static16_23");
    row(3, Static16_14, "Static16_14", "K(beta-1)", Static16_04, "Static16_04", "17.66", &Static16_24, "Static16_24");
    // Called without the last two arguments, so this row has only a caption and a value.
    row(4, Static16_15, "Static16_15", "K-fluorescence yield", Static16_05, "Static16_05", "0.73");
    row(5, Static16_16, "Static16_16", "B(L1)", Static16_06, "Static16_06", "2.52", &Static16_26, "Static16_26");
    row(6, Static16_17, "Static16_17", "B(L2)", Static16_07, "Static16_07", "2.30", &Static16_27, "Static16_27");
    row(7, Static16_18, "Static16_18", "B(L3)", Static16_08, "Static16_08", "2.24", &Static16_28, "Static16_28");

    b.hStretch(cell(gridLayout_28, 4, 2), 227, 20);
    b.vStretch(cell(gridLayout_28, 5, 1), 20, 17);
    return Elem16;
}

void Ui_Elem16::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo16, Edit16_Z});
}
