/*
 * Builds the simple range and stopping-power page with these parts: help text in the tab widget's
 * font, the Z and energy inputs, and a block with range and approximate dE/dx in the absorber. It
 * adds a block with ranges in silicon and germanium, a five-option projectile box, and a
 * recommendation written out as literal HTML. No warning labels are built for this page's inputs.
 * setupPage has to run before focusStretch, which reads the pointers it stores.
 */
#include "forms/pages/listop36.h"

using namespace form;

QWidget *Ui_LIStop36::setupPage(PageBuilder &b)
{
    LIStop36 = b.page("LIStop36");
    gridLayout_180 = b.pageGrid("gridLayout_180");
    // The help browser keeps the tab widget's font.
    Memo36 = b.help(cell(gridLayout_180, 0, 0, 1, 5), "Memo36", 65,
        {"Simple program to calculate ranges and stopping powers of H and He ions (about 1 to 100 MeV/u). The "
         "calculations are based on fits to proton data points from: J.F.Janni, ADNDT 27, 341 (1982). The range "
         "accuracy is generally about 10%, except for values involving large interpolation steps. The stopping "
         "power values are only approximate."},
        HelpFont::Inherited);
    b.vStretch(cell(gridLayout_180, 1, 1), 20, 74);
    b.vStretch(cell(gridLayout_180, 1, 3), 20, 74);
    b.hStretch(cell(gridLayout_180, 2, 2), 136, 20);
    b.hStretch(cell(gridLayout_180, 2, 4), 135, 20);
    b.hStretch(cell(gridLayout_180, 3, 0), 135, 20);
    b.vStretch(cell(gridLayout_180, 3, 3), 20, 54);
    b.vStretch(cell(gridLayout_180, 5, 3), 20, 53);
    b.vStretch(cell(gridLayout_180, 6, 1, 4, 1), 20, 106);
    b.vStretch(cell(gridLayout_180, 7, 3), 20, 54);
    b.vStretch(cell(gridLayout_180, 9, 3), 20, 53);

    // The inputs: the units stand in the captions.
    gridLayout_144 = b.grid(cell(gridLayout_180, 2, 3), "gridLayout_144");
    gridLayout_144->setHorizontalSpacing(12);
    gridLayout_144->setVerticalSpacing(18);
    // This right margin of 142, and the left margin of 54 on the detector block below, shift these
    // narrow blocks within the shared column 3. A margin of -1 keeps the style's default for that
    // side.
    gridLayout_144->setContentsMargins(0, -1, 142, -1);
    Static36_1 = b.caption(cell(gridLayout_144, 0, 0, Right), "Static36_1", "Absorber, Z");
    Static36_2 = b.caption(cell(gridLayout_144, 1, 0, Right), "Static36_2", "Projectile energy (MeV), E");
    // Energy is created before Z, yet Z takes row 0 and energy row 1. The grid position, not the
    // creation order, fixes where each field shows.
    Edit36_E = b.input(cell(gridLayout_144, 1, 1), "Edit36_E", "40");
    Edit36_Z = b.input(cell(gridLayout_144, 0, 1), "Edit36_Z", "28");

    // Range and stopping power in the absorber.
    gridLayout_47 = b.grid(cell(gridLayout_180, 4, 3), "gridLayout_47");
    gridLayout_47->setHorizontalSpacing(12);
    gridLayout_47->setVerticalSpacing(18);
    gridLayout_47->setContentsMargins(0, -1, -1, -1);
    // The sample texts, 208 mg/cm2 and 115 keV/mg/cm2, start from the same Z 28, 40 MeV and 4He
    // defaults as page 34. That page's samples read 208 and 112.
    Static36_R = b.result(cell(gridLayout_47, 0, 1, Centre), "Static36_R", "208", 80);
    Static36_10 = b.caption(cell(gridLayout_47, 0, 0, Right), "Static36_10", "Range in absorber");
    Static36_15 = b.unit(cell(gridLayout_47, 1, 2), "Static36_15", "keV/mg/cm<sup>2</sup>");
    Static36_11 = b.caption(cell(gridLayout_47, 1, 0), "Static36_11", "Approx. stopping power dE/dx");
    Static36_14 = b.unit(cell(gridLayout_47, 0, 2), "Static36_14", "mg/cm<sup>2</sup>");
    Static36_dE = b.result(cell(gridLayout_47, 1, 1, Centre), "Static36_dE", "115", 80);

    // Ranges in the two detector materials.
    gridLayout_145 = b.grid(cell(gridLayout_180, 6, 3), "gridLayout_145");
    gridLayout_145->setHorizontalSpacing(12);
    gridLayout_145->setVerticalSpacing(18);
    gridLayout_145->setContentsMargins(54, -1, 0, -1);
    Static36_12 = b.caption(cell(gridLayout_145, 0, 0, Right), "Static36_12", "Range in Silicon");
    Static36_16 = b.unit(cell(gridLayout_145, 0, 2), "Static36_16", "micrometers");
    Static36_13 = b.caption(cell(gridLayout_145, 1, 0, Right), "Static36_13", "Range in Germanium");
    Static36_17 = b.unit(cell(gridLayout_145, 1, 2), "Static36_17", "micrometers");
    // The detector ranges start with the sample values 733 and 403 micrometers.
    Static36_R14 = b.result(cell(gridLayout_145, 0, 1, Centre), "Static36_R14", "733", 80);
    Static36_R32 = b.result(cell(gridLayout_145, 1, 1, Centre), "Static36_R32", "403", 80);

    // The projectile box spans rows 2 to 5 of column 1, beside the input and absorber blocks. The
    // stretch cell under it spans rows 6 to 9.
    groupBox31_7 = b.group(cell(gridLayout_180, 2, 1, 4, 1), "groupBox31_7", "Projectile");
    groupBox31_7->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31_7->setMinimumWidth(90);
    gridLayout_92 = b.gridOn(groupBox31_7, "gridLayout_92");
    gridLayout_92->setSpacing(12);
    RB36_p = b.option(cell(gridLayout_92, 0, 0), "RB36_p", "p");
    RB36_d = b.option(cell(gridLayout_92, 1, 0), "RB36_d", "d");
    RB36_t = b.option(cell(gridLayout_92, 2, 0), "RB36_t", "t");
    RB36_3He = b.option(cell(gridLayout_92, 3, 0), "RB36_3He", "3He");
    RB36_4He = b.option(cell(gridLayout_92, 4, 0), "RB36_4He", "4He", true);

    // This page's recommendation is one italic run, the " ++" raised inside it.
    Label36_rec = b.recommendation(cell(gridLayout_180, 8, 3), "Label36_rec",
        "<p><span style=\" font-style:italic; color:#0000ff;\">Recomendation: use the Physical calculator of the DARO"
        "<span style=\" vertical-align:super;\"> ++</span> code</span></p>");
    return LIStop36;
}

void Ui_LIStop36::focusStretch(FocusChain &chain) const
{
    // Focus runs through the help text, the options, then Z before energy, which matches the rows
    // rather than the order the fields were created.
    chain.insert(chain.end(), {Memo36, RB36_p, RB36_d, RB36_t, RB36_3He, RB36_4He, Edit36_Z, Edit36_E});
}
