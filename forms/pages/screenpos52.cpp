#include "forms/pages/screenpos52.h"

using namespace form;

QWidget *Ui_ScreenPos52::setupPage(PageBuilder &b)
{
    ScreenPos52 = b.page("ScreenPos52");
    return ScreenPos52;
}

void Ui_ScreenPos52::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
