/*
 * Builds the target-heating page. A help text comes first, then a row of two input grids, target
 * properties on the left and beam properties on the right, held in a horizontal box with stretch
 * at both ends and between them. Below that are a results grid for the beam power and the two
 * temperature limits, a command button for an auxiliary data table, and an italic note at the
 * bottom. setupPage assigns every widget member and returns the page widget. focusStretch appends
 * the help text, the eight inputs in the row order of each grid, and the button.
 */
#include "forms/pages/targheat54.h"

using namespace form;

QWidget *Ui_TargHeat54::setupPage(PageBuilder &b)
{
    TargHeat54 = b.page("TargHeat54");
    gridLayout_166 = b.pageGrid("gridLayout_166");
    Memo54 = b.help(cell(gridLayout_166, 0, 0, 1, 6), "Memo54", 80,
        {"The upper limit of the temperature of a uniform target under uniform ion-beam bombardment. The beam "
         "spot and the target are concentric circles with radii R1 and R2. The heat P = I * S * D is removed by "
         "mere conduction P(cond) or by mere radiation, P(rad). The temperature of the environment is taken "
         "T(0) = 295 K. T(max) for each case is computed. The dependence of thermal conductivity K, emissivity E, "
         "or stopping power S on the temperature T is ignored."});
    b.vStretch(cell(gridLayout_166, 1, 3), 20, 40);

    // The target on the left, the beam on the right.
    horizontalLayout_10 = b.hbox(cell(gridLayout_166, 2, 0, 1, 6), "horizontalLayout_10");
    // The items of this box appear in the order of these calls: spacer, target grid, spacer, beam
    // grid, spacer.
    b.hStretch(next(horizontalLayout_10), 40, 20);
    gridLayout_90 = b.grid(next(horizontalLayout_10), "gridLayout_90");
    gridLayout_90->setSpacing(12);
    gridLayout_90->setContentsMargins(-1, -1, 0, -1);
    Label54_1 = b.caption(cell(gridLayout_90, 0, 0, Right), "Label54_1", "Target thickness, D");
    Edit54_D = b.input(cell(gridLayout_90, 0, 1), "Edit54_D", "1");
    Label54_11 = b.unit(cell(gridLayout_90, 0, 2), "Label54_11", "<p>mg/cm<sup>2</sup></p>");
    Label54_2 = b.caption(cell(gridLayout_90, 1, 0, Right), "Label54_2", "Density of the target material, rho");
    Edit54_RHO = b.input(cell(gridLayout_90, 1, 1), "Edit54_RHO", "2.7");
    Label54_12 = b.unit(cell(gridLayout_90, 1, 2), "Label54_12", "<p>g/cm<sup>3</sup></p>");
    Label54_3 = b.caption(cell(gridLayout_90, 2, 0, Right), "Label54_3", "Stopping power dE/dx, S");
    Edit54_S = b.input(cell(gridLayout_90, 2, 1), "Edit54_S", "9.53");
    Label54_13 = b.unit(cell(gridLayout_90, 2, 2), "Label54_13", "<p>MeV/mg/cm<sup>2</sup></p>");
    Label54_8 = b.caption(cell(gridLayout_90, 3, 0, Right), "Label54_8", "Thermal conductivity of the target foil, K");
    Edit54_K = b.input(cell(gridLayout_90, 3, 1), "Edit54_K", "238");
    Label54_18 = b.unit(cell(gridLayout_90, 3, 2), "Label54_18", "W/mK");

    b.hStretch(next(horizontalLayout_10), 40, 20);
    gridLayout_91 = b.grid(next(horizontalLayout_10), "gridLayout_91");
    gridLayout_91->setSpacing(12);
    gridLayout_91->setContentsMargins(0, -1, -1, -1);
    // Creation order in this grid is scrambled; the cell coordinates put the rows as R1, R2,
    // emissivity, intensity.
    Edit54_R1 = b.input(cell(gridLayout_91, 0, 1), "Edit54_R1", "1");
    Label54_17 = b.unit(cell(gridLayout_91, 3, 2), "Label54_17", "particle microAmps");
    Label54_7 = b.caption(cell(gridLayout_91, 3, 0, Right), "Label54_7", "Beam intensity, I");
    Label54_14 = b.unit(cell(gridLayout_91, 0, 2), "Label54_14", "mm");
    Label54_6 = b.caption(cell(gridLayout_91, 2, 0, Right), "Label54_6", "Emissivity of the beam spot, E");
    Label54_4 = b.caption(cell(gridLayout_91, 0, 0, Right), "Label54_4", "Radius of beam spot, R1");
    Edit54_I = b.input(cell(gridLayout_91, 3, 1), "Edit54_I", "1");
    Edit54_E = b.input(cell(gridLayout_91, 2, 1), "Edit54_E", "0.15");
    Label54_5 = b.caption(cell(gridLayout_91, 1, 0, Right), "Label54_5", "Radius of target, R2");
    Label54_15 = b.unit(cell(gridLayout_91, 1, 2), "Label54_15", "mm");
    Edit54_R2 = b.input(cell(gridLayout_91, 1, 1), "Edit54_R2", "5");
    Label54_16 = b.unit(cell(gridLayout_91, 2, 2), "Label54_16", "(aver. of two sides)");
    // The warning spans rows 0 and 1 in column 3, beside both radii it compares.
    Label54_warn = b.warning(cell(gridLayout_91, 0, 3, 2, 1), "Label54_warn", "<p>R2 &lt; R1 !!!</p>");
    b.hStretch(next(horizontalLayout_10), 40, 20);

    b.vStretch(cell(gridLayout_166, 3, 4), 20, 23);
    b.hStretch(cell(gridLayout_166, 4, 0), 40, 20);
    b.hStretch(cell(gridLayout_166, 4, 2), 40, 20);

    // The beam power and the two temperature limits.
    gridLayout_89 = b.grid(cell(gridLayout_166, 4, 3, 2, 2), "gridLayout_89");
    gridLayout_89->setSpacing(12);
    gridLayout_89->setContentsMargins(-1, -1, 0, -1);
    Label54_21 = b.caption(cell(gridLayout_89, 0, 0, Right), "Label54_21", "Beam heats the target with total power, P");
    Label54_22 = b.unit(cell(gridLayout_89, 0, 2, Qt::Alignment(Qt::AlignLeft)), "Label54_22", "<p>W</p>");
    Label54_23 = b.caption(cell(gridLayout_89, 1, 0), "Label54_23", "For mere conduction losses, T(max)=T(center)");
    Label54_24 = b.unit(cell(gridLayout_89, 1, 2), "Label54_24", "<p>C</p>");
    Label54_25 = b.caption(cell(gridLayout_89, 2, 0, Right), "Label54_25", "For mere radiation loses, T");
    Label54_26 = b.unit(cell(gridLayout_89, 2, 2), "Label54_26", "<p>C</p>");
    // With the defaults, P = I × S × D = 1 µA × 9.53 MeV/(mg/cm²) × 1 mg/cm² = 9.53 W, since one
    // microamp of particles times one MeV per particle is one watt.
    Label54_heats = b.result(cell(gridLayout_89, 0, 1, Centre), "Label54_heats", "9.53", 80, 20);
    Label54_TM = b.result(cell(gridLayout_89, 1, 1, Centre), "Label54_TM", "3.65e+03", 80, 20);
    Label54_T = b.result(cell(gridLayout_89, 2, 1, Centre), "Label54_T", "3.38e+03", 80, 20);

    // The only command button of the form without a minimum height of its own.
    Button54_table = b.command(cell(gridLayout_166, 4, 1), "Button54_table", "Auxiliary data table");
    // The width is held between 160 and 220 px; 16777215 is QWIDGETSIZE_MAX, so the height has no
    // upper bound.
    Button54_table->setMinimumSize(QSize(160, 0));
    Button54_table->setMaximumSize(QSize(220, 16777215));

    b.hStretch(cell(gridLayout_166, 5, 5), 260, 20);
    b.vStretch(cell(gridLayout_166, 6, 4), 20, 40);
    Label54_31 = b.plain(cell(gridLayout_166, 7, 0, 1, 6), "Label54_31",
                         "<p align=\"center\"><span style=\" font-style:italic; color:#00007f;\">note: in practice, "
                         "because of non-uniformities in beam and/or target, the true max temperature may be much "
                         "higher.</span></p>");
    // This sets the label's base font; the colour and the italics come from the span inside its
    // text.
    Label54_31->setFont(font("MS Shell Dlg 2", 10, true));
    b.vStretch(cell(gridLayout_166, 8, 4), 20, 40);
    return TargHeat54;
}

void Ui_TargHeat54::focusStretch(FocusChain &chain) const
{
    // Edit54_E comes after R2 and before I, following the grid rows rather than the order in which
    // the widgets were created.
    chain.insert(chain.end(), {Memo54, Edit54_D, Edit54_RHO, Edit54_S, Edit54_K, Edit54_R1, Edit54_R2, Edit54_E,
                               Edit54_I, Button54_table});
}
