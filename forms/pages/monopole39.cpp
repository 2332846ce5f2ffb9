#include "forms/pages/monopole39.h"

using namespace form;

QWidget *Ui_Monopole39::setupPage(PageBuilder &b)
{
    Monopole39 = b.page("Monopole39");
    return Monopole39;
}

void Ui_Monopole39::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
