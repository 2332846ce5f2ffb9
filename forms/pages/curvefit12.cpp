#include "forms/pages/curvefit12.h"

using namespace form;

QWidget *Ui_CurveFit12::setupPage(PageBuilder &b)
{
    CurveFit12 = b.page("CurveFit12");
    return CurveFit12;
}

void Ui_CurveFit12::focusStretch(FocusChain &chain) const
{
    (void)chain;
}
