/*
 * Builds page 26 as a single vertical box with two parts: a help browser at the top and a
 * recommendation label below it. next() appends to verticalLayout_19 in call order, so the help
 * text sits above the recommendation. Only the help browser is named for the focus chain.
 */
#include "forms/pages/hionloss26.h"

using namespace form;

QWidget *Ui_HIonLoss26::setupPage(PageBuilder &b)
{
    HIonLoss26 = b.page("HIonLoss26");
    verticalLayout_19 = b.pageBox("verticalLayout_19");
    Memo26 = b.help(next(verticalLayout_19), "Memo26", 90,
        {"The mean energy loss of heavy ions in a layer of thickness D of a solid element with 5 < Z < 93, and "
         "the mean residual energy. The input energy range is 2 to 100 MeV/u. The program is based on the data "
         "points of tables by Hubert et al. [hu90] and, for low energies (< 5 MeV/u), on those of Northcliffe and "
         "Schilling [no70]. The program uses the data and some of the techniques of the code HIonStop. For thin "
         "absorber/target layers (a few mg/cm^{2}), the accuracy is fairly good. For very large penetration "
         "thicknesses, the results are approximate."});
    // The label's text comes from the shared RecommendPhysicalCalculator constant rather than from
    // a literal on this page.
    Label26_rec = b.recommendation(next(verticalLayout_19), "Label26_rec", RecommendPhysicalCalculator);
    // setFont runs after the builder creates the label, so it overrides any font the builder gave
    // it. Pages 27 and 30 make the same 11-point call.
    Label26_rec->setFont(font("MS Shell Dlg 2", 11, true));
    return HIonLoss26;
}

void Ui_HIonLoss26::focusStretch(FocusChain &chain) const
{
    // Only the help browser joins the chain, because the page has no inputs.
    chain.push_back(Memo26);
}
