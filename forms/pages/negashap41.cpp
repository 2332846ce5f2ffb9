#include "forms/pages/negashap41.h"

using namespace form;

QWidget *Ui_NegaShap41::setupPage(PageBuilder &b)
{
    NegaShap41 = b.page("NegaShap41");
    return NegaShap41;
}

void Ui_NegaShap41::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
