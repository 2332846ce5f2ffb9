// Form of page 33 ("LIonLoss").
#pragma once

#include "forms/roles.h"

struct Ui_LIonLoss33 {
    QWidget *LIonLoss33;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
