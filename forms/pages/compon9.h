// Form of page 9 ("Compton").
#pragma once

#include "forms/roles.h"

struct Ui_Compon9 {
    QWidget *Compon9;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
