#include "forms/pages/fk_momen22.h"

using namespace form;

QWidget *Ui_FK_Momen22::setupPage(PageBuilder &b)
{
    FK_Momen22 = b.page("FK_Momen22");
    return FK_Momen22;
}

void Ui_FK_Momen22::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
