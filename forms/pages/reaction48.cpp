/*
 * Builds page 48 from a help browser, an input grid, a result grid and a recommendation label at
 * the bottom. The input grid has four masses on the left and Q, incident energy and angle psi on
 * the right. The result grid gives E3, theta and E4, with a warning about the mass balance.
 * unsized resets each result label's alignment to the left after the builder makes it. setupPage
 * stores each widget in the form; focusStretch chains the help, the masses M1 to M4, then Q, E1
 * and psi.
 */
#include "forms/pages/reaction48.h"

#include "forms/pages/qvalues47.h"

using namespace form;

namespace {
// These result labels keep the label's own left alignment and have no minimum size.
QLabel *unsized(QLabel *result)
{
    // This replaces whatever alignment b.result set, so it must wrap that call rather than run
    // before it; returning the same pointer lets the call sit inside the assignment.
    result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return result;
}
} // namespace

QWidget *Ui_Reaction48::setupPage(PageBuilder &b)
{
    Reaction48 = b.page("Reaction48");
    gridLayout_57 = b.pageGrid("gridLayout_57");
    Memo48 = b.help(cell(gridLayout_57, 0, 0, 1, 4), "Memo48", 40,
                    {"Kinematic quantities of simple nuclear reactions (with two particles in input and output "
                     "channels). Non-relativistic treatment."});
    // Rows 1, 3, 5 and 7 are stretches: row 1 spans columns 1 and 2, rows 3 and 5 sit in column 2
    // only, and row 7 sits in column 1.
    b.vStretch(cell(gridLayout_57, 1, 1, 1, 2), 20, 47);
    b.hStretch(cell(gridLayout_57, 2, 0), 135);
    b.hStretch(cell(gridLayout_57, 2, 3), 135);
    b.vStretch(cell(gridLayout_57, 3, 2), 20, 49);
    b.vStretch(cell(gridLayout_57, 5, 2), 20, 47);
    b.vStretch(cell(gridLayout_57, 7, 1), 20, 47);

    // The inputs: masses at the left, Q, E1 and psi at the right.
    gridLayout_56 = b.grid(cell(gridLayout_57, 2, 1, 1, 2), "gridLayout_56");
    gridLayout_56->setHorizontalSpacing(16);
    gridLayout_56->setVerticalSpacing(20);
    gridLayout_56->setContentsMargins(20, -1, 20, -1);
    // A fixed 80 px gap in column 2 separates the mass column from the inputs on the right.
    b.hFixed(cell(gridLayout_56, 0, 2), 80);
    Label48_1 = b.caption(cell(gridLayout_56, 0, 0), "Label48_1", "M1 ");
    Edit48_M1 = b.input(cell(gridLayout_56, 0, 1), "Edit48_M1", "16");
    Label48_Q = b.caption(cell(gridLayout_56, 0, 4), "Label48_Q", "Q-value (MeV), Q");
    Edit48_Q = b.input(cell(gridLayout_56, 0, 5), "Edit48_Q", "20");
    Label48_2 = b.caption(cell(gridLayout_56, 1, 0), "Label48_2", "M2 ");
    Edit48_M2 = b.input(cell(gridLayout_56, 1, 1), "Edit48_M2", "120");
    // Q's caption takes column 4 alone, while the E1 and psi captions span columns 3 and 4 for
    // their longer text.
    Label48_8 = b.caption(cell(gridLayout_56, 1, 3, 1, 2), "Label48_8", "Incident (Lab.) energy (MeV), E1");
    Edit48_E = b.input(cell(gridLayout_56, 1, 5), "Edit48_E", "80");
    Label48_3 = b.caption(cell(gridLayout_56, 2, 0), "Label48_3", "M3 ");
    Edit48_M3 = b.input(cell(gridLayout_56, 2, 1), "Edit48_M3", "130");
    Label48_9 = b.caption(cell(gridLayout_56, 2, 3, 1, 2), "Label48_9", "Lab. angle of product M3 (degr.), psi");
    Edit48_psi = b.input(cell(gridLayout_56, 2, 5), "Edit48_psi", "22");
    Label48_4 = b.caption(cell(gridLayout_56, 3, 0), "Label48_4", "M4 ");
    // The default masses balance, 16 + 120 = 130 + 6 = 136, which is the sum the mass warning asks
    // for.
    Edit48_M4 = b.input(cell(gridLayout_56, 3, 1), "Edit48_M4", "6");
    // Placeholder text: the calculation writes its message before showing the label.
    Label48_warn2 = b.warning(cell(gridLayout_56, 3, 3, 1, 3), "Label48_warn2",
                              "<span style=\" color:#ff0000;\">warn</span>");

    // The results and the warning on the masses.
    gridLayout_80 = b.grid(cell(gridLayout_57, 4, 1, 1, 2), "gridLayout_80");
    gridLayout_80->setHorizontalSpacing(15);
    gridLayout_80->setVerticalSpacing(20);
    gridLayout_80->setContentsMargins(0, -1, -1, -1);
    // Stretch row 3 separates result rows 0 to 2 from the warning in row 4.
    b.vStretch(cell(gridLayout_80, 3, 0), 20, 20);
    // Each result is passed width 0, and unsized then sets it to left alignment.
    Label48_theta = unsized(b.result(cell(gridLayout_80, 1, 1, Centre), "Label48_theta", "11.412", 0));
    Label48_E4 = unsized(b.result(cell(gridLayout_80, 2, 1, Centre), "Label48_E4", "98.729", 0));
    Label48_22 = b.unit(cell(gridLayout_80, 2, 2), "Label48_22", "<p>MeV</p>");
    Label48_30 = b.caption(cell(gridLayout_80, 0, 0, Right), "Label48_30", "The lab. energy of the product M3 is: E3");
    Label48_32 = b.caption(cell(gridLayout_80, 2, 0, Right), "Label48_32", "The lab. energy of the product M4 is: E4");
    Label48_31 = b.caption(cell(gridLayout_80, 1, 0, Right), "Label48_31", "The lab. energy of the product M4 is: theta");
    Label48_20 = b.unit(cell(gridLayout_80, 0, 2), "Label48_20", "<p>MeV</p>");
    // The placeholders balance energy: E3 + E4 = 1.271 + 98.729 = 100.000 MeV, which equals E1 + Q
    // = 80 + 20.
    Label48_E3 = unsized(b.result(cell(gridLayout_80, 0, 1, Centre), "Label48_E3", "1.271", 0));
    // The warning spans all three columns and is given Qt::AlignLeft, while the captions above it
    // are right-aligned.
    Label48_warn = b.warning(cell(gridLayout_80, 4, 0, 1, 3, Qt::AlignLeft), "Label48_warn",
                             "<p>YOU MUST HAVE APPROXIMATELY M1 + M2 = M3 + M4 !!</p>");
    Label48_21 = b.unit(cell(gridLayout_80, 1, 2), "Label48_21", "<p>degr.</p>");

    Label48_rec = b.recommendation(cell(gridLayout_57, 6, 0, 1, 4), "Label48_rec", RecommendKinematicsCalculator);
    return Reaction48;
}

void Ui_Reaction48::focusStretch(FocusChain &chain) const
{
    // The order runs down the masses and then down the right-hand column; Label48_warn2 and the
    // results are not in the chain.
    chain.insert(chain.end(), {Memo48, Edit48_M1, Edit48_M2, Edit48_M3, Edit48_M4, Edit48_Q, Edit48_E, Edit48_psi});
}
