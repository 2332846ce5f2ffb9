// Form of page 39 ("Monopole").
#pragma once

#include "forms/roles.h"

struct Ui_Monopole39 {
    QWidget *Monopole39;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
