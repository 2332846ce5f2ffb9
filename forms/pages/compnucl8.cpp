/*
 * Builds page 8, which turns projectile mass, target mass, beam energy and either a fusion Q-value
 * or a compound-nucleus mass into the speed, kinetic energy and excitation energy of the compound
 * nucleus. setupPage creates each widget through the PageBuilder, keeps it in a member pointer and
 * returns the page widget. focusStretch then appends the focusable widgets to the chain in reading
 * order. focusStretch reads pointers that only setupPage assigns, so it must run second. The
 * result labels start with values that match the default inputs.
 */
#include "forms/pages/compnucl8.h"

using namespace form;

QWidget *Ui_CompNucl8::setupPage(PageBuilder &b)
{
    // One width pair shared by all five input fields, so they line up at the same size.
    constexpr Width W80_120{80, 120};

    CompNucl8 = b.page("CompNucl8");
    gridLayout_104 = b.pageGrid("gridLayout_104");
    Memo8 = b.help(cell(gridLayout_104, 0, 0, 1, 3), "Memo8", 50,
        {"Velocity, and kinetic and excitation energy of a compound nucleus. The calculation is relativistic.",
         " If a C.N. is not formed, the lab. speed and kinetic energy refer to the intermediate system regardless "
         "of its character."});
    b.vStretch(cell(gridLayout_104, 1, 1), 20, 21);
    b.hStretch(cell(gridLayout_104, 2, 0), 107, 20);

    // Inputs. The two option buttons stand in the caption column and choose
    // whether the Q-value or the compound mass is the input; both belong to
    // the page itself, so they exclude each other.
    gridLayout_12 = b.grid(cell(gridLayout_104, 2, 1), "gridLayout_12");
    gridLayout_12->setSpacing(12);
    gridLayout_12->setContentsMargins(0, -1, 0, -1);
    RadioButton8_Q = b.option(cell(gridLayout_12, 2, 0, Right), "RadioButton8_Q", " The fusion Q-value (MeV), Q", true);
    // The compound-mass default agrees with the Q default: 40 + 150 + 50/931.494 = 190.053677 u,
    // because a Q of -50 MeV adds mass to the compound nucleus.
    Edit8_compound = b.input(cell(gridLayout_12, 3, 1), "Edit8_compound", "190.053677", W80_120);
    // Creation order is mixed, but the cell rows (M1 0, M2 1, Q 2, compound 3, E 4) fix the
    // layout, so reordering these calls moves nothing on screen.
    Label8_1 = b.caption(cell(gridLayout_12, 0, 0, Right), "Label8_1", "Projectile mass (in u), M1");
    Edit8_E = b.input(cell(gridLayout_12, 4, 1), "Edit8_E", "200", W80_120);
    Label8_4 = b.caption(cell(gridLayout_12, 4, 0, Right), "Label8_4", "Energy (Lab) of the projectile (MeV), E");
    Edit8_M2 = b.input(cell(gridLayout_12, 1, 1), "Edit8_M2", "150", W80_120);
    Edit8_Q = b.input(cell(gridLayout_12, 2, 1), "Edit8_Q", "-50", W80_120);
    RadioButton8_comp = b.option(cell(gridLayout_12, 3, 0, Right), "RadioButton8_comp",
                                 "  Mass of compound nucleus (ground state; in u), M (C.N.)");
    Edit8_M1 = b.input(cell(gridLayout_12, 0, 1), "Edit8_M1", "40", W80_120);
    Label8_2 = b.caption(cell(gridLayout_12, 1, 0, Right), "Label8_2", "Target mass (in u), M2");
    b.hStretch(cell(gridLayout_12, 2, 2));

    b.hStretch(cell(gridLayout_104, 2, 2), 120, 20);
    b.vStretch(cell(gridLayout_104, 3, 1), 20, 22);

    groupBox_results = b.group(cell(gridLayout_104, 4, 1), "groupBox_results", "Results");
    gridLayout_2 = b.gridOn(groupBox_results, "gridLayout_2");
    gridLayout_2->setHorizontalSpacing(12);
    gridLayout_2->setVerticalSpacing(15);
    gridLayout_2->setContentsMargins(40, 20, -1, -1);
    Static8_1 = b.caption(cell(gridLayout_2, 0, 0, Right), "Static8_1", "Speed of the compound nucleus, V (C.N.)");
    // The speed start value fits the defaults: 5 MeV/u gives a projectile near 0.1036 c, and
    // 0.1036 c times 40/190 is about 0.0218 c, or 0.654 cm/ns.
    Static8_speed = b.result(cell(gridLayout_2, 0, 1), "Static8_speed", "0.654", 80);
    Static8_4 = b.unit(cell(gridLayout_2, 0, 2), "Static8_4", "cm/ns");
    Static8_2 = b.caption(cell(gridLayout_2, 1, 0, Right), "Static8_2", "Kinetic energy of the C.N., E (kin)");
    Static8_ecm = b.result(cell(gridLayout_2, 1, 1), "Static8_ecm", "0.222", 80);
    Static8_5 = b.unit(cell(gridLayout_2, 1, 2), "Static8_5", "MeV/u");
    Static8_3 = b.caption(cell(gridLayout_2, 2, 0, Right), "Static8_3", "Excitation energy of the C.N., E (ex)");
    // Start values fit the defaults: E(cm) = 200 times 150/190, about 157.89 MeV, so E(ex) =
    // 157.89 - 50 = 107.89 MeV. The remaining (200 - 157.89)/190 is about 0.222 MeV/u of kinetic
    // energy.
    Static8_excitation = b.result(cell(gridLayout_2, 2, 1), "Static8_excitation", "107.89", 80);
    Static8_6 = b.unit(cell(gridLayout_2, 2, 2), "Static8_6", "MeV");

    b.vStretch(cell(gridLayout_104, 5, 1), 20, 21);
    return CompNucl8;
}

// Appends in row order, with each option button just before its own field, not in the creation
// order used by setupPage.
void Ui_CompNucl8::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo8);
    chain.push_back(Edit8_M1);
    chain.push_back(Edit8_M2);
    chain.push_back(RadioButton8_Q);
    chain.push_back(Edit8_Q);
    chain.push_back(RadioButton8_comp);
    chain.push_back(Edit8_compound);
    chain.push_back(Edit8_E);
}
