// Form of page 48 ("Reaction").
#pragma once

#include "forms/roles.h"

struct Ui_Reaction48 {
    QWidget *Reaction48;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
