/*
 * Builds the widget tree of page 21 through a PageBuilder and hands its input widgets to the focus
 * chain. setupPage creates the page and its grid, then fills it: the help text across the top, a
 * top block with Z, the A and B calibration constants and the Show Table button, and a bottom
 * block with the Start/End channel range, a three-row data window and two red warnings. Both
 * blocks sit in columns 2–3, between spacers in columns 0 and 4. Only setupPage assigns the
 * pointer fields, so focusStretch, which reads them, must run after it.
 */
#include "forms/pages/fk_enpos21.h"

using namespace form;

QWidget *Ui_FK_EnPos21::setupPage(PageBuilder &b)
{
    // Creates the page that setupPage returns; every layout and widget below hangs off it and its
    // grid gridLayout_174.
    FK_EnPos21 = b.page("FK_EnPos21");
    gridLayout_174 = b.pageGrid("gridLayout_174");
    Memo21 = b.help(cell(gridLayout_174, 0, 0, 1, 5), "Memo21", 50,
        {"The Fermi-Kurie plot for an allowed beta+ energy spectrum. Screening is not included. ",
         "F(i) is the Fermi function from the code FermiFun."});
    // Rows 1 and 3 hold only vertical spacers, which separate the help, the top block and the
    // bottom block; rows 2 and 4 put horizontal spacers in columns 0 and 4 on either side of each
    // block.
    b.vStretch(cell(gridLayout_174, 1, 2), 20, 9);
    b.hStretch(cell(gridLayout_174, 2, 0), 35, 20);

    // Top block: the Z row above the calibration constants and the report button.
    gridLayout_122 = b.grid(cell(gridLayout_174, 2, 2, 1, 2), "gridLayout_122");
    gridLayout_122->setHorizontalSpacing(30);
    gridLayout_122->setVerticalSpacing(12);
    groupBox21_2 = b.group(cell(gridLayout_122, 1, 0), "groupBox21_2", "Calibration constants");
    gridLayout_75 = b.gridOn(groupBox21_2, "gridLayout_75");
    gridLayout_75->setHorizontalSpacing(12);
    gridLayout_75->setVerticalSpacing(15);
    // -1 keeps the style's default left and right margins; only the top (20) and bottom (12)
    // margins are set.
    gridLayout_75->setContentsMargins(-1, 20, -1, 12);
    Label21_40 = b.caption(cell(gridLayout_75, 0, 0), "Label21_40", "<p>A</p>");
    // B is built before A, but B's cell is row 1 and A's is row 0, so A shows above B, and
    // focusStretch lists A first.
    Edit21_B = b.input(cell(gridLayout_75, 1, 1), "Edit21_B", "0", {45, 60});
    Edit21_A = b.input(cell(gridLayout_75, 0, 1), "Edit21_A", "1", {45, 60});
    b.hFixed(cell(gridLayout_75, 0, 2), 20, 20);
    // The note spans rows 0–1 of column 3, so the formula stands beside both constants. With A = 1
    // and B = 0, channel M = 1 gives E = (1 − 0.5)·1 + 0 = 0.5 keV, and channels 2 and 3 give 1.5
    // and 2.5, the values in Static21_e1..e3.
    Memo21_2 = b.note(cell(gridLayout_75, 0, 3, 2, 1), "Memo21_2",
                      "<p>The energy calibration is: E[keV]=(M-0.5)*A+B,</p>"
                      "<p>where M=channel number (M&gt;0). A and B are constants.</p>"
                      "<p>Note: since always must be E&gt;0</p>");
    Label21_41 = b.caption(cell(gridLayout_75, 1, 0), "Label21_41", "<p>B</p>");
    Button21_Calculate = b.command(cell(gridLayout_122, 1, 1), "Button21_Calculate", "Show Table");
    // Preferred width with a Fixed height: the button keeps its height hint, and its width stays
    // between the 120-pixel minimum and the 140-pixel maximum.
    Button21_Calculate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button21_Calculate->setMinimumSize(QSize(120, 30));
    Button21_Calculate->setMaximumWidth(140);
    horizontalLayout = b.hbox(cell(gridLayout_122, 0, 0), "horizontalLayout");
    horizontalLayout->setSpacing(12);
    Label21_1 = b.caption(next(horizontalLayout), "Label21_1", "Atomic number of daughter nucleus, Z");
    Edit21_Z = b.input(next(horizontalLayout), "Edit21_Z", "15", {45, 60});

    b.hStretch(cell(gridLayout_174, 2, 4), 35, 20);
    b.vStretch(cell(gridLayout_174, 3, 2), 20, 20);
    b.hStretch(cell(gridLayout_174, 4, 0), 212, 219);

    // Bottom block: the channel range, the data window and the two warnings.
    gridLayout_173 = b.grid(cell(gridLayout_174, 4, 2, 1, 2), "gridLayout_173");
    gridLayout_173->setHorizontalSpacing(40);
    gridLayout_173->setVerticalSpacing(12);
    // Left 15 and right 60 are set; -1 keeps the style's default at the top and bottom.
    gridLayout_173->setContentsMargins(15, -1, 60, -1);
    // Row 0 takes all spare height, so the warnings in row 2 stay at their natural height below
    // the Channels group and the Data window, which spans rows 0–1.
    gridLayout_173->setRowStretch(0, 1);
    // Err2 goes under the Data window in column 1; err1, built later, goes under the Channels
    // group in column 0.
    Label21_err2 = b.warning(cell(gridLayout_173, 2, 1), "Label21_err2",
                             "<p><span style=\" color:#ff0000;\">Energy is negative !</span></p>");
    groupBox21_1 = b.group(cell(gridLayout_173, 0, 0), "groupBox21_1", "Channels");
    gridLayout_70 = b.gridOn(groupBox21_1, "gridLayout_70");
    gridLayout_70->setSpacing(12);
    Edit21_End = b.input(cell(gridLayout_70, 1, 1), "Edit21_End", "10", {45, 60});
    // Their right-aligned paragraphs place the texts; the labels keep a QLabel's own alignment.
    Label21_42 = b.caption(cell(gridLayout_70, 0, 0), "Label21_42", "<p align=\"right\">Start</p>");
    Label21_42->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label21_43 = b.caption(cell(gridLayout_70, 1, 0), "Label21_43", "<p align=\"right\">End</p>");
    Label21_43->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit21_Start = b.input(cell(gridLayout_70, 0, 1), "Edit21_Start", "1", {45, 60});

    // The data window: three rows of channel, energy, counts and Kurie value.
    groupBox20_4 = b.group(cell(gridLayout_173, 0, 1, 2, 1), "groupBox20_4", "Data");
    gridLayout_71 = b.gridOn(groupBox20_4, "gridLayout_71");
    gridLayout_71->setHorizontalSpacing(12);
    gridLayout_71->setVerticalSpacing(15);
    // Data grid columns: 0 the arrows, 1 the channel, 2 the energy, 3 the centred counts field,
    // and 4–5 the FK value spanning two columns. Row 0 holds the headings.
    Static21_f2 = b.panel(cell(gridLayout_71, 2, 4, 1, 2), "Static21_f2", "0");
    Edit21_n2 = b.input(cell(gridLayout_71, 2, 3, Centre), "Edit21_n2", "0", {45, 60});
    Edit21_n3 = b.input(cell(gridLayout_71, 3, 3, Centre), "Edit21_n3", "0", {45, 60});
    Static21_f1 = b.panel(cell(gridLayout_71, 1, 4, 1, 2), "Static21_f1", "0");
    Label21_13 = b.heading(cell(gridLayout_71, 0, 4, 1, 2), "Label21_13", "FK");
    Edit21_n1 = b.input(cell(gridLayout_71, 1, 3, Centre), "Edit21_n1", "0", {45, 60});
    Label21_11 = b.heading(cell(gridLayout_71, 0, 2), "Label21_11", "Energy, \nkeV");
    Static21_e1 = b.panel(cell(gridLayout_71, 1, 2), "Static21_e1", "0.5");
    Static21_ch1 = b.panel(cell(gridLayout_71, 1, 1), "Static21_ch1", "1");
    Static21_ch3 = b.panel(cell(gridLayout_71, 3, 1), "Static21_ch3", "3");
    // The down arrow spans rows 2–3, while the up arrow takes only row 1.
    BitBtn21_down = b.arrowDown(cell(gridLayout_71, 2, 0, 2, 1), "BitBtn21_down");
    Label21_14 = b.heading(cell(gridLayout_71, 0, 1), "Label21_14", "Channels");
    Static21_e3 = b.panel(cell(gridLayout_71, 3, 2), "Static21_e3", "2.5");
    Static21_ch2 = b.panel(cell(gridLayout_71, 2, 1), "Static21_ch2", "2");
    Label21_12 = b.heading(cell(gridLayout_71, 0, 3), "Label21_12", "Number of counts\nper channel");
    Static21_f3 = b.panel(cell(gridLayout_71, 3, 4, 1, 2), "Static21_f3", "0");
    BitBtn21_up = b.arrowUp(cell(gridLayout_71, 1, 0), "BitBtn21_up");
    Static21_e2 = b.panel(cell(gridLayout_71, 2, 2), "Static21_e2", "1.5");

    Label21_err1 = b.warning(cell(gridLayout_173, 2, 0), "Label21_err1",
                             "<p><span style=\" color:#ff0000;\">ERROR !</span></p>");
    b.hStretch(cell(gridLayout_174, 4, 4), 211, 20);
    b.vStretch(cell(gridLayout_174, 5, 3), 20, 20);
    return FK_EnPos21;
}

void Ui_FK_EnPos21::focusStretch(FocusChain &chain) const
{
    // Appends twelve widgets after whatever the chain already holds: help, Z, A, B, the button,
    // Start, End, the three count fields and the two arrows. The channel, energy and FK panels are
    // not in the chain.
    chain.insert(chain.end(), {Memo21, Edit21_Z, Edit21_A, Edit21_B, Button21_Calculate, Edit21_Start, Edit21_End,
                               Edit21_n1, Edit21_n2, Edit21_n3, BitBtn21_up, BitBtn21_down});
}
