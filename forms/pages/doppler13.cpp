/*
 * Builds page 13. Its Doppler-shift group shifts a photon or electron energy, seen at an angle, by
 * an emitter's speed given either as energy and mass or as v/c. A second group gives the thermal
 * broadening of a photon line at a temperature. setupPage nests an option group and a bordered
 * frame inside the shift group, places inputs, results and two warning labels around them, builds
 * the broadening group and returns the page. focusStretch lists the inputs group by group and must
 * follow setupPage.
 */
#include "forms/pages/doppler13.h"

#include <QFrame>

using namespace form;

namespace {
// The speed fields step by a whole field when the group is resized.
QLineEdit *speedField(QLineEdit *edit)
{
    // Sets a 60 by 20 size increment and returns the same edit, so it can wrap b.input in one
    // expression.
    edit->setSizeIncrement(QSize(60, 20));
    return edit;
}

// The default alignment of a label, for the labels that keep it.
} // namespace

QWidget *Ui_Doppler13::setupPage(PageBuilder &b)
{
    Doppler13 = b.page("Doppler13");
    gridLayout_113 = b.pageGrid("gridLayout_113");
    Memo13 = b.help(cell(gridLayout_113, 0, 0, 1, 6), "Memo13", 70,
        {"The Doppler energy-shift of photons and conversion electrons emitted by moving atoms/nuclei. The recoil "
         "effects are ignored, since they are, in practical cases, neigligible as compared with the Doppler shifts. "
         "The code also calculates the Doppler broadening of a photon line-width due to the thermal motion of the "
         "atoms in a source."});
    b.vStretch(cell(gridLayout_113, 1, 1), 20, 20);
    b.vStretch(cell(gridLayout_113, 1, 4), 20, 20);
    b.hStretch(cell(gridLayout_113, 2, 0), 65, 20);

    // Doppler shift: how the emitter moves, what it emits, and the results.
    GB13_4 = b.group(cell(gridLayout_113, 2, 1, 3, 1), "GB13_4", "Doppler shift");
    gridLayout_18 = b.gridOn(GB13_4, "gridLayout_18");
    gridLayout_18->setHorizontalSpacing(12);
    gridLayout_18->setVerticalSpacing(20);
    gridLayout_18->setContentsMargins(-1, 20, -1, -1);
    // Column 0, which holds the particle frame and the warnings, takes all spare width of the
    // group.
    gridLayout_18->setColumnStretch(0, 1);

    RG13_velocity = b.group(cell(gridLayout_18, 0, 1), "RG13_velocity", "moving atom/nucleus");
    gridLayout_14 = b.gridOn(RG13_velocity, "gridLayout_14");
    gridLayout_14->setSpacing(12);
    gridLayout_14->setContentsMargins(-1, 20, -1, -1);
    RB13_EA = b.option(cell(gridLayout_14, 0, 0, Right), "RB13_EA", "Energy (MeV)", true);
    // The default speeds agree: 18.6 MeV for A = 100 (about 93149 MeV) gives beta = sqrt(2 x
    // 18.6/93149), about 0.01998, the Edit13_vc default.
    Edit13_EA = speedField(b.input(cell(gridLayout_14, 0, 1), "Edit13_EA", "18.6"));
    Static13_15 = b.caption(cell(gridLayout_14, 1, 0, Right), "Static13_15", "Mass number, A");
    Edit13_AA = speedField(b.input(cell(gridLayout_14, 1, 1), "Edit13_AA", "100"));
    RB13_vc = b.option(cell(gridLayout_14, 2, 0, Right), "RB13_vc", "v/c  (beta)");
    Edit13_vc = speedField(b.input(cell(gridLayout_14, 2, 1), "Edit13_vc", "0.01998"));

    // A frame, not a group box: its two buttons are an exclusive set of their own.
    RG13_particle = b.frame(cell(gridLayout_18, 0, 0), "RG13_particle");
    RG13_particle->setFrameShape(QFrame::Panel);
    RG13_particle->setFrameShadow(QFrame::Sunken);
    // The Fixed policy pins the frame to its size hint, and the 80 by 80 minimum bounds it from
    // below.
    RG13_particle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    RG13_particle->setMinimumSize(QSize(80, 80));
    verticalLayout = b.vboxOn(RG13_particle, "verticalLayout");
    RB13_photon = b.option(next(verticalLayout), "RB13_photon", "photon", true);
    RB13_electron = b.option(next(verticalLayout), "RB13_electron", "electron");

    b.vFixed(cell(gridLayout_18, 1, 0), 20, 20);

    gridLayout_17 = b.grid(cell(gridLayout_18, 3, 1, 2, 1), "gridLayout_17");
    gridLayout_17->setSpacing(15);
    Static13_6 = b.caption(cell(gridLayout_17, 0, 0), "Static13_6", "Doppler shift, delta E");
    // The start value fits the defaults: for beta 0.01998 at 45 degrees, E' = 1000 sqrt(1 -
    // beta^2)/(1 - beta cos 45) is about 1014.13 keV, a shift of 14.129 keV.
    Static13_deltaE = b.result(cell(gridLayout_17, 0, 1, Centre), "Static13_deltaE", "14.129", 60);
    Static13_4 = b.unit(cell(gridLayout_17, 0, 2), "Static13_4", "keV");
    Static_Text2 = b.caption(cell(gridLayout_17, 1, 0), "Static_Text2", "Shifted energy, E (full)");
    Static13_full = b.result(cell(gridLayout_17, 1, 1, Centre), "Static13_full", "1014.129", 60);
    Static13_5 = b.unit(cell(gridLayout_17, 1, 2), "Static13_5", "keV");

    // The energy and angle inputs span both columns in row 2, between the particle and velocity
    // row and the results. Fixed 80-wide spacers sit at both ends of the angle row.
    gridLayout_15 = b.grid(cell(gridLayout_18, 2, 0, 1, 2), "gridLayout_15");
    gridLayout_15->setSpacing(15);
    Static13_2 = b.caption(cell(gridLayout_15, 0, 1), "Static13_2", "Energy (keV)");
    b.hFixed(cell(gridLayout_15, 1, 0), 80, 20);
    Edit13_angle = b.input(cell(gridLayout_15, 1, 2), "Edit13_angle", "45");
    Static13_3 = b.caption(cell(gridLayout_15, 1, 1), "Static13_3", "Angle (degr)");
    b.hFixed(cell(gridLayout_15, 1, 3), 80, 20);
    Edit13_Energy = b.input(cell(gridLayout_15, 0, 2), "Edit13_Energy", "1000");

    // Both warnings sit in column 0 under the particle frame, in rows 3 and 4, beside the results
    // grid that spans those same rows.
    Static13_warning = b.warning(cell(gridLayout_18, 3, 0, Centre), "Static13_warning",
                                 "<p><span style=\" color:#ff0000;\">Warning! sqrt&lt;0</span></p>");
    Static13_warning->setAlignment(LabelDefault);
    Label13_error = b.warning(cell(gridLayout_18, 4, 0, Centre), "Label13_error",
                              "<p><span style=\" color:#ff0000;\">Error!</span></p>");
    Label13_error->setAlignment(LabelDefault);

    b.hStretch(cell(gridLayout_113, 3, 5), 65, 20);

    // Thermal broadening of a photon line.
    GB13_1 = b.group(cell(gridLayout_113, 3, 3, 2, 2), "GB13_1", "Thermal Doppler broadening");
    gridLayout_21 = b.gridOn(GB13_1, "gridLayout_21");
    gridLayout_21->setHorizontalSpacing(12);
    gridLayout_21->setVerticalSpacing(20);
    gridLayout_21->setContentsMargins(-1, 20, -1, -1);
    Static13_10 = b.unit(cell(gridLayout_21, 0, 4), "Static13_10", "keV");
    Edit13_A = b.input(cell(gridLayout_21, 1, 3), "Edit13_A", "100");
    Static13_8 = b.caption(cell(gridLayout_21, 1, 0, 1, 3, Right), "Static13_8", "Mass number, A");
    Static13_7 = b.caption(cell(gridLayout_21, 2, 0, 1, 3, Right), "Static13_7", "Temperature (C)");
    Static13_12 = b.caption(cell(gridLayout_21, 4, 1, 1, 2, Right), "Static13_12", "delta E");
    Static13_12->setAlignment(LabelDefault);
    Edit13_T = b.input(cell(gridLayout_21, 2, 3), "Edit13_T", "30");
    Edit13_Energy2 = b.input(cell(gridLayout_21, 0, 3), "Edit13_Energy2", "1000");
    b.vStretch(cell(gridLayout_21, 3, 3), 20, 20);
    // The start value fits the defaults as a full width at half maximum. 1000 keV x sqrt(8 ln2
    // kT/Mc^2), with kT about 0.0261 eV at 30 C and Mc^2 about 9.31e10 eV for A = 100, gives 1.247
    // eV.
    Static13_deltaE2 = b.result(cell(gridLayout_21, 4, 3, Centre), "Static13_deltaE2", "1.247", 60);
    Static13_14 = b.plain(cell(gridLayout_21, 5, 0, 1, 5), "Static13_14", "(= Doppler broadening, no shift in energy)");
    Static13_14->setAlignment(Qt::AlignCenter);
    Static13_9 = b.caption(cell(gridLayout_21, 0, 0, 1, 3, Right), "Static13_9", "Energy of gamma");
    Static13_9->setAlignment(LabelDefault);
    Static13_11 = b.unit(cell(gridLayout_21, 4, 4), "Static13_11", "eV");

    b.hStretch(cell(gridLayout_113, 4, 2), 10, 20);
    b.vStretch(cell(gridLayout_113, 5, 1), 20, 20);
    b.vStretch(cell(gridLayout_113, 5, 3), 20, 20);
    return Doppler13;
}

void Ui_Doppler13::focusStretch(FocusChain &chain) const
{
    // The particle buttons come before the velocity options, although setupPage creates the
    // velocity group first.
    chain.insert(chain.end(), {Memo13, RB13_photon, RB13_electron, RB13_EA, Edit13_EA, Edit13_AA, RB13_vc,
                               Edit13_vc, Edit13_Energy, Edit13_angle, Edit13_Energy2, Edit13_A, Edit13_T});
}
