/*
 * Builds page 57: a help browser on top, then a row holding the component count with its error
 * label, a fixed gap, and a grid of five atomic-number and weight-fraction field pairs, with the
 * Z(eff) result below them. Expanding spacers at the sides and between the rows centre these
 * blocks. focusStretch reads the members that setupPage assigns, so the page must be built before
 * its focus stretch is taken.
 */
#include "forms/pages/z_eff57.h"

using namespace form;

QWidget *Ui_Z_eff57::setupPage(PageBuilder &b)
{
    Z_eff57 = b.page("Z_eff57");
    gridLayout_162 = b.pageGrid("gridLayout_162");
    // With Inherited, help() sets no font of its own on this browser.
    Memo57 = b.help(cell(gridLayout_162, 0, 0, 1, 5), "Memo57", 60,
                    {"The effective Z value, Z(eff) = sum[a(i) * Z(i)], for beta absorption in composite materials.",
                     "The a(i)'s are the fractions by weight of the elements Z(i)."},
                    HelpFont::Inherited);
    b.vStretch(cell(gridLayout_162, 1, 3), 20, 79);
    b.hStretch(cell(gridLayout_162, 2, 0), 119, 20);

    // The number of components and its error.
    gridLayout_106 = b.grid(cell(gridLayout_162, 2, 1), "gridLayout_106");
    gridLayout_106->setSpacing(12);
    // A top margin of 100 and a bottom margin of 44 shift the count field vertically within its
    // cell.
    gridLayout_106->setContentsMargins(0, 100, 0, 44);
    // A narrower field than the default 60 to 80: its width runs from 40 to 60.
    Edit57_N = b.input(cell(gridLayout_106, 0, 1), "Edit57_N", "3", {40, 60});
    Label57_1 = b.caption(cell(gridLayout_106, 0, 0), "Label57_1", "<p>Number of components (≤5)</p>");
    // Spans both columns of this grid under the count and sits right-aligned in its cell.
    Label57_error = b.warning(cell(gridLayout_106, 1, 0, 1, 2, Right), "Label57_error", "<p>Error !</p>");

    // A fixed 110 px gap which, unlike the stretches in columns 0 and 4, does not grow with the
    // page.
    b.hFixed(cell(gridLayout_162, 2, 2), 110, 20);

    // The components: atomic number and fraction by weight.
    gridLayout_83 = b.grid(cell(gridLayout_162, 2, 3), "gridLayout_83");
    gridLayout_83->setHorizontalSpacing(33);
    gridLayout_83->setVerticalSpacing(12);
    Label57_2 = b.heading(cell(gridLayout_83, 0, 0), "Label57_2", "Atomic number of\ncomponents (Z)");
    Label57_3 = b.heading(cell(gridLayout_83, 0, 1), "Label57_3", "Fraction by\nweight");
    Edit57_Z1 = b.input(cell(gridLayout_83, 1, 0, Centre), "Edit57_Z1", "83");
    Edit57_W1 = b.input(cell(gridLayout_83, 1, 1, Centre), "Edit57_W1", "0.671");
    Edit57_Z2 = b.input(cell(gridLayout_83, 2, 0, Centre), "Edit57_Z2", "32");
    Edit57_W2 = b.input(cell(gridLayout_83, 2, 1), "Edit57_W2", "0.175");
    Edit57_Z3 = b.input(cell(gridLayout_83, 3, 0, Centre), "Edit57_Z3", "12");
    Edit57_W3 = b.input(cell(gridLayout_83, 3, 1), "Edit57_W3", "0.154");
    Edit57_Z4 = b.input(cell(gridLayout_83, 4, 0, Centre), "Edit57_Z4", "8");
    Edit57_W4 = b.input(cell(gridLayout_83, 4, 1), "Edit57_W4", "0.154");
    Edit57_Z5 = b.input(cell(gridLayout_83, 5, 0, Centre), "Edit57_Z5", "10");
    Edit57_W5 = b.input(cell(gridLayout_83, 5, 1), "Edit57_W5", "0.154");

    b.hStretch(cell(gridLayout_162, 2, 4), 119, 20);
    b.vStretch(cell(gridLayout_162, 3, 3), 20, 60);

    // Spans columns 1 to 3, so the result row runs under the count block, the gap and the
    // component grid.
    gridLayout_161 = b.grid(cell(gridLayout_162, 4, 1, 1, 3), "gridLayout_161");
    gridLayout_161->setHorizontalSpacing(20);
    gridLayout_161->setVerticalSpacing(6);
    gridLayout_161->setContentsMargins(40, -1, -1, -1);
    Label57_4 = b.caption(cell(gridLayout_161, 0, 0), "Label57_4", "The effective Z value is, Z(eff)");
    // The placeholder 63.14 matches the first three default rows, whose fractions sum to 1:
    // 0.671*83 + 0.175*32 + 0.154*12 = 55.693 + 5.6 + 1.848 = 63.141.
    Label57_Zeff = b.result(cell(gridLayout_161, 0, 1), "Label57_Zeff", "63.14", 60, 20);
    // Overrides the centred alignment that the result role sets.
    Label57_Zeff->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    b.vStretch(cell(gridLayout_162, 5, 3), 20, 79);
    return Z_eff57;
}

void Ui_Z_eff57::focusStretch(FocusChain &chain) const
{
    // All atomic numbers first, then all fractions.
    chain.insert(chain.end(), {Memo57, Edit57_N, Edit57_Z1, Edit57_Z2, Edit57_Z3, Edit57_Z4, Edit57_Z5, Edit57_W1,
                               Edit57_W2, Edit57_W3, Edit57_W4, Edit57_W5});
}
