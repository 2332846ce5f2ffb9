// Form of page 4 ("Barrier").
#pragma once

#include "forms/roles.h"

struct Ui_Barrier4 {
    QWidget *Barrier4;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
