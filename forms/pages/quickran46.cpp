#include "forms/pages/quickran46.h"

using namespace form;

QWidget *Ui_QuickRan46::setupPage(PageBuilder &b)
{
    QuickRan46 = b.page("QuickRan46");
    return QuickRan46;
}

void Ui_QuickRan46::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
