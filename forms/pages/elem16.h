// Form of page 16 ("Elem").
#pragma once

#include "forms/roles.h"

struct Ui_Elem16 {
    QWidget *Elem16;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
