/*
 * Builds page 27 on a grid with the help browser in row 0 and a recommendation label in row 1,
 * then puts only the help browser in the focus chain. The recommendation is created first. The
 * grid rows, not the call order, decide that the help text is shown above it.
 */
#include "forms/pages/hionstop27.h"

using namespace form;

QWidget *Ui_HIonStop27::setupPage(PageBuilder &b)
{
    HIonStop27 = b.page("HIonStop27");
    gridLayout_128 = b.pageGrid("gridLayout_128");
    // Row 1, column 0 places the recommendation under the help browser in row 0.
    Label27_rec = b.recommendation(cell(gridLayout_128, 1, 0), "Label27_rec", RecommendPhysicalCalculator);
    // This is the same 11-point font call as on pages 26 and 30, and it replaces whatever font the
    // builder set.
    Label27_rec->setFont(font("MS Shell Dlg 2", 11, true));
    Memo27 = b.help(cell(gridLayout_128, 0, 0), "Memo27", 100,
        {"Range (R) and stopping powers (S) of heavy ions (0.2 to 100 eV/u) in solid elements with 5 < Z < 93. "
         "The program is based on interpolation between data points of tables by Hubert at al. [hu90] and, ffor "
         "low energies (< 5 MeV/u), between those of Norcliffe and Schilling [no70]. Input values for the "
         "following ions are used: He-4, C-12, Ne-20, Ca-40, Kr-84, Xe-132 and Pb-208. The stopping media are: "
         "C(Z = 6), Al(13), Ni(28), Ag(47), Gd(64) and U(92). Calculated and tabulated values agree typically to "
         "5 percent. Larger devaitions may occur, e.g., with light ions and low-Z media, or on media involving "
         "large interpolation steps. The overall accuracy should be sufficient for most purposes. "});
    return HIonStop27;
}

void Ui_HIonStop27::focusStretch(FocusChain &chain) const
{
    // Only the help browser joins the chain, because the page has no inputs.
    chain.push_back(Memo27);
}
