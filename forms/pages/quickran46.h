// Form of page 46 ("QuickRan").
#pragma once

#include "forms/roles.h"

struct Ui_QuickRan46 {
    QWidget *QuickRan46;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
