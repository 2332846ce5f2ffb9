#include "forms/pages/icck28.h"

using namespace form;

QWidget *Ui_ICCK28::setupPage(PageBuilder &b)
{
    ICCK28 = b.page("ICCK28");
    return ICCK28;
}

void Ui_ICCK28::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
