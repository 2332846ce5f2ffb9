/*
 * Builds page 20, the Fermi-Kurie input page. A help text sits on top. Below it is a block with Z,
 * the calibration constants A and B and a Show Table button, then a block with the channel range,
 * a three-row data window and two red error labels. The data window pairs each shown channel with
 * its energy, an editable count and an FK value, with up and down arrow buttons beside it.
 * setupPage returns the page after placing the help text last, in row 0, and focusStretch appends
 * the inputs in reading order, ending with the two arrows.
 */
#include "forms/pages/fk_energ20.h"

using namespace form;

QWidget *Ui_FK_Energ20::setupPage(PageBuilder &b)
{
    FK_Energ20 = b.page("FK_Energ20");
    gridLayout_172 = b.pageGrid("gridLayout_172");
    // Rows 1, 3 and 5 of the page grid hold vertical stretches between the help text, the top
    // block and the bottom block.
    b.vStretch(cell(gridLayout_172, 1, 0), 20, 5);

    // Top block: the Z row above the calibration constants and the report button.
    gridLayout_121 = b.grid(cell(gridLayout_172, 2, 0), "gridLayout_121");
    gridLayout_121->setHorizontalSpacing(30);
    gridLayout_121->setVerticalSpacing(12);
    // Stretch cells in columns 0 and 3 of row 1 flank the calibration group and the button.
    b.hStretch(cell(gridLayout_121, 1, 0), 40, 20);
    groupBox20_2 = b.group(cell(gridLayout_121, 1, 1), "groupBox20_2", "Calibration constants");
    gridLayout_66 = b.gridOn(groupBox20_2, "gridLayout_66");
    gridLayout_66->setHorizontalSpacing(12);
    gridLayout_66->setVerticalSpacing(15);
    gridLayout_66->setContentsMargins(-1, 20, -1, 12);
    Label20_41 = b.caption(cell(gridLayout_66, 1, 0), "Label20_41", "<p>B</p>");
    Label20_40 = b.caption(cell(gridLayout_66, 0, 0), "Label20_40", "<p>A</p>");
    b.hFixed(cell(gridLayout_66, 0, 2), 20, 20);
    Memo20_2 = b.note(cell(gridLayout_66, 0, 3, 2, 1), "Memo20_2",
                      "The energy calibration is: E[keV]=(M-0.5)*A+B,\n"
                      "where M=channel number (M>0).\n"
                      "A and B are constants.\n"
                      "Note: since always must be  E>0");
    Memo20_2->setAlignment(Qt::AlignCenter);
    // B's edit is made before A's, yet focusStretch lists A first.
    Edit20_B = b.input(cell(gridLayout_66, 1, 1), "Edit20_B", "0", {45, 60});
    Edit20_A = b.input(cell(gridLayout_66, 0, 1), "Edit20_A", "1", {45, 60});
    Button20_Calculate = b.command(cell(gridLayout_121, 1, 2), "Button20_Calculate", "Show Table");
    Button20_Calculate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button20_Calculate->setMinimumSize(QSize(120, 30));
    Button20_Calculate->setMaximumWidth(140);
    b.hStretch(cell(gridLayout_121, 1, 3), 40, 20);
    horizontalLayout_5 = b.hbox(cell(gridLayout_121, 0, 1), "horizontalLayout_5");
    horizontalLayout_5->setSpacing(12);
    Label20_1 = b.caption(next(horizontalLayout_5), "Label20_1", "Atomic number of daughter nucleus, Z");
    Edit20_Z = b.input(next(horizontalLayout_5), "Edit20_Z", "9", {45, 60});

    b.vStretch(cell(gridLayout_172, 3, 0), 20, 20);

    // Bottom block: the channel range, the data window and the two warnings.
    gridLayout_171 = b.grid(cell(gridLayout_172, 4, 0), "gridLayout_171");
    gridLayout_171->setHorizontalSpacing(40);
    gridLayout_171->setVerticalSpacing(12);
    // Row 0 holds the groups and gets all spare height. Row 2 below holds the error labels, with
    // err1 under the channels and err2 under the data window.
    gridLayout_171->setRowStretch(0, 1);
    b.hStretch(cell(gridLayout_171, 0, 0), 20, 20);
    Label20_err2 = b.warning(cell(gridLayout_171, 2, 2), "Label20_err2",
                             "<p><span style=\" color:#ff0000;\">Energy is negative !</span></p>");
    groupBox20_1 = b.group(cell(gridLayout_171, 0, 1), "groupBox20_1", "Channels");
    gridLayout_65 = b.gridOn(groupBox20_1, "gridLayout_65");
    Edit20_End = b.input(cell(gridLayout_65, 1, 1), "Edit20_End", "10", {45, 60});
    Edit20_Start = b.input(cell(gridLayout_65, 0, 1), "Edit20_Start", "1", {45, 60});
    Label20_42 = b.caption(cell(gridLayout_65, 0, 0), "Label20_42", "<p align=\"right\">Start</p>");
    Label20_43 = b.caption(cell(gridLayout_65, 1, 0), "Label20_43", "<p align=\"right\">End</p>");

    // The data window: three rows of channel, energy, counts and Kurie value.
    groupBox20_3 = b.group(cell(gridLayout_171, 0, 2, 2, 1), "groupBox20_3", "Data");
    gridLayout_27 = b.gridOn(groupBox20_3, "gridLayout_27");
    gridLayout_27->setHorizontalSpacing(12);
    gridLayout_27->setVerticalSpacing(15);
    // Cells are placed by row and column, so the scattered call order does not change the layout:
    // arrows in column 0, channel in 1, energy in 2, counts in 3, and FK across 4 and 5.
    Label20_10 = b.heading(cell(gridLayout_27, 0, 1), "Label20_10", "Channels");
    // With the default A=1 and B=0, E=(M-0.5)*A+B gives 0.5, 1.5 and 2.5 keV for channels 1, 2 and
    // 3, which are the texts the energy panels start with.
    Static20_ch1 = b.panel(cell(gridLayout_27, 1, 1), "Static20_ch1", "1");
    Static20_f2 = b.panel(cell(gridLayout_27, 2, 4, 1, 2), "Static20_f2", "0");
    Static20_f3 = b.panel(cell(gridLayout_27, 3, 4, 1, 2), "Static20_f3", "0");
    // The FK heading and the three FK panels each span columns 4 and 5.
    Label20_13 = b.heading(cell(gridLayout_27, 0, 4, 1, 2), "Label20_13", "FK");
    // The down arrow spans rows 2 and 3; the up arrow takes only row 1.
    BitBtn20_down = b.arrowDown(cell(gridLayout_27, 2, 0, 2, 1), "BitBtn20_down");
    Edit20_n2 = b.input(cell(gridLayout_27, 2, 3, Centre), "Edit20_n2", "0", {45, 60});
    Static20_e1 = b.panel(cell(gridLayout_27, 1, 2), "Static20_e1", "0.5");
    Label20_12 = b.heading(cell(gridLayout_27, 0, 3), "Label20_12", "Number of counts\nper channel");
    Static20_e2 = b.panel(cell(gridLayout_27, 2, 2), "Static20_e2", "1.5");
    Static20_f1 = b.panel(cell(gridLayout_27, 1, 4, 1, 2), "Static20_f1", "0");
    Static20_ch3 = b.panel(cell(gridLayout_27, 3, 1), "Static20_ch3", "3");
    Edit20_n3 = b.input(cell(gridLayout_27, 3, 3, Centre), "Edit20_n3", "0", {45, 60});
    Static20_ch2 = b.panel(cell(gridLayout_27, 2, 1), "Static20_ch2", "2");
    BitBtn20_up = b.arrowUp(cell(gridLayout_27, 1, 0), "BitBtn20_up");
    Label20_11 = b.heading(cell(gridLayout_27, 0, 2), "Label20_11", "Energy, \nkeV");
    Edit20_n1 = b.input(cell(gridLayout_27, 1, 3, Centre), "Edit20_n1", "0", {45, 60});
    Static20_e3 = b.panel(cell(gridLayout_27, 3, 2), "Static20_e3", "2.5");

    b.hStretch(cell(gridLayout_171, 0, 3), 40, 20);
    Label20_err1 = b.warning(cell(gridLayout_171, 2, 1), "Label20_err1",
                             "<p><span style=\" color:#ff0000;\">ERROR !</span></p>");
    b.vStretch(cell(gridLayout_172, 5, 0), 20, 20);

    // Made last but placed in row 0, above both blocks.
    Memo20 = b.help(cell(gridLayout_172, 0, 0), "Memo20", 50,
        {"The Fermi-Kurie plot for an allowed beta- energy spectrum. Screening is not included. ",
         "F(i) is the Fermi function from the code FermiFun."});
    return FK_Energ20;
}

void Ui_FK_Energ20::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo20, Edit20_Z, Edit20_A, Edit20_B, Button20_Calculate, Edit20_Start, Edit20_End,
                               Edit20_n1, Edit20_n2, Edit20_n3, BitBtn20_up, BitBtn20_down});
}
