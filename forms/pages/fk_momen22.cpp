/*
 * Builds the widget tree of page 22, the momentum version of page 21, and appends its input
 * widgets to the focus chain. setupPage fills the page grid with a top block (Z, the A and B
 * momentum constants, Show Table) and a bottom block (the channel range, a three-row data window,
 * two warnings), with the help text created last. The data window panels pass through wide() to
 * cap their width. Only setupPage assigns the fields, so focusStretch must run after it.
 */
#include "forms/pages/fk_momen22.h"

using namespace form;

namespace {
// The cells of this page's data window are up to 80 pixels wide.
QLabel *wide(QLabel *panel)
{
    // Caps only the width and returns the same pointer, so the call can wrap b.panel inline; all
    // nine channel, energy and FK panels use it, but the count inputs do not.
    panel->setMaximumWidth(80);
    return panel;
}
} // namespace

QWidget *Ui_FK_Momen22::setupPage(PageBuilder &b)
{
    FK_Momen22 = b.page("FK_Momen22");
    gridLayout_176 = b.pageGrid("gridLayout_176");
    // This page uses columns 0 and 3 for its horizontal spacers, with both blocks in column 1 or
    // columns 1–2.
    b.vStretch(cell(gridLayout_176, 1, 1), 20, 5);
    b.hStretch(cell(gridLayout_176, 2, 0), 35, 20);

    // Top block: the Z row above the calibration constants and the report button.
    gridLayout_124 = b.grid(cell(gridLayout_176, 2, 1, 1, 2), "gridLayout_124");
    gridLayout_124->setHorizontalSpacing(30);
    gridLayout_124->setVerticalSpacing(12);
    // Z's caption and field share a one-row grid inside the top block, rather than a box layout.
    gridLayout_116 = b.grid(cell(gridLayout_124, 0, 0), "gridLayout_116");
    gridLayout_116->setHorizontalSpacing(12);
    Label22_1 = b.caption(cell(gridLayout_116, 0, 0), "Label22_1", "Atomic number of daughter nucleus, Z");
    Edit22_Z = b.input(cell(gridLayout_116, 0, 1), "Edit22_Z", "15", {45, 60});
    groupBox22_4 = b.group(cell(gridLayout_124, 1, 0), "groupBox22_4", "Calibration constants");
    gridLayout_74 = b.gridOn(groupBox22_4, "gridLayout_74");
    gridLayout_74->setHorizontalSpacing(12);
    gridLayout_74->setVerticalSpacing(15);
    // Top 20 and right 12 are set; -1 keeps the style's default on the left and bottom.
    gridLayout_74->setContentsMargins(-1, 20, 12, -1);
    Edit22_A = b.input(cell(gridLayout_74, 0, 1), "Edit22_A", "1", {45, 60});
    Label22_47 = b.caption(cell(gridLayout_74, 1, 0), "Label22_47", "<p>B</p>");
    Edit22_B = b.input(cell(gridLayout_74, 1, 1), "Edit22_B", "0", {45, 60});
    Label22_46 = b.caption(cell(gridLayout_74, 0, 0), "Label22_46", "<p>A</p>");
    b.hFixed(cell(gridLayout_74, 0, 2), 20, 20);
    // With A = 1 and B = 0, channel M = 3 gives p = (3 − 0.5)·1 + 0 = 2.5 T mm; the note spans
    // rows 0–1 beside both constants.
    Memo21_3 = b.note(cell(gridLayout_74, 0, 3, 2, 1), "Memo21_3",
                      "<p>The momentum calibration is: p[T mm]=(M-0.5)*A+B,</p>"
                      "<p>where M=channel number (M&gt;0). A and B are constants.</p>"
                      "<p>Note: since always must be p&gt;0</p>");
    Button22_Calculate = b.command(cell(gridLayout_124, 1, 1), "Button22_Calculate", "Show Table");
    // Preferred width with a Fixed height keeps the button's height hint and lets its width vary
    // only between 120 and 140 pixels.
    Button22_Calculate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button22_Calculate->setMinimumSize(QSize(120, 30));
    Button22_Calculate->setMaximumWidth(140);

    b.hStretch(cell(gridLayout_176, 2, 3), 35, 20);
    b.vStretch(cell(gridLayout_176, 3, 1), 20, 14);

    // Bottom block, across rows 4 and 5: the channel range, the data window and the two warnings.
    gridLayout_175 = b.grid(cell(gridLayout_176, 4, 1, 2, 1), "gridLayout_175");
    gridLayout_175->setHorizontalSpacing(40);
    gridLayout_175->setVerticalSpacing(12);
    // Spare height goes to row 0, keeping the warning row 2 at its natural height.
    gridLayout_175->setRowStretch(0, 1);
    groupBox22_1 = b.group(cell(gridLayout_175, 0, 0), "groupBox22_1", "Channels");
    gridLayout_72 = b.gridOn(groupBox22_1, "gridLayout_72");
    // Unlike on page 21, these Start/End captions get no setAlignment call, so their right-aligned
    // paragraphs meet the label's own default alignment.
    Label22_43 = b.caption(cell(gridLayout_72, 1, 0), "Label22_43", "<p align=\"right\">End</p>");
    Edit22_End = b.input(cell(gridLayout_72, 1, 1), "Edit22_End", "10", {45, 60});
    Edit22_Start = b.input(cell(gridLayout_72, 0, 1), "Edit22_Start", "1", {45, 60});
    Label22_42 = b.caption(cell(gridLayout_72, 0, 0), "Label22_42", "<p align=\"right\">Start</p>");

    // The data window: three rows of channel, energy, counts and Kurie value.
    groupBox20_5 = b.group(cell(gridLayout_175, 0, 1, 2, 1), "groupBox20_5", "Data");
    // Same column scheme as page 21: arrows, channel, energy, centred counts, and FK across
    // columns 4–5.
    gridLayout_73 = b.gridOn(groupBox20_5, "gridLayout_73");
    gridLayout_73->setHorizontalSpacing(12);
    gridLayout_73->setVerticalSpacing(15);
    Label22_15 = b.heading(cell(gridLayout_73, 0, 1), "Label22_15", "Channels");
    Label22_16 = b.heading(cell(gridLayout_73, 0, 2), "Label22_16", "Energy, \nkeV");
    BitBtn22_up = b.arrowUp(cell(gridLayout_73, 1, 0), "BitBtn22_up");
    Static22_ch1 = wide(b.panel(cell(gridLayout_73, 1, 1), "Static22_ch1", "1"));
    Static22_e1 = wide(b.panel(cell(gridLayout_73, 1, 2), "Static22_e1", "0.5"));
    Static22_f1 = wide(b.panel(cell(gridLayout_73, 1, 4, 1, 2), "Static22_f1", "0"));
    // The down arrow spans rows 2–3; the up arrow takes only row 1.
    BitBtn22_down = b.arrowDown(cell(gridLayout_73, 2, 0, 2, 1), "BitBtn22_down");
    Static22_ch2 = wide(b.panel(cell(gridLayout_73, 2, 1), "Static22_ch2", "2"));
    Static22_e2 = wide(b.panel(cell(gridLayout_73, 2, 2), "Static22_e2", "1.5"));
    Edit22_n2 = b.input(cell(gridLayout_73, 2, 3, Centre), "Edit22_n2", "0", {45, 60});
    Static22_f2 = wide(b.panel(cell(gridLayout_73, 2, 4, 1, 2), "Static22_f2", "0"));
    Static22_ch3 = wide(b.panel(cell(gridLayout_73, 3, 1), "Static22_ch3", "3"));
    Static22_e3 = wide(b.panel(cell(gridLayout_73, 3, 2), "Static22_e3", "2.5"));
    Edit22_n3 = b.input(cell(gridLayout_73, 3, 3, Centre), "Edit22_n3", "0", {45, 60});
    Static22_f3 = wide(b.panel(cell(gridLayout_73, 3, 4, 1, 2), "Static22_f3", "0"));
    Label22_17 = b.heading(cell(gridLayout_73, 0, 3), "Label22_17", "Number of counts\nper channel");
    Label22_18 = b.heading(cell(gridLayout_73, 0, 4, 1, 2), "Label22_18", "FK");
    Edit22_n1 = b.input(cell(gridLayout_73, 1, 3, Centre), "Edit22_n1", "0", {45, 60});

    Label22_err2 = b.warning(cell(gridLayout_175, 2, 1), "Label22_err2",
                             "<p><span style=\" color:#ff0000;\">Energy is negative !</span></p>");
    Label22_err1 = b.warning(cell(gridLayout_175, 2, 0), "Label22_err1",
                             "<p><span style=\" color:#ff0000;\">ERROR !</span></p>");
    b.hStretch(cell(gridLayout_176, 5, 2, 1, 2), 41, 20);
    b.vStretch(cell(gridLayout_176, 6, 1), 20, 20);

    // Created last, but its cell is row 0, columns 0–3, so it appears above both blocks;
    // focusStretch still lists it first.
    Memo22 = b.help(cell(gridLayout_176, 0, 0, 1, 4), "Memo22", 50,
        {"The Fermi-Kurie plot for an allowed beta- momentum spectrum. Screening is not included. ",
         "F(i) is the Fermi function from the code FermiFun."});
    return FK_Momen22;
}

void Ui_FK_Momen22::focusStretch(FocusChain &chain) const
{
    // Appends twelve widgets, in the order help, Z, A, B, button, Start, End, the count fields and
    // the arrows; the panels are not in the chain.
    chain.insert(chain.end(), {Memo22, Edit22_Z, Edit22_A, Edit22_B, Button22_Calculate, Edit22_Start, Edit22_End,
                               Edit22_n1, Edit22_n2, Edit22_n3, BitBtn22_up, BitBtn22_down});
}
