// Form of page 54 ("TargHeat").
#pragma once

#include "forms/roles.h"

struct Ui_TargHeat54 {
    QWidget *TargHeat54;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
