#include "forms/pages/omegaipf44.h"

using namespace form;

QWidget *Ui_OmegaIPF44::setupPage(PageBuilder &b)
{
    OmegaIPF44 = b.page("OmegaIPF44");
    return OmegaIPF44;
}

void Ui_OmegaIPF44::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
