// Form of page 1 ("Act").
#pragma once

#include "forms/roles.h"

struct Ui_Act1 {
    QWidget *Act1;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
