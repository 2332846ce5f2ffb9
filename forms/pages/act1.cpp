#include "forms/pages/act1.h"

using namespace form;

QWidget *Ui_Act1::setupPage(PageBuilder &b)
{
    Act1 = b.page("Act1");
    return Act1;
}

void Ui_Act1::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
