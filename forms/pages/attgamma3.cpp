/*
 * Builds the photon-attenuation page, with a help browser on top and one horizontal row below it
 * between stretches. The row's left column holds the component count and the table of Z and weight
 * fraction. Its right column holds the data-table button, the thickness group and the results.
 * Items in the boxes appear in the order of their next() calls, while grid items go to explicit
 * cells. An error label beside the count and a low-energy warning below the row are built here as
 * well, and focusStretch later lists the inputs and the button.
 */
#include "forms/pages/attgamma3.h"

using namespace form;

QWidget *Ui_AttGamma3::setupPage(PageBuilder &b)
{
    AttGamma3 = b.page("AttGamma3");
    gridLayout_95 = b.pageGrid("gridLayout_95");
    b.vStretch(cell(gridLayout_95, 1, 1), 20, 7);

    // Two columns side by side: the absorber on the left, thickness and results on the right.
    horizontalLayout_12 = b.hbox(cell(gridLayout_95, 2, 0, 1, 2), "horizontalLayout_12");
    b.hStretch(next(horizontalLayout_12), 20, 20);
    verticalLayout_13 = b.vbox(next(horizontalLayout_12), "verticalLayout_13");

    gridLayout_69 = b.grid(next(verticalLayout_13), "gridLayout_69");
    gridLayout_69->setHorizontalSpacing(10);
    gridLayout_69->setColumnStretch(0, 2);
    gridLayout_69->setColumnStretch(1, 1);
    // The error text sits in column 1 above the count field, in the row that the count caption
    // leaves empty.
    Label3_Error = b.warning(cell(gridLayout_69, 0, 1, Centre), "Label3_Error",
                             "<span style=\" font-size:10pt;\">Error!</span>");
    Label3_Error->setAlignment(LabelDefault);
    Label3_1 = b.caption(cell(gridLayout_69, 1, 0), "Label3_1", "Number of components (&le; 3)");
    Label3_1->setTextFormat(Qt::RichText);
    Label3_1->setAlignment(LabelDefault);
    // The default of 3 matches the three component rows below, the most that the caption allows.
    Edit3_N = b.input(cell(gridLayout_69, 1, 1, Centre), "Edit3_N", "3", {40, 60});
    b.vStretch(next(verticalLayout_13), 20, 40);

    // The component table: atomic number and weight fraction, one component a row.
    gridLayout_68 = b.grid(next(verticalLayout_13), "gridLayout_68");
    gridLayout_68->setHorizontalSpacing(20);
    gridLayout_68->setVerticalSpacing(12);
    gridLayout_68->setColumnStretch(0, 1);
    gridLayout_68->setColumnStretch(1, 1);
    Edit3_Z1 = b.input(cell(gridLayout_68, 1, 0, Centre), "Edit3_Z1", "83");
    Edit3_F2 = b.input(cell(gridLayout_68, 2, 1, Centre), "Edit3_F2", "0.175");
    Edit3_Photon = b.input(cell(gridLayout_68, 5, 1, Centre), "Edit3_Photon", "500");
    Edit3_F3 = b.input(cell(gridLayout_68, 3, 1, Centre), "Edit3_F3", "0.154");
    // The default fractions 0.671, 0.175 and 0.154 add up to 1.000, as the weight fractions of one
    // absorber should.
    Edit3_F1 = b.input(cell(gridLayout_68, 1, 1, Centre), "Edit3_F1", "0.671");
    Label3_8 = b.caption(cell(gridLayout_68, 5, 0), "Label3_8", "Photon energy (KeV)");
    label_2 = b.heading(cell(gridLayout_68, 0, 0), "label_2", "Atomic number of\ncomponents (Z)");
    Edit3_Z3 = b.input(cell(gridLayout_68, 3, 0, Centre), "Edit3_Z3", "8");
    label_3 = b.heading(cell(gridLayout_68, 0, 1), "label_3", "Fraction by\nweight");
    Edit3_Z2 = b.input(cell(gridLayout_68, 2, 0, Centre), "Edit3_Z2", "32");
    // Row 4 holds only a fixed 20 by 30 spacer, which sets the photon-energy row apart from the
    // component table.
    b.vFixed(cell(gridLayout_68, 4, 0), 20, 30);

    b.hStretch(next(horizontalLayout_12), 20, 20);
    verticalLayout_14 = b.vbox(next(horizontalLayout_12), "verticalLayout_14");
    Button3_show = b.command(next(verticalLayout_14, Centre), "Button3_show", "Auxiliary data table");
    Button3_show->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Button3_show->setMinimumSize(QSize(160, 30));
    b.vStretch(next(verticalLayout_14), 20, 40);

    // The thickness in either unit; the density converts between them.
    groupBox3_1 = b.group(next(verticalLayout_14), "groupBox3_1", "Thickness");
    gridLayout_123 = b.gridOn(groupBox3_1, "gridLayout_123");
    gridLayout_123->setContentsMargins(-1, 20, -1, -1);
    Edit3_mkm = b.input(cell(gridLayout_123, 1, 1), "Edit3_mkm", "5", {80, 80});
    TRadioButton3_mg = b.option(cell(gridLayout_123, 0, 0), "TRadioButton3_mg", "g/cm2", true);
    Label3_4 = b.caption(cell(gridLayout_123, 0, 3), "Label3_4", "Density (g/cm<sup>3</sup>)");
    Label3_4->setAlignment(LabelDefault);
    // The default thicknesses agree through the density: 5 mm is 0.5 cm, and 0.5 times 7.13 g/cm3
    // gives 3.565, shown as 3.56 g/cm2.
    Edit3_mg = b.input(cell(gridLayout_123, 0, 1), "Edit3_mg", "3.56", {80, 80});
    Edit3_density = b.input(cell(gridLayout_123, 1, 3), "Edit3_density", "7.13", {80, 80});
    TRadioButton3_mkm = b.option(cell(gridLayout_123, 1, 0), "TRadioButton3_mkm", "mm");
    // The fixed 30-pixel spacer in column 2 separates the thickness fields from the density
    // caption and field in column 3.
    b.hFixed(cell(gridLayout_123, 1, 2), 30, 20);
    b.vStretch(next(verticalLayout_14), 20, 40);

    // One caption serves both half-thickness results.
    groupBox3_2 = b.group(next(verticalLayout_14), "groupBox3_2", "Results");
    gridLayout_102 = b.gridOn(groupBox3_2, "gridLayout_102");
    gridLayout_102->setContentsMargins(-1, 20, -1, -1);
    Static3_2 = b.caption(cell(gridLayout_102, 0, 0, 2, 1), "Static3_2", "D 1/2 (half-thickness)");
    Static3_gcm2 = b.result(cell(gridLayout_102, 0, 1), "Static3_gcm2", "5.06", 60);
    Static3_3 = b.unit(cell(gridLayout_102, 0, 2), "Static3_3", "g/cm<sup>2</sup>");
    // The two initial half-thicknesses agree in the same way: 5.06 g/cm2 divided by 7.13 g/cm3 is
    // 0.710 cm, or 7.10 mm.
    Static3_mm = b.result(cell(gridLayout_102, 1, 1), "Static3_mm", "7.10", 60);
    Static3_5 = b.unit(cell(gridLayout_102, 1, 2), "Static3_5", "mm");
    Static3_4 = b.caption(cell(gridLayout_102, 2, 0, 1, 2), "Static3_4", "Penetrating fraction of intensity");
    Static3_4->setAlignment(LabelDefault);
    // The initial fraction follows from the default thickness: 0.5 raised to the power 3.56/5.06
    // (about 0.704) gives 0.614. Its caption spans two columns, so the value sits in column 2
    // under the units.
    Static3_penetrate = b.result(cell(gridLayout_102, 2, 2), "Static3_penetrate", "0.6143", 60);
    b.hStretch(next(horizontalLayout_12), 20, 20);

    // The help browser and the low-energy warning come last.
    Memo3 = b.help(cell(gridLayout_95, 0, 0, 1, 2), "Memo3", 90,
        {"The attenuation of photons from 1.56 keV to 30 MeV, in absorbers having up to 3 components (Z = 1, 4, "
         "..., 92). The calculation is based on interpolation between data points of E.Storm and H.I.Israel, Nucl. "
         "Data Tables A7 (1970) 565. Half-thicknesses are mostly computed to better than 5% for Z = 4, 6, 13, 29, "
         "50, 82 and 92. For other elements and for composite materials, the accuracy is typically 10 percent. The "
         "uncertainties may be larger for light elements and/or low energies, especially below 10 keV.  Do not "
         "apply to Z = 2 or 3. The program gives a warning in the most dangerous ranges."});
    b.vFixed(cell(gridLayout_95, 3, 0), 20, 20);
    Label3_LowEnergy = b.warning(cell(gridLayout_95, 4, 0, 1, 2, Qt::AlignLeft), "Label3_LowEnergy",
        "<span style=\" font-size:10pt; color:#ff0000;\">WARNING: DANGEROUSLY LOW ENERGY FOR GIVEN Z</span>");
    Label3_LowEnergy->setAlignment(LabelDefault);
    Label3_LowEnergy->setMargin(0);
    // An indent of 130 pixels with zero margin shifts the warning text to the right of its cell's
    // left edge.
    Label3_LowEnergy->setIndent(130);
    b.vStretch(cell(gridLayout_95, 5, 0), 20, 20);
    return AttGamma3;
}

void Ui_AttGamma3::focusStretch(FocusChain &chain) const
{
    // The component table row by row (Z, then fraction), then the right-hand column.
    chain.insert(chain.end(), {Memo3, Edit3_N, Edit3_Z1, Edit3_F1, Edit3_Z2, Edit3_F2, Edit3_Z3, Edit3_F3, Edit3_Photon,
                               Button3_show, TRadioButton3_mg, Edit3_mg, TRadioButton3_mkm, Edit3_mkm, Edit3_density});
}
