#include "forms/pages/weighave55.h"

using namespace form;

QWidget *Ui_WeighAve55::setupPage(PageBuilder &b)
{
    WeighAve55 = b.page("WeighAve55");
    return WeighAve55;
}

void Ui_WeighAve55::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
