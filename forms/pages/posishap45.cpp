#include "forms/pages/posishap45.h"

using namespace form;

QWidget *Ui_PosiShap45::setupPage(PageBuilder &b)
{
    PosiShap45 = b.page("PosiShap45");
    return PosiShap45;
}

void Ui_PosiShap45::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
