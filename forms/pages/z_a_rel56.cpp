#include "forms/pages/z_a_rel56.h"

using namespace form;

QWidget *Ui_Z_A_rel56::setupPage(PageBuilder &b)
{
    Z_A_rel56 = b.page("Z_A_rel56");
    return Z_A_rel56;
}

void Ui_Z_A_rel56::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
