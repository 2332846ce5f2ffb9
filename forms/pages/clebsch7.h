// Form of page 7 ("Clebsch").
#pragma once

#include "forms/roles.h"

struct Ui_Clebsch7 {
    QWidget *Clebsch7;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
