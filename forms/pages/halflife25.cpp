#include "forms/pages/halflife25.h"

using namespace form;

QWidget *Ui_HalfLife25::setupPage(PageBuilder &b)
{
    HalfLife25 = b.page("HalfLife25");
    return HalfLife25;
}

void Ui_HalfLife25::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
