#include "forms/pages/fermifun18.h"

using namespace form;

QWidget *Ui_FermiFun18::setupPage(PageBuilder &b)
{
    FermiFun18 = b.page("FermiFun18");
    return FermiFun18;
}

void Ui_FermiFun18::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
