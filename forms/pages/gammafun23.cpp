#include "forms/pages/gammafun23.h"

using namespace form;

QWidget *Ui_GammaFun23::setupPage(PageBuilder &b)
{
    GammaFun23 = b.page("GammaFun23");
    return GammaFun23;
}

void Ui_GammaFun23::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
