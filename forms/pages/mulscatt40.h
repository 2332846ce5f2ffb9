// Form of page 40 ("MultiScatt").
#pragma once

#include "forms/roles.h"

struct Ui_MulScatt40 {
    QWidget *MulScatt40;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
