#include "forms/pages/elem16.h"

using namespace form;

QWidget *Ui_Elem16::setupPage(PageBuilder &b)
{
    Elem16 = b.page("Elem16");
    return Elem16;
}

void Ui_Elem16::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
