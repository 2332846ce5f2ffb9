/*
 * Builds the light-ion energy-loss page in the page grid: a help text across the top, a projectile
 * box of five options on the left, three input fields with two red warnings, three results with
 * their units, and a recommendation line at the bottom. setupPage stores every widget pointer in
 * the struct's fields, and focusStretch reads those pointers, so setupPage must run first. The
 * result labels start with fixed sample texts, not computed values.
 */
#include "forms/pages/lionloss33.h"

using namespace form;

QWidget *Ui_LIonLoss33::setupPage(PageBuilder &b)
{
    LIonLoss33 = b.page("LIonLoss33");
    gridLayout_134 = b.pageGrid("gridLayout_134");
    Memo33 = b.help(cell(gridLayout_134, 0, 0, 1, 6), "Memo33", 80,
        {"The mean energy loss of light ions in a layer of thickness d of a solid element with Z > 5. and the mean "
         "residual energy. The energy range is 0.3 to 300 MeV/u, and the ion energies are entered in MeV. The "
         "calculations are based on fits on proton data points for Z = 6, 13, 26 and 82, from: J.F.Janni, ADNDT "
         "27, (1982) 341. The program uses the data and some of the techniques of the code \"LIonStop\". For thin "
         "absorber/target layers (a few mg/cm^{2}),  the accuracy is fairly good. For very large penetration "
         "thicknesses, the results are approximate."});
    // The stretch cells sit in rows and columns that hold no widget: rows 1, 3 and 5, columns 0, 2
    // and 5 of row 2, and the right part of row 4. They take up the spare space around the input
    // block and the projectile box.
    b.vStretch(cell(gridLayout_134, 1, 1), 20, 38);
    b.vStretch(cell(gridLayout_134, 1, 3), 20, 38);
    b.hStretch(cell(gridLayout_134, 2, 0), 55, 20);
    b.hStretch(cell(gridLayout_134, 2, 2), 55, 20);
    b.hStretch(cell(gridLayout_134, 2, 5), 55, 20);
    b.vStretch(cell(gridLayout_134, 3, 3), 20, 37);
    b.hStretch(cell(gridLayout_134, 4, 4, 1, 2), 186, 20);
    b.vStretch(cell(gridLayout_134, 5, 1), 20, 38);

    // The inputs: the units stand in the captions.
    gridLayout_39 = b.grid(cell(gridLayout_134, 2, 3, 1, 2), "gridLayout_39");
    gridLayout_39->setHorizontalSpacing(12);
    gridLayout_39->setVerticalSpacing(18);
    Static33_1 = b.caption(cell(gridLayout_39, 0, 0), "Static33_1", "Atomic number of absorber, Z");
    Edit33_Z = b.input(cell(gridLayout_39, 0, 1), "Edit33_Z", "28");
    // The two warning texts state the input rules: Z above 5, and energy per nucleon between 0.3
    // and 300 MeV. With the default 40 MeV and the 4He option, that is 40/4 = 10 MeV per nucleon,
    // which is inside the range.
    Label33_err = b.warning(cell(gridLayout_39, 0, 2), "Label33_err", "<span style=\" color:#ff0000;\">YOU MUST HAVE Z &gt; 5 !</span>");
    Label33_err->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Static33_2 = b.caption(cell(gridLayout_39, 1, 0), "Static33_2", "Absorber thickness (mg/cm<sup>2</sup>)");
    Edit33_T = b.input(cell(gridLayout_39, 1, 1), "Edit33_T", "5");
    Static33_3 = b.caption(cell(gridLayout_39, 2, 0), "Static33_3", "Projectile energy (MeV), E");
    Edit33_E = b.input(cell(gridLayout_39, 2, 1), "Edit33_E", "40");
    Label33_err2 = b.warning(cell(gridLayout_39, 3, 0, 1, 3), "Label33_err2",
                             "<span style=\" color:#ff0000;\">THE ENERGY RANGE IS 0.3 MeV &lt; E/A &lt; 300 MeV !</span>");

    // The results: caption, result, unit.
    gridLayout_206 = b.grid(cell(gridLayout_134, 4, 3), "gridLayout_206");
    gridLayout_206->setHorizontalSpacing(12);
    gridLayout_206->setVerticalSpacing(18);
    // A margin of -1 keeps the style's default for that side, so only the left and right margins
    // are set to zero.
    gridLayout_206->setContentsMargins(0, -1, 0, -1);
    Static33_4 = b.caption(cell(gridLayout_206, 0, 0, Right), "Static33_4", "Full range in absorber");
    Static33_7 = b.unit(cell(gridLayout_206, 0, 2), "Static33_7", "mg/cm<sup>2</sup>");
    Static33_5 = b.caption(cell(gridLayout_206, 1, 0, Right), "Static33_5", "Energy lost in the detector");
    Static33_8 = b.unit(cell(gridLayout_206, 1, 2), "Static33_8", "MeV");
    Static33_6 = b.caption(cell(gridLayout_206, 2, 0, Right), "Static33_6", "Residual energy, E(final)");
    Static33_9 = b.unit(cell(gridLayout_206, 2, 2), "Static33_9", "MeV");
    Static33_R = b.result(cell(gridLayout_206, 0, 1, Centre), "Static33_R", "207.9", 80);
    // The three sample texts agree: the entered 40 MeV minus the 0.55971 MeV lost gives the
    // residual 39.44 MeV shown in the next row.
    Static33_E = b.result(cell(gridLayout_206, 1, 1, Centre), "Static33_E", "0.55971", 80);
    Static33_Res = b.result(cell(gridLayout_206, 2, 1, Centre), "Static33_Res", "39.44", 80);

    groupBox31_4 = b.group(cell(gridLayout_134, 2, 1, 2, 1), "groupBox31_4", "Projectile");
    groupBox31_4->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31_4->setMinimumWidth(90);
    verticalLayout_6 = b.vboxOn(groupBox31_4, "verticalLayout_6");
    verticalLayout_6->setSpacing(9);
    RB33_p = b.option(next(verticalLayout_6), "RB33_p", "p");
    RB33_d = b.option(next(verticalLayout_6), "RB33_d", "d");
    RB33_t = b.option(next(verticalLayout_6), "RB33_t", "t");
    RB33_3He = b.option(next(verticalLayout_6), "RB33_3He", "3He");
    // 4He is the only option built with the extra true flag.
    RB33_4He = b.option(next(verticalLayout_6), "RB33_4He", "4He", true);

    Label33_rec = b.recommendation(cell(gridLayout_134, 5, 2, 1, 4, Centre), "Label33_rec", RecommendPhysicalCalculator);
    Label33_rec->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return LIonLoss33;
}

void Ui_LIonLoss33::focusStretch(FocusChain &chain) const
{
    // Appends the widgets in on-screen order: the help text, the options from top to bottom, then
    // Z, thickness and energy as their rows run. Listing order, not creation order, decides the
    // sequence.
    chain.insert(chain.end(), {Memo33, RB33_p, RB33_d, RB33_t, RB33_3He, RB33_4He, Edit33_Z, Edit33_T, Edit33_E});
}
