/*
 * Builds page 14. Given absorber Z, density and electron energy, it shows the extrapolated and 99%
 * ranges, in mass thickness and in millimetres, and the total stopping power. setupPage places the
 * input grid and a Density table button in one row, puts the results group below them and returns
 * the page. focusStretch lists the three inputs and the button after the help text, and it must
 * follow setupPage.
 */
#include "forms/pages/elecstop14.h"

using namespace form;

QWidget *Ui_ElecStop14::setupPage(PageBuilder &b)
{
    ElecStop14 = b.page("ElecStop14");
    gridLayout_114 = b.pageGrid("gridLayout_114");
    Memo14 = b.help(cell(gridLayout_114, 0, 0, 1, 6), "Memo14", 100,
        {"Program to calculate extrapolated and 99% stopping ranges, and stopping powers for monokinetic electrons "
         "from 1 keV to 30 MeV. In dE/dx calculations, data for Z=13 and 82 from ICRU-37 are used. Between 10 keV "
         "and 30 MeV, the accuracy of the calculated dE/dx is usually 10 percent; for small  interpolation steps, "
         "the accuracy of the total stopping power is 5 percent. The range formulae are based on Tabata et al., "
         "NIM 103 (1972) 85, on a fitted formula for A=A(Z) (3 percent accuracy), and on a re-analysis of many "
         "experimental data in the literature. For 1 keV<E<30 MeV and  3<Z<100, the uncertainty of R(ex) is 5 to "
         "10 percent. The R(99) values are mostly good to <15%."});
    b.vStretch(cell(gridLayout_114, 1, 1), 20, 21);
    b.hStretch(cell(gridLayout_114, 2, 0), 94, 20);

    // The absorber and the energy.
    gridLayout_23 = b.grid(cell(gridLayout_114, 2, 1), "gridLayout_23");
    gridLayout_23->setHorizontalSpacing(12);
    gridLayout_23->setVerticalSpacing(15);
    // The caption column takes the spare width, so the fields in column 1 keep their size at the
    // right.
    gridLayout_23->setColumnStretch(0, 1);
    // No span of its own: the "<" entities alone make the text rich.
    Label14_warning = b.warning(cell(gridLayout_23, 4, 0, 1, 2), "Label14_warning",
                                "Warning! It could be 10 &lt; E &lt; 30 000");
    // The energy is in keV, and the default 4000 lies inside the 10 to 30 000 span named by the
    // warning.
    Edit14_E = b.input(cell(gridLayout_23, 2, 1), "Edit14_E", "4000");
    Static14_2 = b.caption(cell(gridLayout_23, 1, 0, Right), "Static14_2",
                           "<p>Absorber density (g/cm<span style=\" vertical-align:super;\">3</span>)</p>");
    Static14_2->setAlignment(LabelDefault);
    Staticl14_1 = b.caption(cell(gridLayout_23, 0, 0, Right), "Staticl14_1", "Absorber Z");
    Staticl14_1->setAlignment(LabelDefault);
    Edit14_density = b.input(cell(gridLayout_23, 1, 1), "Edit14_density", "5.32");
    Edit14_Z = b.input(cell(gridLayout_23, 0, 1), "Edit14_Z", "32");
    Static14_3 = b.caption(cell(gridLayout_23, 2, 0, Right), "Static14_3", "Electron energy (keV)");
    Static14_3->setAlignment(LabelDefault);
    b.vFixed(cell(gridLayout_23, 3, 0), 20, 10);

    b.hStretch(cell(gridLayout_114, 2, 2), 128, 20);
    Button14_table = b.command(cell(gridLayout_114, 2, 3), "Button14_table", "Density table");
    // Preferred horizontally and Fixed vertically: the button may widen beyond 140, but its height
    // stays at its size hint.
    Button14_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button14_table->setMinimumSize(QSize(140, 30));
    b.hStretch(cell(gridLayout_114, 2, 4, 1, 2), 94, 20);
    b.vStretch(cell(gridLayout_114, 3, 1), 20, 20);

    // Ranges in mass thickness and in millimetres, and the stopping power.
    groupBox14 = b.group(cell(gridLayout_114, 4, 1, 1, 3), "groupBox14", "Results");
    gridLayout_22 = b.gridOn(groupBox14, "gridLayout_22");
    gridLayout_22->setSpacing(15);
    gridLayout_22->setContentsMargins(-1, 20, -1, -1);
    Static14_4 = b.caption(cell(gridLayout_22, 0, 0), "Static14_4", "Extrapolated range R(ex)");
    Static14_R = b.result(cell(gridLayout_22, 0, 1), "Static14_R", "1664", 80);
    Static14_7 = b.unit(cell(gridLayout_22, 0, 2), "Static14_7", MgPerCm2);
    // The millimetre ranges are the mass ranges divided by density: 1664 mg/cm2 over 5.32 g/cm3 is
    // 0.3128 cm, or 3.128 mm, and 2189 gives 4.115 mm.
    Static14_Rmm = b.result(cell(gridLayout_22, 0, 3), "Static14_Rmm", "3.128", 80);
    Static14_10 = b.unit(cell(gridLayout_22, 0, 4), "Static14_10", "mm");
    Static14_5 = b.caption(cell(gridLayout_22, 1, 0), "Static14_5", "99-percent-stopping range R(99)");
    Static14_R99 = b.result(cell(gridLayout_22, 1, 1), "Static14_R99", "2189", 80);
    Static14_8 = b.unit(cell(gridLayout_22, 1, 2), "Static14_8", MgPerCm2);
    Static14_R99mm = b.result(cell(gridLayout_22, 1, 3), "Static14_R99mm", "4.115", 80);
    Static14_11 = b.unit(cell(gridLayout_22, 1, 4), "Static14_11", "mm");
    Static14_6 = b.caption(cell(gridLayout_22, 2, 0), "Static14_6", "Total stopping power dE/dx");
    Static14_dE = b.result(cell(gridLayout_22, 2, 1), "Static14_dE", "1.628", 80);
    Static14_9 = b.unit(cell(gridLayout_22, 2, 2), "Static14_9",
                        "<p>keV/mg/cm<span style=\" vertical-align:super;\">2</span></p>");

    b.hStretch(cell(gridLayout_114, 4, 5), 100, 20);
    b.vStretch(cell(gridLayout_114, 5, 1), 20, 21);
    return ElecStop14;
}

void Ui_ElecStop14::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo14, Edit14_Z, Edit14_density, Edit14_E, Button14_table});
}
