#include "forms/pages/elecstop14.h"

using namespace form;

QWidget *Ui_ElecStop14::setupPage(PageBuilder &b)
{
    ElecStop14 = b.page("ElecStop14");
    return ElecStop14;
}

void Ui_ElecStop14::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
