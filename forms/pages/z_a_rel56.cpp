/*
 * Builds page 56: a help browser across the top row, then expanding spacers on all four sides of a
 * small grid that holds the Z input and the A readout, and then the page's focus order.
 * focusStretch reads the members that setupPage assigns, so the page must be built first.
 */
#include "forms/pages/z_a_rel56.h"

using namespace form;

QWidget *Ui_Z_A_rel56::setupPage(PageBuilder &b)
{
    Z_A_rel56 = b.page("Z_A_rel56");
    gridLayout_163 = b.pageGrid("gridLayout_163");
    // Spans all three columns, so the help text runs above both side spacers and the centre grid.
    Memo56 = b.help(cell(gridLayout_163, 0, 0, 1, 3), "Memo56", 60,
                    {"Atomic weight A for a given element Z. The region of validity is 2 < Z < 93.",
                     "The program is intended for formulae needing A = A(Z).",
                     "A is obtained to about 3 percent or better."});
    b.vStretch(cell(gridLayout_163, 1, 1), 20, 215);
    b.hStretch(cell(gridLayout_163, 2, 0), 376, 20);

    gridLayout_101 = b.grid(cell(gridLayout_163, 2, 1), "gridLayout_101");
    gridLayout_101->setSpacing(20);
    // setNested zeroed all margins; -1 gives top, right and bottom back to the style default and
    // leaves only the left at 0.
    gridLayout_101->setContentsMargins(0, -1, -1, -1);
    Label56_1 = b.caption(cell(gridLayout_101, 0, 0), "Label56_1", "<p>Z</p>");
    Edit56_Z = b.input(cell(gridLayout_101, 0, 1, Centre), "Edit56_Z", "20");
    Label56_2 = b.caption(cell(gridLayout_101, 1, 0), "Label56_2", "<p>A</p>");
    // A result in the default text colour and font, without the result role's red bold face.
    Label56_A = b.plain(cell(gridLayout_101, 1, 1), "Label56_A", "40.05");
    Label56_A->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Label56_A->setMinimumSize(QSize(60, 20));
    // Width capped at 80; 16777215 is Qt's widget size limit, so the height is unbounded.
    Label56_A->setMaximumSize(QSize(80, 16777215));
    Label56_A->setFrameShape(QFrame::NoFrame);
    Label56_A->setFrameShadow(QFrame::Sunken);
    Label56_A->setAlignment(Qt::AlignCenter);

    b.hStretch(cell(gridLayout_163, 2, 2), 376, 20);
    b.vStretch(cell(gridLayout_163, 3, 1), 20, 214);
    return Z_A_rel56;
}

void Ui_Z_A_rel56::focusStretch(FocusChain &chain) const
{
    // The input field comes before the help browser on this page.
    chain.insert(chain.end(), {Edit56_Z, Memo56});
}
