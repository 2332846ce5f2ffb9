#include "forms/pages/chrgstat6.h"

using namespace form;

QWidget *Ui_ChrgStat6::setupPage(PageBuilder &b)
{
    ChrgStat6 = b.page("ChrgStat6");
    return ChrgStat6;
}

void Ui_ChrgStat6::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
