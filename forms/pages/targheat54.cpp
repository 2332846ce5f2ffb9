#include "forms/pages/targheat54.h"

using namespace form;

QWidget *Ui_TargHeat54::setupPage(PageBuilder &b)
{
    TargHeat54 = b.page("TargHeat54");
    return TargHeat54;
}

void Ui_TargHeat54::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
