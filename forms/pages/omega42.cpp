#include "forms/pages/omega42.h"

using namespace form;

QWidget *Ui_Omega42::setupPage(PageBuilder &b)
{
    Omega42 = b.page("Omega42");
    return Omega42;
}

void Ui_Omega42::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
