// Form of page 50 ("Rutherf").
#pragma once

#include "forms/roles.h"

struct Ui_Rutherf50 {
    QWidget *Rutherf50;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
