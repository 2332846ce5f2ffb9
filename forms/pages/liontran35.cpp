/*
 * Builds the silicon-detector transmission page: help text, a projectile box with five options,
 * energy and thickness inputs each with its own unit column, and a result block. The results are
 * the deposited and transmitted energies, above a red warning for a particle the detector stops.
 * Unlike pages 33 and 34, the inputs carry no Z or energy-range warnings. setupPage stores the
 * widget pointers that focusStretch reads, so it must come first.
 */
#include "forms/pages/liontran35.h"

using namespace form;

QWidget *Ui_LIonTran35::setupPage(PageBuilder &b)
{
    LIonTran35 = b.page("LIonTran35");
    gridLayout_179 = b.pageGrid("gridLayout_179");
    Memo35 = b.help(cell(gridLayout_179, 0, 0, 1, 5), "Memo35", 70,
        {"The deposited and residual energies of H and He ions passing a SILICON detector with a given thickness. "
         "The calculations are based on a proton-range formula good to a few per cent in the energy range  from "
         "1 MeV to 50 MeV."});
    b.vStretch(cell(gridLayout_179, 1, 1), 20, 74);
    b.vStretch(cell(gridLayout_179, 1, 3), 20, 74);
    b.hStretch(cell(gridLayout_179, 2, 2), 136, 20);
    b.hStretch(cell(gridLayout_179, 2, 4), 136, 20);
    b.hStretch(cell(gridLayout_179, 3, 0), 136, 20);
    b.vStretch(cell(gridLayout_179, 3, 3), 20, 74);
    // This spacer spans rows 5 to 7 of column 1, under the projectile box in rows 2 to 4.
    b.vStretch(cell(gridLayout_179, 5, 1, 3, 1), 20, 178);
    b.vStretch(cell(gridLayout_179, 5, 3), 20, 73);
    b.vStretch(cell(gridLayout_179, 7, 3), 20, 74);

    groupBox31_6 = b.group(cell(gridLayout_179, 2, 1, 3, 1), "groupBox31_6", "Projectile");
    groupBox31_6->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31_6->setMinimumWidth(90);
    gridLayout_136 = b.gridOn(groupBox31_6, "gridLayout_136");
    gridLayout_136->setSpacing(12);
    RB35_p = b.option(cell(gridLayout_136, 0, 0), "RB35_p", "p");
    RB35_d = b.option(cell(gridLayout_136, 1, 0), "RB35_d", "d");
    // Here t, not 4He, is the option built with the true flag.
    RB35_t = b.option(cell(gridLayout_136, 2, 0), "RB35_t", "t", true);
    RB35_3He = b.option(cell(gridLayout_136, 3, 0), "RB35_3He", "3He");
    RB35_4He = b.option(cell(gridLayout_136, 4, 0), "RB35_4He", "4He");

    // The inputs: caption, field, unit.
    gridLayout_44 = b.grid(cell(gridLayout_179, 2, 3), "gridLayout_44");
    gridLayout_44->setHorizontalSpacing(12);
    gridLayout_44->setVerticalSpacing(18);
    gridLayout_44->setContentsMargins(0, -1, 0, -1);
    Static35_1 = b.caption(cell(gridLayout_44, 0, 0, Right), "Static35_1", "Projectile energy (MeV), E");
    // The sample inputs are 25 MeV on a 20 micrometer detector, within the 1 to 50 MeV range the
    // help text gives.
    Edit35_E = b.input(cell(gridLayout_44, 0, 1), "Edit35_E", "25");
    Static35_3 = b.unit(cell(gridLayout_44, 0, 2), "Static35_3", "MeV");
    Static35_2 = b.caption(cell(gridLayout_44, 1, 0, Right), "Static35_2", "Thickness of silicon detector");
    Edit35_T = b.input(cell(gridLayout_44, 1, 1), "Edit35_T", "20");
    Static35_4 = b.unit(cell(gridLayout_44, 1, 2), "Static35_4", "micrometers");

    // The results, and below them the warning for a particle that never gets through.
    gridLayout_45 = b.grid(cell(gridLayout_179, 4, 3), "gridLayout_45");
    gridLayout_45->setHorizontalSpacing(12);
    gridLayout_45->setVerticalSpacing(18);
    // The stretch in row 2 keeps the warning in row 3 apart from the two result rows.
    b.vStretch(cell(gridLayout_45, 2, 0), 20, 20);
    Static35_W = b.warning(cell(gridLayout_45, 3, 0, 1, 3), "Static35_W",
                           "<span style=\" color:#ff0000;\">THE DETECTOR STOPS THE PARTICLE COMPLETELY</span>");
    // The sample results add up to the input: 0.174 MeV deposited plus 24.826 MeV transmitted
    // gives the 25 MeV entered in Edit35_E.
    Static35_D = b.result(cell(gridLayout_45, 0, 1, Centre), "Static35_D", "0.174", 80);
    Static35_T = b.result(cell(gridLayout_45, 1, 1, Centre), "Static35_T", "24.826", 80);
    Static35_7 = b.unit(cell(gridLayout_45, 0, 2), "Static35_7", "MeV");
    Static35_5 = b.caption(cell(gridLayout_45, 0, 0), "Static35_5", "The energy deposited in the detector");
    Static35_8 = b.unit(cell(gridLayout_45, 1, 2), "Static35_8", "MeV");
    Static35_6 = b.caption(cell(gridLayout_45, 1, 0), "Static35_6", "The energy of the transmitted particle");

    Label35_rec = b.recommendation(cell(gridLayout_179, 6, 2, 1, 3), "Label35_rec", RecommendPhysicalCalculator);
    return LIonTran35;
}

void Ui_LIonTran35::focusStretch(FocusChain &chain) const
{
    // The two inputs follow the options in row order, energy before thickness.
    chain.insert(chain.end(), {Memo35, RB35_p, RB35_d, RB35_t, RB35_3He, RB35_4He, Edit35_E, Edit35_T});
}
