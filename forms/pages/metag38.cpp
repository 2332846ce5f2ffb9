#include "forms/pages/metag38.h"

using namespace form;

QWidget *Ui_Metag38::setupPage(PageBuilder &b)
{
    Metag38 = b.page("Metag38");
    return Metag38;
}

void Ui_Metag38::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
