// Form of page 3 ("AttGamma").
#pragma once

#include "forms/roles.h"

struct Ui_AttGamma3 {
    QWidget *AttGamma3;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
