#include "forms/pages/recoil49.h"

using namespace form;

QWidget *Ui_Recoil49::setupPage(PageBuilder &b)
{
    Recoil49 = b.page("Recoil49");
    return Recoil49;
}

void Ui_Recoil49::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
