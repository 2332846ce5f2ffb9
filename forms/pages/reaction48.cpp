#include "forms/pages/reaction48.h"

using namespace form;

QWidget *Ui_Reaction48::setupPage(PageBuilder &b)
{
    Reaction48 = b.page("Reaction48");
    return Reaction48;
}

void Ui_Reaction48::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
