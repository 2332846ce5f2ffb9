#include "forms/pages/z_per_a58.h"

using namespace form;

QWidget *Ui_Z_per_A58::setupPage(PageBuilder &b)
{
    Z_per_A58 = b.page("Z_per_A58");
    return Z_per_A58;
}

void Ui_Z_per_A58::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
