#include "forms/pages/lionstop34.h"

using namespace form;

QWidget *Ui_LIonStop34::setupPage(PageBuilder &b)
{
    LIonStop34 = b.page("LIonStop34");
    return LIonStop34;
}

void Ui_LIonStop34::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
