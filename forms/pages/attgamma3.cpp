#include "forms/pages/attgamma3.h"

using namespace form;

QWidget *Ui_AttGamma3::setupPage(PageBuilder &b)
{
    AttGamma3 = b.page("AttGamma3");
    return AttGamma3;
}

void Ui_AttGamma3::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
