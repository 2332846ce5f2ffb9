#include "forms/pages/rutherf50.h"

using namespace form;

QWidget *Ui_Rutherf50::setupPage(PageBuilder &b)
{
    Rutherf50 = b.page("Rutherf50");
    return Rutherf50;
}

void Ui_Rutherf50::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
