#include "forms/pages/barrier4.h"

using namespace form;

QWidget *Ui_Barrier4::setupPage(PageBuilder &b)
{
    Barrier4 = b.page("Barrier4");
    return Barrier4;
}

void Ui_Barrier4::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
