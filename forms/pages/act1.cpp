/*
 * Builds the thin-target activity page through the shared builder and lists the page's focusable
 * widgets. setupPage assigns every widget and layout member of Ui_Act1 and returns the page
 * widget. focusStretch only copies those members into the chain, and the members have no initial
 * values, so setupPage must run first. The inputs sit in a nested grid in row 2 of the page grid.
 * The flux options and the results share row 4, and stretches on both sides centre each block.
 */
#include "forms/pages/act1.h"

using namespace form;

QWidget *Ui_Act1::setupPage(PageBuilder &b)
{
    Act1 = b.page("Act1");
    gridLayout_93 = b.pageGrid("gridLayout_93");
    gridLayout_93->setHorizontalSpacing(20);
    // The cell arguments read grid, row and column, then row span and column span. The help spans
    // all six columns of row 0, while the stretches in columns 0 and 5 flank the centred blocks.
    Memo1 = b.help(cell(gridLayout_93, 0, 0, 1, 6), "Memo1", 40,
        {"The activity produced in an irradiation according to the thin-target approximation (target-like residue)"});
    b.vStretch(cell(gridLayout_93, 1, 1, 1, 4), 20, 40);
    b.hStretch(cell(gridLayout_93, 2, 0), 40, 20);

    // Target, beam and decay data.
    gridLayout_4 = b.grid(cell(gridLayout_93, 2, 1, 1, 4), "gridLayout_4");
    gridLayout_4->setHorizontalSpacing(20);
    gridLayout_4->setVerticalSpacing(13);
    // A negative margin leaves that side at the style's default, so only the left and right
    // margins are set to zero.
    gridLayout_4->setContentsMargins(0, -1, 0, -1);
    Label1_8 = b.caption(cell(gridLayout_4, 0, 0, Right), "Label1_8", "Target thickness");
    Edit1_thick = b.input(cell(gridLayout_4, 0, 1, Centre), "Edit1_thick", "10");
    Label1_6 = b.unit(cell(gridLayout_4, 0, 2), "Label1_6", "mg/cm<sup>2</sup>");
    Label1_3 = b.caption(cell(gridLayout_4, 1, 0, Right), "Label1_3", "Mass-number of projectile, M1");
    Edit1_M1 = b.input(cell(gridLayout_4, 1, 1), "Edit1_M1", "98");
    Label1_4 = b.caption(cell(gridLayout_4, 2, 0, Right), "Label1_4", "Mass-number of target, M2");
    Edit1_M2 = b.input(cell(gridLayout_4, 2, 1), "Edit1_M2", "100");
    Label1_5 = b.caption(cell(gridLayout_4, 3, 0, Right), "Label1_5", "Cross Section");
    Edit1_CS = b.input(cell(gridLayout_4, 3, 1), "Edit1_CS", "300");
    Label1_7 = b.unit(cell(gridLayout_4, 3, 2), "Label1_7", "mb");
    Label1_10 = b.caption(cell(gridLayout_4, 4, 0, Right), "Label1_10", "Half-life");
    Edit1_Halflife = b.input(cell(gridLayout_4, 4, 1), "Edit1_Halflife", "15");
    Label1_11 = b.unit(cell(gridLayout_4, 4, 2), "Label1_11", "sec");
    // Unlike the other captions, this one is placed without Right and is padded with leading
    // spaces instead.
    Label1_14 = b.caption(cell(gridLayout_4, 5, 0), "Label1_14", "                    Irradiation time");
    Edit1_Irradiation = b.input(cell(gridLayout_4, 5, 1, Centre), "Edit1_Irradiation", "60");
    Label1_15 = b.unit(cell(gridLayout_4, 5, 2), "Label1_15", "sec");

    b.hStretch(cell(gridLayout_93, 2, 5), 40, 20);
    b.vStretch(cell(gridLayout_93, 3, 1), 20, 20);
    b.vStretch(cell(gridLayout_93, 3, 2, 1, 3), 20, 30);

    // The flux field stands between its two units, one column to the right.
    groupBox1 = b.group(cell(gridLayout_93, 4, 1), "groupBox1", "FLUX");
    gridLayout_67 = b.gridOn(groupBox1, "gridLayout_67");
    gridLayout_67->setHorizontalSpacing(12);
    gridLayout_67->setContentsMargins(15, 12, -1, -1);
    RadioButton1_nA = b.option(cell(gridLayout_67, 0, 0), "RadioButton1_nA", "nA", true);
    // The field is in column 1 of the middle row, so it sits between the two options and is
    // indented from them.
    Edit1_flux = b.input(cell(gridLayout_67, 1, 1), "Edit1_flux", "50");
    RadioButton1_cm = b.option(cell(gridLayout_67, 2, 0), "RadioButton1_cm", "1/(cm^2 sec)");

    // One caption serves both activity results.
    groupBox1_2 = b.group(cell(gridLayout_93, 4, 2, 1, 3), "groupBox1_2", "Results");
    gridLayout_19 = b.gridOn(groupBox1_2, "gridLayout_19");
    gridLayout_19->setHorizontalSpacing(12);
    gridLayout_19->setVerticalSpacing(15);
    gridLayout_19->setContentsMargins(-1, 12, 12, -1);
    Label2 = b.caption(cell(gridLayout_19, 0, 0, 2, 1), "Label2", "Activity ");
    Label1_microCi = b.result(cell(gridLayout_19, 1, 1), "Label1_microCi", "1.428e+02", 100, 20);
    // Preferred horizontally and Fixed vertically: the label may widen but keeps its height.
    Label1_microCi->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Label1_23 = b.caption(cell(gridLayout_19, 2, 0), "Label1_23", "Mass of activity produced ");
    Label1_21 = b.unit(cell(gridLayout_19, 0, 2), "Label1_21", "dps");
    Label1_20 = b.unit(cell(gridLayout_19, 1, 2), "Label1_20", "microCi");
    Label1_mass = b.result(cell(gridLayout_19, 2, 1), "Label1_mass", "1.861e-14", 100, 20);
    Label1_mass->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Label1_24 = b.unit(cell(gridLayout_19, 2, 2), "Label1_24", "g");
    // The initial results agree with each other: 5.284e+06 dps divided by 3.7e4 dps per microcurie
    // gives about 142.8, the 1.428e+02 shown above. The widgets are created out of row order, and
    // only their cells decide where each one lands.
    Label1_dps = b.result(cell(gridLayout_19, 0, 1), "Label1_dps", "5.284e+06", 100, 20);
    Label1_dps->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    b.vStretch(cell(gridLayout_93, 5, 3), 20, 40);
    return Act1;
}

void Ui_Act1::focusStretch(FocusChain &chain) const
{
    // Appends in this order, and no captions or results are included. Both unit options come
    // before the flux field, although the field sits between them on screen.
    chain.insert(chain.end(), {Memo1, Edit1_thick, Edit1_M1, Edit1_M2, Edit1_CS, Edit1_Halflife, Edit1_Irradiation,
                               RadioButton1_nA, RadioButton1_cm, Edit1_flux});
}
