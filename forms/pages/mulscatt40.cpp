#include "forms/pages/mulscatt40.h"

using namespace form;

QWidget *Ui_MulScatt40::setupPage(PageBuilder &b)
{
    MulScatt40 = b.page("MulScatt40");
    return MulScatt40;
}

void Ui_MulScatt40::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
