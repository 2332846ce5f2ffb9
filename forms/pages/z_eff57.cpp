#include "forms/pages/z_eff57.h"

using namespace form;

QWidget *Ui_Z_eff57::setupPage(PageBuilder &b)
{
    Z_eff57 = b.page("Z_eff57");
    return Z_eff57;
}

void Ui_Z_eff57::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
