#include "forms/pages/igft_ecb32.h"

using namespace form;

QWidget *Ui_IgFT_EcB32::setupPage(PageBuilder &b)
{
    IgFT_EcB32 = b.page("IgFT_EcB32");
    return IgFT_EcB32;
}

void Ui_IgFT_EcB32::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
