#include "forms/pages/fk_enpos21.h"

using namespace form;

QWidget *Ui_FK_EnPos21::setupPage(PageBuilder &b)
{
    FK_EnPos21 = b.page("FK_EnPos21");
    return FK_EnPos21;
}

void Ui_FK_EnPos21::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
