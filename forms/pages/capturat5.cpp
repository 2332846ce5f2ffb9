#include "forms/pages/capturat5.h"

using namespace form;

QWidget *Ui_CaptuRat5::setupPage(PageBuilder &b)
{
    CaptuRat5 = b.page("CaptuRat5");
    return CaptuRat5;
}

void Ui_CaptuRat5::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
