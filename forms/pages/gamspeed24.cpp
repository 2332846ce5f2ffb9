#include "forms/pages/gamspeed24.h"

using namespace form;

QWidget *Ui_GamSpeed24::setupPage(PageBuilder &b)
{
    GamSpeed24 = b.page("GamSpeed24");
    return GamSpeed24;
}

void Ui_GamSpeed24::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
