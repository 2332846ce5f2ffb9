#include "forms/pages/icctot29.h"

using namespace form;

QWidget *Ui_ICCTot29::setupPage(PageBuilder &b)
{
    ICCTot29 = b.page("ICCTot29");
    return ICCTot29;
}

void Ui_ICCTot29::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
