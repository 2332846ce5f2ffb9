#include "forms/pages/anastate2.h"

using namespace form;

QWidget *Ui_AnaState2::setupPage(PageBuilder &b)
{
    AnaState2 = b.page("AnaState2");
    return AnaState2;
}

void Ui_AnaState2::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
