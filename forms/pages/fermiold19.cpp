#include "forms/pages/fermiold19.h"

using namespace form;

QWidget *Ui_FermiOld19::setupPage(PageBuilder &b)
{
    FermiOld19 = b.page("FermiOld19");
    return FermiOld19;
}

void Ui_FermiOld19::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
