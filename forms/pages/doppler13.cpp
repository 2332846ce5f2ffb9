#include "forms/pages/doppler13.h"

using namespace form;

QWidget *Ui_Doppler13::setupPage(PageBuilder &b)
{
    Doppler13 = b.page("Doppler13");
    return Doppler13;
}

void Ui_Doppler13::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
