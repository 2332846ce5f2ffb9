/*
 * Builds the light-ion range and stopping-power page: help text on top, a five-option projectile
 * box on the left, Z and energy inputs with red warnings for Z above 5 and for 0.3 to 300 MeV per
 * nucleon, and a result block. That block shows range and dE/dx in the absorber, then ranges in
 * silicon, germanium and NE plastic. setupPage fills the struct's pointers that focusStretch later
 * reads, so it has to run first. The result labels start with sample texts.
 */
#include "forms/pages/lionstop34.h"

using namespace form;

QWidget *Ui_LIonStop34::setupPage(PageBuilder &b)
{
    LIonStop34 = b.page("LIonStop34");
    gridLayout_178 = b.pageGrid("gridLayout_178");
    Memo34 = b.help(cell(gridLayout_178, 0, 0, 1, 6), "Memo34", 60,
        {"Ranges and stopping powers of H and He ions (about 0.3 to 300 MeV/u) in solid elements with Z > 5. The "
         "calculations are based on fits on proton data points for Z = 6, 13, 26 and 82, FROM: J.F.Janni, ADNDT 27 "
         "(1982) 341. The accuracy is generally 5 percent (at least for protons), except for values involving "
         "large interpolation steps."});
    b.vFixed(cell(gridLayout_178, 1, 1), 20, 74);
    b.vStretch(cell(gridLayout_178, 1, 3), 20, 65);
    b.hStretch(cell(gridLayout_178, 3, 5), 60, 20);
    b.hStretch(cell(gridLayout_178, 4, 2), 60, 20);
    b.vStretch(cell(gridLayout_178, 5, 4), 20, 20);
    b.hStretch(cell(gridLayout_178, 6, 0), 60, 20);
    // This spacer spans four rows of column 1, below the projectile box, which covers rows 2 to 6.
    b.vStretch(cell(gridLayout_178, 7, 1, 4, 1), 20, 124);
    b.vStretch(cell(gridLayout_178, 8, 3), 20, 20);
    b.vStretch(cell(gridLayout_178, 10, 4), 20, 20);

    // The inputs: the units stand in the captions.
    gridLayout_40 = b.grid(cell(gridLayout_178, 2, 3, 3, 2), "gridLayout_40");
    gridLayout_40->setHorizontalSpacing(12);
    gridLayout_40->setVerticalSpacing(18);
    Static34_1 = b.caption(cell(gridLayout_40, 0, 0), "Static34_1", "Absorber, Z");
    Edit34_Z = b.input(cell(gridLayout_40, 0, 1), "Edit34_Z", "28");
    Label34_err = b.warning(cell(gridLayout_40, 0, 2), "Label34_err", "<span style=\" color:#ff0000;\">YOU MUST HAVE Z &gt; 5 !</span>");
    Label34_err->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Static34_2 = b.caption(cell(gridLayout_40, 1, 0), "Static34_2", "Projectile energy (MeV), E");
    Edit34_E = b.input(cell(gridLayout_40, 1, 1), "Edit34_E", "40");
    Label34_err2 = b.warning(cell(gridLayout_40, 2, 0, 1, 3), "Label34_err2",
                             "<span style=\" color:#ff0000;\">THE ENERGY RANGE IS 0.3 MeV &lt; E/A &lt; 300 MeV !</span>");

    // The results: in the absorber, then (below a gap) in three detector materials.
    gridLayout_41 = b.grid(cell(gridLayout_178, 6, 3, 2, 2), "gridLayout_41");
    gridLayout_41->setHorizontalSpacing(12);
    gridLayout_41->setVerticalSpacing(18);
    Static34_3 = b.caption(cell(gridLayout_41, 0, 0), "Static34_3", "Range in absorber");
    // Every result on this page gets an extra 20 after the 80, which the results on pages 33, 35
    // and 36 do not get. None of them gets the Centre flag.
    Static34_R = b.result(cell(gridLayout_41, 0, 1), "Static34_R", "208", 80, 20);
    Static34_8 = b.unit(cell(gridLayout_41, 0, 2), "Static34_8", "mg/cm<sup>2</sup>");
    Static34_4 = b.caption(cell(gridLayout_41, 1, 0), "Static34_4", "Approx. stopping power dE/dx");
    Static34_dE = b.result(cell(gridLayout_41, 1, 1), "Static34_dE", "112", 80, 20);
    Static34_9 = b.unit(cell(gridLayout_41, 1, 2), "Static34_9", "keV/mg/cm<sup>2</sup>");
    b.vFixed(cell(gridLayout_41, 2, 0), 20, 13);
    Static34_5 = b.caption(cell(gridLayout_41, 3, 0), "Static34_5", "Range in Silicon");
    // The silicon, germanium and plastic ranges are in micrometers, while the absorber range above
    // is in mg/cm2. The unit column carries this difference, not the captions.
    Static34_R14 = b.result(cell(gridLayout_41, 3, 1), "Static34_R14", "736", 80, 20);
    Static34_10 = b.unit(cell(gridLayout_41, 3, 2), "Static34_10", "micrometers");
    Static34_6 = b.caption(cell(gridLayout_41, 4, 0), "Static34_6", "Range in Germanium");
    Static34_R32 = b.result(cell(gridLayout_41, 4, 1), "Static34_R32", "409", 80, 20);
    Static34_11 = b.unit(cell(gridLayout_41, 4, 2), "Static34_11", "micrometers");
    Static34_7 = b.caption(cell(gridLayout_41, 5, 0), "Static34_7", "Range in NE (Nuclear Enterprise) plastic");
    // The sample plastic range is written in exponent form: 1.3e+03 is 1300 micrometers.
    Static34_RNe = b.result(cell(gridLayout_41, 5, 1), "Static34_RNe", "1.3e+03", 80, 20);
    Static34_12 = b.unit(cell(gridLayout_41, 5, 2), "Static34_12", "micrometers");

    // The recommendation sits in row 9, between the stretch cells of rows 8 and 10.
    Label34_rec = b.recommendation(cell(gridLayout_178, 9, 3, 1, 2), "Label34_rec", RecommendPhysicalCalculator);

    groupBox31_5 = b.group(cell(gridLayout_178, 2, 1, 5, 1), "groupBox31_5", "Projectile");
    groupBox31_5->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31_5->setMinimumWidth(90);
    // Unlike page 33, the options go into a grid on the group box, one per row in column 0.
    gridLayout_135 = b.gridOn(groupBox31_5, "gridLayout_135");
    gridLayout_135->setSpacing(12);
    RB34_p = b.option(cell(gridLayout_135, 0, 0), "RB34_p", "p");
    RB34_d = b.option(cell(gridLayout_135, 1, 0), "RB34_d", "d");
    RB34_t = b.option(cell(gridLayout_135, 2, 0), "RB34_t", "t");
    RB34_3He = b.option(cell(gridLayout_135, 3, 0), "RB34_3He", "3He");
    // 4He is again the only option with the true flag.
    RB34_4He = b.option(cell(gridLayout_135, 4, 0), "RB34_4He", "4He", true);
    return LIonStop34;
}

void Ui_LIonStop34::focusStretch(FocusChain &chain) const
{
    // Focus order is the help text, the options from top to bottom, then Z and energy, following
    // the two input rows in order.
    chain.insert(chain.end(), {Memo34, RB34_p, RB34_d, RB34_t, RB34_3He, RB34_4He, Edit34_Z, Edit34_E});
}
