#include "forms/pages/electron15.h"

using namespace form;

QWidget *Ui_Electron15::setupPage(PageBuilder &b)
{
    Electron15 = b.page("Electron15");
    return Electron15;
}

void Ui_Electron15::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
