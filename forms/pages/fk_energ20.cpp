#include "forms/pages/fk_energ20.h"

using namespace form;

QWidget *Ui_FK_Energ20::setupPage(PageBuilder &b)
{
    FK_Energ20 = b.page("FK_Energ20");
    return FK_Energ20;
}

void Ui_FK_Energ20::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
