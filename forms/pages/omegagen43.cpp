#include "forms/pages/omegagen43.h"

using namespace form;

QWidget *Ui_OmegaGen43::setupPage(PageBuilder &b)
{
    OmegaGen43 = b.page("OmegaGen43");
    return OmegaGen43;
}

void Ui_OmegaGen43::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
