#include "forms/pages/compnucl8.h"

using namespace form;

QWidget *Ui_CompNucl8::setupPage(PageBuilder &b)
{
    CompNucl8 = b.page("CompNucl8");
    return CompNucl8;
}

void Ui_CompNucl8::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
