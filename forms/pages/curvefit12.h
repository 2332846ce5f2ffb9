// Form of page 12 ("CurveFit").
#pragma once

#include "forms/roles.h"

struct Ui_CurveFit12 {
    QWidget *CurveFit12;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
