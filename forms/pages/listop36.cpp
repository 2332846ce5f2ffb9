#include "forms/pages/listop36.h"

using namespace form;

QWidget *Ui_LIStop36::setupPage(PageBuilder &b)
{
    LIStop36 = b.page("LIStop36");
    return LIStop36;
}

void Ui_LIStop36::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
