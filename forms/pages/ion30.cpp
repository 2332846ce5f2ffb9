#include "forms/pages/ion30.h"

using namespace form;

QWidget *Ui_Ion30::setupPage(PageBuilder &b)
{
    Ion30 = b.page("Ion30");
    return Ion30;
}

void Ui_Ion30::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
