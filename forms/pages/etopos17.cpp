#include "forms/pages/etopos17.h"

using namespace form;

QWidget *Ui_EtoPos17::setupPage(PageBuilder &b)
{
    EtoPos17 = b.page("EtoPos17");
    return EtoPos17;
}

void Ui_EtoPos17::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
