#include "forms/pages/liontran35.h"

using namespace form;

QWidget *Ui_LIonTran35::setupPage(PageBuilder &b)
{
    LIonTran35 = b.page("LIonTran35");
    return LIonTran35;
}

void Ui_LIonTran35::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
