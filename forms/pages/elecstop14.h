// Form of page 14 ("ElecStop").
#pragma once

#include "forms/roles.h"

struct Ui_ElecStop14 {
    QWidget *ElecStop14;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
