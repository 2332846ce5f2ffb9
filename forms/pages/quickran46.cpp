/*
 * Builds page 46: a short help line, an input grid for absorber Z and electron energy, and a
 * result grid giving R(ex) and R(99) in mg/cm². setupPage stores each widget in the form and
 * returns the page. focusStretch chains the help and the two edits.
 */
#include "forms/pages/quickran46.h"

using namespace form;

QWidget *Ui_QuickRan46::setupPage(PageBuilder &b)
{
    QuickRan46 = b.page("QuickRan46");
    gridLayout_156 = b.pageGrid("gridLayout_156");
    Memo46 = b.help(cell(gridLayout_156, 0, 0, 1, 4), "Memo46", 35,
                    {"Quick program to calculate R(ex) and R(99) for any Z"});
    // The vertical stretches in rows 1, 3 and 5 span columns 1 and 2, the same span as both grids.
    b.vStretch(cell(gridLayout_156, 1, 1, 1, 2), 20, 130);
    b.vStretch(cell(gridLayout_156, 3, 1, 1, 2), 20, 129);
    // Side stretches of 282 and 281 in columns 0 and 3 sit in row 4, beside the result grid.
    b.hStretch(cell(gridLayout_156, 4, 0), 282);
    b.hStretch(cell(gridLayout_156, 4, 3), 281);
    b.vStretch(cell(gridLayout_156, 5, 1, 1, 2), 20, 130);

    // The two inputs; the unit stands in the caption.
    gridLayout_52 = b.grid(cell(gridLayout_156, 2, 1, 1, 2), "gridLayout_52");
    gridLayout_52->setHorizontalSpacing(16);
    gridLayout_52->setVerticalSpacing(20);
    // Left margin 0 and right margin 20; -1 keeps the style's top and bottom margins.
    gridLayout_52->setContentsMargins(0, -1, 20, -1);
    Static46_1 = b.caption(cell(gridLayout_52, 0, 0, Right), "Static46_1", "Absorber Z");
    Edit46_Z = b.input(cell(gridLayout_52, 0, 1), "Edit46_Z", "32");
    Static46_2 = b.caption(cell(gridLayout_52, 1, 0, Right), "Static46_2", "Electron energy (keV)");
    Edit46_E = b.input(cell(gridLayout_52, 1, 1), "Edit46_E", "4000");

    gridLayout_53 = b.grid(cell(gridLayout_156, 4, 1, 1, 2), "gridLayout_53");
    gridLayout_53->setHorizontalSpacing(16);
    gridLayout_53->setVerticalSpacing(20);
    gridLayout_53->setContentsMargins(0, -1, -1, -1);
    Static46_3 = b.caption(cell(gridLayout_53, 0, 0, Right), "Static46_3", "<p>Extrapolated range R(ex)</p>");
    Static46_5 = b.unit(cell(gridLayout_53, 0, 2), "Static46_5", "mg/cm<sup>2</sup>");
    Static46_4 = b.caption(cell(gridLayout_53, 1, 0, Right), "Static46_4", "<p>99-percent-stopping range R(99)</p>");
    Static46_6 = b.unit(cell(gridLayout_53, 1, 2), "Static46_6", "mg/cm<sup>2</sup>");
    Static46_Rex = b.result(cell(gridLayout_53, 0, 1, Centre), "Static46_Rex", "1815", 60);
    // QWIDGETSIZE_MAX leaves the height unbounded, so only the width is capped at 100 px; both
    // results get this cap.
    Static46_Rex->setMaximumSize(QSize(100, QWIDGETSIZE_MAX));
    Static46_R99 = b.result(cell(gridLayout_53, 1, 1, Centre), "Static46_R99", "2382", 60);
    Static46_R99->setMaximumSize(QSize(100, QWIDGETSIZE_MAX));
    return QuickRan46;
}

void Ui_QuickRan46::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo46, Edit46_Z, Edit46_E});
}
