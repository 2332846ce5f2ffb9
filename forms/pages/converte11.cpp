#include "forms/pages/converte11.h"

using namespace form;

QWidget *Ui_ConvertE11::setupPage(PageBuilder &b)
{
    ConvertE11 = b.page("ConvertE11");
    return ConvertE11;
}

void Ui_ConvertE11::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
