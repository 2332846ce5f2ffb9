// Form of page 23 ("GammaFun").
#pragma once

#include "forms/roles.h"

struct Ui_GammaFun23 {
    QWidget *GammaFun23;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
