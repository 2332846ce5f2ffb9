#include "forms/pages/screeneg51.h"

using namespace form;

QWidget *Ui_Screeneg51::setupPage(PageBuilder &b)
{
    Screeneg51 = b.page("Screeneg51");
    return Screeneg51;
}

void Ui_Screeneg51::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
