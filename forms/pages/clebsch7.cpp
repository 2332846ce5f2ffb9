#include "forms/pages/clebsch7.h"

using namespace form;

QWidget *Ui_Clebsch7::setupPage(PageBuilder &b)
{
    Clebsch7 = b.page("Clebsch7");
    return Clebsch7;
}

void Ui_Clebsch7::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
