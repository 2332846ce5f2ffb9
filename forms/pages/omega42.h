// Form of page 42 ("Omega").
#pragma once

#include "forms/roles.h"

struct Ui_Omega42 {
    QWidget *Omega42;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
