#include "forms/pages/igft_bet31.h"

using namespace form;

QWidget *Ui_IgFT_bet31::setupPage(PageBuilder &b)
{
    IgFT_bet31 = b.page("IgFT_bet31");
    return IgFT_bet31;
}

void Ui_IgFT_bet31::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
