#include "forms/pages/compon9.h"

using namespace form;

QWidget *Ui_Compon9::setupPage(PageBuilder &b)
{
    Compon9 = b.page("Compon9");
    return Compon9;
}

void Ui_Compon9::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
