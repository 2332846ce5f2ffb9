#include "forms/pages/qvalues47.h"

using namespace form;

QWidget *Ui_Qvalues47::setupPage(PageBuilder &b)
{
    Qvalues47 = b.page("Qvalues47");
    return Qvalues47;
}

void Ui_Qvalues47::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
