#include "forms/pages/solidang53.h"

using namespace form;

QWidget *Ui_SolidAng53::setupPage(PageBuilder &b)
{
    SolidAng53 = b.page("SolidAng53");
    return SolidAng53;
}

void Ui_SolidAng53::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
