#include "forms/pages/lionloss33.h"

using namespace form;

QWidget *Ui_LIonLoss33::setupPage(PageBuilder &b)
{
    LIonLoss33 = b.page("LIonLoss33");
    return LIonLoss33;
}

void Ui_LIonLoss33::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
